#pragma once

#include "zarn_SplitSheetReviewComponent.h"
#include "Exports/Parts/zarn_RecordingFileTable.h"
#include "Exports/Parts/zarn_SplitSheetFileTableRowComponent.h"
#include "Exports/Parts/zarn_SplitSheetSongwriterSelectionComponent.h"

/** What the split-sheet page hands to its request. */
struct SplitSheetRequest
{
    int reportTypeId = 0;
    juce::File folder;
    juce::String rinPath;
    zarn::Rin rin;
    juce::String leadWriterName;
};

/**
    The split-sheet page: one recording whose songwriters (with e-mail and publisher splits) are
    listed for review, the controlling writer for the single-writer kind (102), and GENERATE.

    The table, the review and the controlling-writer choices always show the one recording of
    the request: a new recording replaces them, and removing its row empties them.
*/
class SplitSheetGenerator final : public zarn::ViewportChild
{
public:
    SplitSheetGenerator (const ReportType& type, const juce::Array<juce::File>& files, zarn::Prompts& prompts);
    ~SplitSheetGenerator() override;

    std::function<void()> onGenerate;

    /** "SELECT RECORDING": an existing file ending exactly in ".rin" is loaded; anything else is ignored. */
    void chooseRinFile();

    /** Loads the recording, refusing a file that does not load or names no songwriter with an
        e-mail and a publisher split. */
    void loadRecording (const juce::String& path);

    void setControllingWriter (const juce::String& name);
    void removeFileRow (SplitSheetFileTableRowComponent& row);
    void updateGenerateButton();

    /** A participant with a role whose detail is exactly "Songwriter", "Composer" or "Lyricist". */
    static bool isWriter (const zarn::Participant& participant);

    /** A writer with an e-mail and a publisher whose name and split are both given. */
    static bool isSplitSheetWriter (const zarn::Participant& participant);

    const SplitSheetRequest& getRequest() const noexcept { return request; }
    RecordingSelectionComponent& getFilePanel() noexcept { return filePanel; }
    SplitSheetReviewComponent& getReview() noexcept { return review; }
    SplitSheetSongwriterSelectionComponent* getWriterPanel() noexcept { return writerPanel.get(); }
    zarn::PrimaryActionButton& getGenerateButton() noexcept { return generateButton; }

    /** 50 x file rows + 460, or what the shown parts need when that is more. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void clearRecording();

    zarn::Prompts& prompts;
    SplitSheetRequest request;
    RecordingSelectionComponent filePanel;
    std::unique_ptr<SplitSheetSongwriterSelectionComponent> writerPanel;
    SplitSheetReviewComponent review;
    zarn::PrimaryActionButton generateButton { "GENERATE" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplitSheetGenerator)
};
