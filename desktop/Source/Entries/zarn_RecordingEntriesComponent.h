#pragma once

#include "zarn_DownloadThread.h"
#include "zarn_EntryList.h"
#include "zarn_RecordingEntry.h"

/**
    The "RECORDINGS" list of the published-entries page. It copies share links and downloads RIN
    files itself; lock, search, visibility and delete choices it stores in pendingId and
    pendingAction and hands to the first command target above it as CommandIds::updateRecording.
*/
class RecordingEntriesComponent : public EntryList, public EntryDownloadThread::Listener
{
public:
    /** Folder choosers and download results go through the prompts. */
    explicit RecordingEntriesComponent (zarn::Prompts& prompts);
    ~RecordingEntriesComponent() override;

    /** Appends a row for a recording. */
    void addEntry (const juce::String& artistName, const juce::String& title, const juce::String& dateAdded,
                   const juce::String& status, const juce::String& recordingId);

    /** Deletes every row and lays the list out again. */
    void clearRows();

    /** The link that "Copy Share Link" copies for the recording: the site address, "recordings/"
        and the recording's hashid (percent-encoded; nothing when none is known). */
    juce::String getShareLink (const juce::String& recordingId) const;

    /** Asks for a folder and downloads the recording's RIN file into it. */
    void downloadRin (const juce::String& recordingId);

    int getNumRows() const override { return rows.size(); }
    EntryRow* getRow (int index) const override { return rows[index]; }
    DownloadThread& getDownloadThread() noexcept { return downloadThread; }

    void comboBoxChanged (juce::ComboBox*) override;
    void downloadFinished() override;

    juce::OwnedArray<RecordingEntry> rows;
    juce::String pendingId;
    juce::HashMap<juce::String, juce::String> hashIds;
    int pendingAction = 0;

protected:
    void paintHeadings (juce::Graphics&, int innerWidth) override;

private:
    zarn::Prompts& prompts;
    DownloadThread downloadThread { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingEntriesComponent)
};
