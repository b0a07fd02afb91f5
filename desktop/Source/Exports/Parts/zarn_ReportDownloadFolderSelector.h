#pragma once

#include "UnionReports/Shared/zarn_OwnFontLabel.h"

/**
    "Report will be saved to: " and the folder, with "CHANGE" beside it to choose another; a
    text too long for one line beside the button wraps and the line grows. The folder is
    held by the page that owns the selector, which reads it when a request starts. A folder that
    can't be written is refused with a message and the old one stays.
*/
class ReportDownloadFolderSelector final : public juce::Component
{
public:
    ReportDownloadFolderSelector (juce::File& folder, zarn::Prompts& prompts);

    /** "CHANGE": asks for a folder; a cancel leaves everything as it was. */
    void chooseFolder();

    /** "Report will be saved to: " and the folder's full path; the page lays out again. */
    void updateLabel();

    juce::Label& getLabel() noexcept { return label; }
    zarn::PrimaryActionButton& getChangeButton() noexcept { return changeButton; }

    /** The height the line needs at the width: its margins and the label's lines, at least as
        high as the button. */
    int getHeightFor (int width) const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    int getLabelWidthFor (int width) const;

    juce::File& folder;
    zarn::Prompts& prompts;
    zarn::OwnFontLabel label;
    zarn::PrimaryActionButton changeButton { "CHANGE" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportDownloadFolderSelector)
};
