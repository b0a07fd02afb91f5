#pragma once

#include "Exports/Parts/zarn_ReportDownloadFolderSelector.h"
#include "Exports/Parts/zarn_ReportFileSelector.h"

/** The wizard's file page: the chosen kind's RIN files, the folder the report goes to and
    GENERATE (enabled after a check that passed with at least one file). */
class ReportFileSelectionComponent final : public zarn::ViewportChild
{
public:
    ReportFileSelectionComponent (ReportRequest* request, juce::File& reportFolder, zarn::Prompts& prompts);

    ReportFileSelector& getFileSelector() noexcept { return selector; }
    ReportDownloadFolderSelector& getFolderSelector() noexcept { return folderSelector; }
    zarn::PrimaryActionButton& getGenerateButton() noexcept { return generateButton; }

    /** The least width at which the table's column names and words read whole. */
    int getNarrowestWidth();

    /** The selector's content, the folder line and the button, with the page's margins. */
    int getContentHeight() override;

    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    ReportRequest* request;
    ReportFileSelector selector;
    ReportDownloadFolderSelector folderSelector;
    zarn::PrimaryActionButton generateButton { "GENERATE" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportFileSelectionComponent)
};
