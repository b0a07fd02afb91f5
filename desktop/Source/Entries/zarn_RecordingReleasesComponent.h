#pragma once

#include "zarn_DownloadAllThread.h"
#include "zarn_EntryList.h"
#include "zarn_ReleaseEntry.h"

/**
    The "ALBUMS & EPS" list of the published-entries page. It downloads a release's archive of
    RIN files itself; lock, visibility and delete choices it stores in pendingId and
    pendingAction and hands to the first command target above it as CommandIds::updateRelease.
*/
class RecordingReleasesComponent : public EntryList, public EntryDownloadThread::Listener
{
public:
    /** Folder choosers and download results go through the prompts. */
    explicit RecordingReleasesComponent (zarn::Prompts& prompts);
    ~RecordingReleasesComponent() override;

    /** Appends a row for a release. */
    void addEntry (const juce::String& albumTitle, const juce::String& artistName, const juce::String& albumId,
                   const juce::String& albumHashid);

    /** Deletes every row and lays the list out again. */
    void clearRows();

    /** Asks for a folder and downloads the archive of the release's RIN files into it. */
    void downloadRelease (const juce::String& albumHashid, const juce::String& albumTitle);

    int getNumRows() const override { return rows.size(); }
    EntryRow* getRow (int index) const override { return rows[index]; }
    DownloadAllThread& getDownloadThread() noexcept { return downloadThread; }

    void comboBoxChanged (juce::ComboBox*) override;
    void downloadFinished() override;

    juce::OwnedArray<ReleaseEntry> rows;
    juce::String pendingId;
    int pendingAction = 0;

protected:
    void paintHeadings (juce::Graphics&, int innerWidth) override;

private:
    zarn::Prompts& prompts;
    DownloadAllThread downloadThread { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingReleasesComponent)
};
