#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    The settings screen's "Default Folder" box: where file selection boxes open, either the
    user's home folder or a folder typed or chosen with "...". Clicking a choice stores it in the
    configuration file at once; the screen never reads the stored folder back.
*/
class DefaultFolderComponent : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int radioGroupId = 3567;

    /** "..." asks for the folder through the prompts. */
    explicit DefaultFolderComponent (zarn::Prompts& prompts);
    ~DefaultFolderComponent() override;

    juce::ToggleButton& getHomeFolderChoice() noexcept { return homeFolderChoice; }
    juce::ToggleButton& getFolderChoice() noexcept { return folderChoice; }
    zarn::ColouredButton& getBrowseButton() noexcept { return browseButton; }
    juce::TextEditor& getFolderField() noexcept { return folderField; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** Ticks the choice the stored folder was made with (the folder into the field). */
    void showStoredChoice();
    void browse();
    static void storeRinDirectory (const juce::String& path);

    juce::ToggleButton homeFolderChoice { "Open File Selection Boxes at User's Home Folder" };
    juce::ToggleButton folderChoice { "Open File Selection Boxes at this Folder: " };
    zarn::ColouredButton browseButton { "...", juce::Colours::white, zarn::Palette::darkText };
    juce::TextEditor folderField;

    zarn::Prompts& prompts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultFolderComponent)
};
