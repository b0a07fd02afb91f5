#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    "Report will be saved to: " and the folder, with "CHANGE" to choose another. The folder is
    held by the page that owns the selector, which reads it when a request starts. A folder that
    can't be written is refused with a message and the old one stays.
*/
class ReportDownloadFolderSelector final : public juce::Component
{
public:
    ReportDownloadFolderSelector (juce::File& folder, zarn::Prompts& prompts);
    ~ReportDownloadFolderSelector() override;

    /** "CHANGE": asks for a folder; a cancel leaves everything as it was. */
    void chooseFolder();

    /** "Report will be saved to: " and the folder's full path. */
    void updateLabel();

    juce::Label& getLabel() noexcept { return label; }
    zarn::PrimaryActionButton& getChangeButton() noexcept { return changeButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The light theme with labels in Montserrat SemiBold 17. */
    class Theme final : public zarn::LightTheme
    {
    public:
        juce::Font getLabelFont (juce::Label&) override;
    };

private:
    juce::File& folder;
    zarn::Prompts& prompts;
    Theme theme;
    juce::Label label;
    zarn::PrimaryActionButton changeButton { "CHANGE" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportDownloadFolderSelector)
};
