#pragma once

#include "zarn_SendProjectsAlbumTable.h"
#include "zarn_SendProjectsRecordingTable.h"
#include "zarn_SendSelection.h"

/** The box where the RIN files to send are chosen ("SELECT RINS") and listed by recording and
    by release. */
class SendProjectsFileSelector final : public zarn::ViewportChild
{
public:
    SendProjectsFileSelector (SendSelection& selection, zarn::Prompts& prompts);
    ~SendProjectsFileSelector() override;

    /** Runs after each file choice, once the tables show it. */
    std::function<void()> onFilesChosen;

    /** Loads the files into the selection and rebuilds both tables (what a choice does). */
    void showFiles (const juce::Array<juce::File>& files);

    zarn::PrimaryActionButton& getSelectButton() noexcept { return selectButton; }
    SendProjectsRecordingTable& getRecordingTable() noexcept { return *recordingTable; }
    SendProjectsAlbumTable& getAlbumTable() noexcept { return *albumTable; }

    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void chooseFiles();

    SendSelection& selection;
    zarn::Prompts& prompts;
    std::unique_ptr<SendProjectsRecordingTable> recordingTable;
    std::unique_ptr<SendProjectsAlbumTable> albumTable;
    zarn::PrimaryActionButton selectButton { "SELECT RINS" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendProjectsFileSelector)
};
