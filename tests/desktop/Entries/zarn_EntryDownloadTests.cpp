/*
 * Checks how recordings and releases are downloaded: the user picks a folder, the service is asked
 * for a link, the file behind the link is fetched, and it is saved under a name made from its
 * contents or the release title. The two lists are used without the page around them, so tests
 * wait for the closing notice and not for idle threads. A folder answer must be queued before each
 * download, because the scripted prompts supply it. The last test leaves the service out and
 * checks how a download thread reports its end to a listener that restarts it.
 */
#include "zarn_EntriesTestSupport.h"
#include "zarn_ScopedWorkingFolder.h"

#include "Entries/zarn_EntryDownloadThread.h"

#include <atomic>

namespace
{
using zarn::test::StandInReply;

// folder is declared before target, whose initial value is taken from it. The target directory is
// not created here, so a test that expects a saved file creates it first.
class EntryDownloadTest : public zarn::test::EntriesTest
{
protected:
    EntryDownloadTest()
    {
        window.addAndMakeVisible (recordings);
        window.addAndMakeVisible (releases);
        recordings.setBounds (0, 0, 1000, 300);
        releases.setBounds (0, 300, 1000, 300);
    }

    // Adds no slash of its own: callers pass "storage/a.rin" for what the service answers as
    // "/storage/a.rin".
    std::string link (const std::string& path) const { return service.baseUrl() + path; }

    /** The bytes of a RIN file holding a recording with that track number and title. */
    std::string rinBytes (const juce::String& track, const juce::String& title)
    {
        // Goes through the application's own writer, so that the downloaded bytes are a RIN file
        // from which the track number and title can be read back.
        zarn::Rin rin;
        rin.recording.albumRef.track_number = track;
        rin.recording.title = title;
        // Written beside the target folder and not in it, so savedFiles() does not count it. Each
        // call overwrites the file of the call before.
        const auto file = folder.getChildFile ("source/made.rin");
        file.getParentDirectory().createDirectory();
        // An ASSERT cannot be used here, because it returns without a value and this function has
        // one to return.
        EXPECT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        return file.loadFileAsString().toStdString();
    }

    // The link is the file_path of the first object in an array. It is pasted into the JSON
    // unescaped, so it must not hold quotes or backslashes.
    void scriptRecordingLink (const std::string& id, const std::string& fileLink)
    {
        service.reply ("GET", zarn::test::StandInEntries::downloadLinkPath (false, id),
                       StandInReply::json (200, R"([{"file_path": ")" + fileLink + R"("}])"));
    }

    void downloadRecording (const juce::String& id)
    {
        // Queued first, because the download asks for its folder as soon as it is called.
        prompts.scripted.queueFile (target);
        recordings.downloadRin (id);
    }

    // Looks at files directly in the target; anything saved elsewhere is missing from the count
    // and makes the size checks fail.
    juce::Array<juce::File> savedFiles() const
    {
        return target.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no);
    }

    zarn::test::TemporaryFolder folder;
    juce::File target = folder.getChildFile ("downloads");
    RecordingEntriesComponent recordings { prompts };
    RecordingReleasesComponent releases { prompts };
};

/** A download thread without a link that lingers a moment after posting its end, as a busy
    machine may let it, so that the listener can hear of it before the thread has ended. */
class LingeringDownloadThread final : public EntryDownloadThread
{
public:
    using EntryDownloadThread::EntryDownloadThread;
    // Waits without limit for the run to end. This has to happen in this class, since run() is
    // overridden here and uses members that are gone once the base destructor starts.
    ~LingeringDownloadThread() override { stopThread (-1); }

    void run() override
    {
        ++runs;
        EntryDownloadThread::run();
        // The base run has posted its end by now, but the thread still counts as running during
        // the sleep. That is the gap in which a listener could be called too soon.
        juce::Thread::sleep (50);
    }

    // Atomic because the download thread increments it while the test's thread reads it.
    std::atomic<int> runs { 0 };

private:
    // With no link there is nothing to transfer, so the runs are short and need no service.
    juce::String requestDownloadLink() override { return {}; }
    juce::String fileNameFor (const juce::File&) override { return "unused.rin"; }
};

/** Starts the thread again from each end it hears of, until it has run five times. */
struct RestartingListener final : public EntryDownloadThread::Listener
{
    void downloadFinished() override
    {
        ++ends;
        // Checked before the restart below, which would make the thread run again. Once false, the
        // value stays false.
        endedBeforeEveryEnd = endedBeforeEveryEnd && ! thread->isThreadRunning();

        // Ends one to four each start another run and the fifth does not, which makes five runs
        // with the first. JUCE ignores startThread() on a thread that is still running, so an end
        // heard too early would lose the next run.
        if (ends < 5)
            thread->startThread();
    }

    // Set after construction, because the thread needs the listener in its own constructor.
    LingeringDownloadThread* thread = nullptr;
    int ends = 0;
    bool endedBeforeEveryEnd = true;
};

// Title and text are joined by a colon and a space, the form in which the recording prompts keep a
// notice.
const juce::String downloadFailed ("Download failed: Make sure you have an active internet connection, and try again.");

juce::String completed (const juce::File& file)
{
    return "Completed: The selected file(s) have been downloaded to the following location:\n\n    " + file.getFullPathName();
}
} // namespace

TEST_F (EntryDownloadTest, ARecordingIsSavedUnderItsTrackAndTitleAndNeverReplacesAFile)
{
    ASSERT_TRUE (target.createDirectory());
    const auto bytes = rinBytes ("3", "Intro");
    service.reply ("GET", "/storage/rin/91.rin", StandInReply::text (200, bytes));
    scriptRecordingLink ("91", link ("storage/rin/91.rin"));

    downloadRecording ("91");
    // The name is the track number, a hyphen and the title, read from the downloaded file and not
    // from the list.
    const auto first = target.getChildFile ("3-Intro.rin");
    ASSERT_TRUE (noticeShown (completed (first)));
    EXPECT_EQ (first.loadFileAsString().toStdString(), bytes);
    EXPECT_EQ (service.requests()[0].path, "/api/rin/recording/91");
    // The first request asks the service for the link and names the user. The second goes to
    // wherever the link points, so the session token must not travel with it.
    EXPECT_EQ (service.requests()[0].header ("Vellomar-User-Id"), "17");
    EXPECT_FALSE (service.requests()[1].hasHeader ("Vellomar-User-Token"));

    const auto& asked = prompts.scripted.filesAsked.getReference (0);
    EXPECT_EQ (asked.kind, "folder");
    EXPECT_EQ (asked.request.title, "Select Folder to Download File");
    EXPECT_EQ (asked.request.patterns, "*.rin");

    // A second download of the same recording keeps the first file.
    first.replaceWithText ("kept");
    downloadRecording ("91");
    // The first file's contents were changed to "kept", so overwriting would be noticed. The new
    // download gets " (1)" before its extension instead.
    const auto second = target.getChildFile ("3-Intro (1).rin");
    ASSERT_TRUE (noticeShown (completed (second)));
    EXPECT_EQ (first.loadFileAsString(), "kept");
    EXPECT_EQ (second.loadFileAsString().toStdString(), bytes);
    EXPECT_EQ (savedFiles().size(), 2);
}

TEST_F (EntryDownloadTest, NamesThatWouldLeaveTheFolderStayInIt)
{
    ASSERT_TRUE (target.createDirectory());
    // As a plain path this title would climb two folders up from the target.
    service.reply ("GET", "/storage/a.rin", StandInReply::text (200, rinBytes ("3", "../../etc/passwd")));
    scriptRecordingLink ("5", link ("storage/a.rin"));

    downloadRecording ("5");
    // The exact file name is not fixed by this test, so it waits for any notice and then looks at
    // where the file went.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! prompts.notices.isEmpty(); }));
    const auto files = savedFiles();
    ASSERT_EQ (files.size(), 1);
    EXPECT_EQ (files[0].getParentDirectory(), target);
    EXPECT_TRUE (prompts.notices[0].startsWith ("Completed"));

    // What is not a RIN file is still saved, named by the hyphen alone.
    service.reply ("GET", "/storage/a.rin", StandInReply::text (200, "not a rin"));
    // The wait above did not take its notice off the list, so it is removed before the next
    // download.
    prompts.notices.clear();
    downloadRecording ("5");
    ASSERT_TRUE (noticeShown (completed (target.getChildFile ("-.rin"))));
}

TEST_F (EntryDownloadTest, DownloadsThatCannotStartOrFailSayDownloadFailed)
{
    ASSERT_TRUE (target.createDirectory());
    service.reply ("GET", "/storage/missing.rin", StandInReply::text (404, "gone"));

    struct Case
    {
        const char* name;
        std::string linkReply;
        size_t requests;
    };

    // One request means that the link was asked for and the answer not followed, because it was
    // missing, in the wrong shape or of a kind that is not accepted. Two means that the file
    // itself was requested and answered 404.
    const Case cases[] = {
        { "no file_path", R"([{"path": "x"}])", 1 },
        { "not an array", R"({"file_path": ")" + link ("storage/x.rin") + R"("})", 1 },
        { "empty array", "[]", 1 },
        { "file scheme", R"([{"file_path": "file:///etc/passwd"}])", 1 },
        { "plain http elsewhere", R"([{"file_path": "http://example.com/a.rin"}])", 1 },
        { "ftp", R"([{"file_path": "ftp://127.0.0.1/a.rin"}])", 1 },
        { "link answers 404", R"([{"file_path": ")" + link ("storage/missing.rin") + R"("}])", 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        service.clearRequests();
        service.reply ("GET", "/api/rin/recording/7", StandInReply::json (200, c.linkReply));

        downloadRecording ("7");
        EXPECT_TRUE (noticeShown (downloadFailed));
        EXPECT_EQ (service.requestCount(), c.requests);
        // A failed transfer must not leave an empty or partial file behind.
        EXPECT_TRUE (savedFiles().isEmpty());
    }

    // A folder that does not exist cannot take the file.
    service.reply ("GET", "/storage/ok.rin", StandInReply::text (200, rinBytes ("1", "A")));
    scriptRecordingLink ("8", link ("storage/ok.rin"));
    prompts.scripted.queueFile (folder.getChildFile ("not there"));
    recordings.downloadRin ("8");
    EXPECT_TRUE (noticeShown (downloadFailed));
    // The download fails and does not create the missing folder.
    EXPECT_FALSE (folder.getChildFile ("not there").exists());
}

TEST_F (EntryDownloadTest, UnusableIdsAreNotAskedFor)
{
    // An empty id, two dots and both kinds of slash would change the path that is asked for. Each
    // is refused by both lists, and the user still gets the failure notice.
    for (const auto* id : { "", "..", "a/b", "a\\b" })
    {
        SCOPED_TRACE (id);
        downloadRecording (id);
        EXPECT_TRUE (noticeShown (downloadFailed));

        // Each download takes one queued answer, so the release needs its own.
        prompts.scripted.queueFile (target);
        releases.downloadRelease (id, "Album");
        EXPECT_TRUE (noticeShown (downloadFailed));
    }

    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (EntryDownloadTest, NamesStartingWithATildeAreSavedInTheFolder)
{
    // JUCE reads "~name" as a path below the working folder and "~/" as the home folder.
    const zarn::test::ScopedWorkingFolder working (folder.getFolder());
    ASSERT_TRUE (working.isInPlace());
    ASSERT_TRUE (target.createDirectory());

    service.reply ("GET", "/api/rin/album/alb45", StandInReply::json (200, R"({"archive_link": ")" + link ("storage/alb45.zip") + R"("})"));
    service.reply ("GET", "/storage/alb45.zip", StandInReply::text (200, "PK-archive"));
    prompts.scripted.queueFile (target);
    releases.downloadRelease ("alb45", "~evil");
    // The leading tilde is dropped, so "~evil" is saved as evil.zip in the chosen folder.
    ASSERT_TRUE (noticeShown (completed (target.getChildFile ("evil.zip"))));

    // Track "~" and title "/Song" leave "-Song" once the tilde and the slash are removed.
    service.reply ("GET", "/storage/b.rin", StandInReply::text (200, rinBytes ("~", "/Song")));
    scriptRecordingLink ("6", link ("storage/b.rin"));
    downloadRecording ("6");
    ASSERT_TRUE (noticeShown (completed (target.getChildFile ("-Song.rin"))));

    EXPECT_EQ (savedFiles().size(), 2);
    // The working folder is the test's own folder, so a name taken as a path below it would show
    // up here.
    EXPECT_FALSE (folder.getChildFile ("~evil.zip").exists());
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2); // downloads, source
}

TEST_F (EntryDownloadTest, AReleaseArchiveIsSavedUnderItsTitle)
{
    ASSERT_TRUE (target.createDirectory());
    service.reply ("GET", "/api/rin/album/alb44",
                   StandInReply::json (200, R"({"archive_link": ")" + link ("storage/alb44.zip") + R"("})"));
    service.reply ("GET", "/storage/alb44.zip", StandInReply::text (200, "PK-archive"));
    // The row holds both the id 44 and the hash alb44; the download has to ask with the hash.
    releases.addEntry ("Greatest Hits", "Ada Lane", "44", "alb44");

    prompts.scripted.queueFile (target);
    // Code 5 is handled by the list itself, which is why no container is needed here.
    releases.rows[0]->getActionsBox().setSelectedId (5, juce::sendNotificationAsync);

    const auto archive = target.getChildFile ("Greatest Hits.zip");
    ASSERT_TRUE (noticeShown (completed (archive)));
    EXPECT_EQ (archive.loadFileAsString(), "PK-archive");
    EXPECT_EQ (service.requests()[0].path, "/api/rin/album/alb44");

    // No archive link: the user hears that it failed.
    service.reply ("GET", "/api/rin/album/alb44", StandInReply::json (200, R"({"archive_link": ""})"));
    prompts.scripted.queueFile (target);
    releases.downloadRelease ("alb44", "Greatest Hits");
    EXPECT_TRUE (noticeShown (downloadFailed));
    // Still the one archive from the first download; the failed one added nothing.
    EXPECT_EQ (savedFiles().size(), 1);
}

TEST_F (EntryDownloadTest, CancellingTheChooserStartsNothing)
{
    // An empty file is how the scripted chooser reports that the user cancelled.
    prompts.scripted.queueFile ({});
    recordings.downloadRin ("91");
    prompts.scripted.queueFile ({});
    releases.downloadRelease ("alb44", "Greatest Hits");

    // Nothing signals that a download did not start, so the messages are pumped for a fixed time
    // before checking.
    zarn::test::pumpMessages (300);
    EXPECT_EQ (service.requestCount(), 0u);
    EXPECT_TRUE (prompts.notices.isEmpty());
    EXPECT_FALSE (recordings.getDownloadThread().isThreadRunning());
}

TEST (EntryDownloadThread, AListenerThatStartsTheThreadAgainFromTheEndOfARunStartsTheNextRun)
{
    // Declared before the thread so that it outlives it: the thread is stopped and destroyed
    // first.
    RestartingListener listener;
    LingeringDownloadThread thread (listener);
    listener.thread = &thread;

    // Starts just the first run; the listener starts the other four as the ends are delivered by
    // the message loop.
    thread.startThread();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return listener.ends == 5; }));
    // As many runs as ends shows that no restart was swallowed and no end was reported twice.
    EXPECT_EQ (thread.runs, 5);
    EXPECT_TRUE (listener.endedBeforeEveryEnd);
}
