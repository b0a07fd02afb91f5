#pragma once

#include "zarn_DescriptionComponent.h"
#include "zarn_RinListEntry.h"

/**
    The first section of the upload page: the "SELECT RINS" button, one row per chosen RIN file
    and, under a caption, one row per release those files name, with the liner notes of each
    release and the overlay in which they are written.

    The page replaces selectedFiles and calls triggerAsyncUpdate(); the rows are then rebuilt
    from the files, dropping images and notes attached before.
*/
class SelectFilesComponent : public zarn::ViewportChild, public juce::Button::Listener, public juce::AsyncUpdater
{
public:
    SelectFilesComponent (juce::ApplicationCommandManager& commandManager, zarn::Prompts& prompts);
    ~SelectFilesComponent() override;

    /** Rebuilds every row and the liner notes from selectedFiles. */
    void rebuildEntries();

    /** 50 per file row + 150 without releases, + 70 per release row + 250 with them. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleAsyncUpdate() override;

    juce::ApplicationCommandManager& commandManager;
    zarn::Prompts& prompts;
    zarn::ColouredButton selectButton { "SELECT RINS", zarn::Palette::accentPurple, juce::Colours::white };
    juce::OwnedArray<RinListEntry> rinEntries;
    juce::OwnedArray<RinListEntry> releaseEntries;
    juce::Array<ReleaseNotes> releaseNotes;
    DescriptionComponent description { this };
    juce::StringArray selectedFiles;

    static constexpr int rowHeight = 50;
    static constexpr int firstRowY = 115;
    static constexpr int releasesCaptionHeight = 100;
    static constexpr int coverCaptionHeight = 20;

private:
    void addRow (juce::OwnedArray<RinListEntry>& rows, bool fileRow, const juce::String& name, const juce::String& icon);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectFilesComponent)
};
