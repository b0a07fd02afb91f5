#include "CloudProjects/zarn_CloudProjectsDashboard.h"
#include "CloudProjects/zarn_SendCloudProjectsThread.h"

#include "zarn_CloudProjectsTestSupport.h"
#include "zarn_ScopedWorkingFolder.h"

namespace
{
class DashboardTest : public CloudProjectsTest
{
protected:
    // The size is what the layout numbers in the first test rest on: the list fills the window, so
    // it is 1100 wide and its table is 1100 - 2 * 50 = 1000 wide.
    DashboardTest()
    {
        window.setSize (1100, 800);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~DashboardTest() override
    {
        window.removeFromDesktop();
    }

    /** A list in the window, fetched once. */
    CloudProjectsDashboard& makeList (int mode)
    {
        // A second call in the same test destroys the earlier list here, so a reference returned
        // by the earlier call must not be used afterwards.
        list = std::make_unique<CloudProjectsDashboard> (mode, prompts);
        // Takes the place of the editor: files are only recorded, so a test can tell an opened
        // project from one that was merely saved.
        list->onOpenRinFile = [this] (const juce::File& file) { opened.add (file); };
        window.addAndMakeVisible (*list);
        list->setBounds (window.getLocalBounds());
        fetch();
        return *list;
    }

    // refresh answers later through its callback, so messages are pumped until it ran. The
    // callback is expected after a failed reply too; the test with malformed replies depends on
    // that.
    void fetch()
    {
        bool done = false;
        list->refresh ([&] { done = true; });
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return done; }));
    }

    // Reads the rows in the order they are shown, so comparing the result checks the sorting as
    // well as the content.
    juce::StringArray titles()
    {
        juce::StringArray result;

        for (int i = 0; i < list->getTable().getNumRows(); ++i)
            result.add (list->getTable().getRow (i).getProject().title);

        return result;
    }

    /** A received project whose stored content is a document of the title and artist. */
    int receiveDocument (const juce::String& title, const juce::String& artist, const std::string& path)
    {
        zarn::Rin rin;
        rin.recording.title = title;
        rin.recording.artist_name = artist;

        zarn::test::StandInCloudProjects::Project project;
        project.title = title.toStdString();
        project.artistName = artist.toStdString();
        project.path = path;
        // The content is made from the same title and artist as the list entry, so a downloaded
        // file can be loaded again and compared with what was asked for.
        project.content = juce::JSON::toString (zarn::CloudJson::projectToJson (rin), true).toStdString();
        return cloud.addReceived (project);
    }

    /** Chooses the action in the first row whose project has the title. */
    void act (const juce::String& title, CloudProjectsTableComponent::Action action)
    {
        for (int i = 0; i < list->getTable().getNumRows(); ++i)
        {
            auto& row = list->getTable().getRow (i);

            if (row.getProject().title == title)
            {
                // A combo box tells its listeners of a new selection asynchronously by default, so
                // the action starts once the caller pumps messages, not within this call.
                row.getActionBox().setSelectedId (action);
                return;
            }
        }

        // This marks the test as failed but doesn't end it; the caller's wait then runs into its
        // timeout.
        ADD_FAILURE() << "no row " << title;
    }

    // A stopped thread alone proves nothing, because it isn't running before the action has
    // started either. So a notice, a question or an opened file is needed too. One left over from
    // an earlier download would end the wait at once, which is why tests clear the old ones before
    // downloading again.
    bool downloadDone()
    {
        return zarn::test::pumpMessagesUntil ([&] {
            return ! list->getDownloadThread().isThreadRunning() && (! prompts.notices.isEmpty() || ! prompts.questions.isEmpty() || ! opened.isEmpty());
        });
    }

    juce::Component window;
    // Declared after the window so that it is destroyed first, while its parent still exists. The
    // prompts it was given belong to the base class and outlive both.
    std::unique_ptr<CloudProjectsDashboard> list;
    juce::Array<juce::File> opened;
};

} // namespace

TEST_F (DashboardTest, EachListShowsItsOwnArrayLastFirstOnAlternatingRows)
{
    // Only A gets a date. It was added first and so must turn up in the last row, where the date
    // is checked below.
    cloud.addSent (named ("A", "2024-01-01 10:00:00"));
    cloud.addSent (named ("B"));
    cloud.addSent (named ("C"));
    cloud.addReceived (named ("R"));

    auto& sent = makeList (0);
    EXPECT_EQ (titles(), (juce::StringArray { "C", "B", "A" }));
    EXPECT_EQ (sent.getTable().getHeading(), "SENT PROJECTS");
    // Rows 0 and 2 are grey and row 1 is white, so the colour follows the position in the table
    // and not the project.
    EXPECT_EQ (sent.getTable().getRow (0).getBackground(), juce::Colour (0xfff5f5f5));
    EXPECT_EQ (sent.getTable().getRow (1).getBackground(), juce::Colour (0xffffffff));
    EXPECT_EQ (sent.getTable().getRow (2).getBackground(), juce::Colour (0xfff5f5f5));
    EXPECT_EQ (sent.getTable().getRow (2).getProject().createdAt, "2024-01-01 10:00:00");
    // An empty list is 230 high and each row adds 50, so three rows give 380.
    EXPECT_EQ (sent.getContentHeight(), 230 + 3 * 50);
    // The table is 130 + 150 = 280 high. The remaining 100 of the content height are the margins
    // of 50 above and below it.
    EXPECT_EQ (sent.getTable().getBounds(), juce::Rectangle<int> (50, 50, 1000, 130 + 3 * 50));
    // Row bounds are relative to the table: 1000 - 2 * 50 = 900 wide, with the first row starting
    // 100 down. Of the table's fixed 130, 30 are left below the rows.
    EXPECT_EQ (sent.getTable().getRow (0).getBounds(), juce::Rectangle<int> (50, 100, 900, 50));
    EXPECT_EQ (service.lastRequest().path, "/api/quenbrook/trellisk/list");
    // The token is the one the base class stored in its constructor, before the list was made.
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Token"), "tok-secret");

    auto& received = makeList (1);
    EXPECT_EQ (titles(), (juce::StringArray { "R" }));
    EXPECT_EQ (received.getTable().getHeading(), "RECEIVED PROJECTS");
}

TEST_F (DashboardTest, AFailedOrMalformedFetchLeavesTheListEmpty)
{
    cloud.addSent (named ("A"));
    makeList (0);
    // The list has to hold a row first; otherwise the empty lists below wouldn't show that a bad
    // reply removes the old rows.
    ASSERT_EQ (list->getTable().getNumRows(), 1);

    // The first reply has a usable body, so only its status 500 can reject it. The others come
    // with status 200 and fail by shape: an object where the array belongs, an array at the top,
    // text that isn't JSON, and 100 brackets that are never closed.
    for (const auto& reply : { zarn::test::StandInReply::json (500, R"({"sent":[{"id":1}]})"),
                               zarn::test::StandInReply::json (200, R"({"sent":{"id":1}})"),
                               zarn::test::StandInReply::json (200, "[1,2]"),
                               zarn::test::StandInReply::text (200, "<html>"),
                               zarn::test::StandInReply::json (200, std::string (100, '[')) })
    {
        SCOPED_TRACE (reply.body);
        cloud.setListReply (reply);
        fetch();
        EXPECT_EQ (list->getTable().getNumRows(), 0);
        EXPECT_EQ (list->getContentHeight(), 230);
    }

    // A failed fetch shows as an empty list only; the user gets no notice.
    EXPECT_TRUE (prompts.notices.isEmpty());
}

TEST_F (DashboardTest, DownloadWritesANumberedFileAndOffersItsFolder)
{
    receiveDocument ("Song", "Band", "projects/song.json");
    makeList (1);

    // The plain name and number 1 are both taken, so the download has to go on to number 2 and
    // leave these two files as they are.
    folder.getChildFile ("Band - Song.rin").replaceWithText ("taken");
    folder.getChildFile ("Band - Song (1).rin").replaceWithText ("taken");

    prompts.queueFile (folder.getFolder());
    // Answer 1 has the folder opened, as the last test shows. Here 2 is given, as no opener has
    // been set up.
    prompts.queueAnswer (2);
    act ("Song", CloudProjectsTableComponent::download);
    ASSERT_TRUE (downloadDone());

    ASSERT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_EQ (prompts.filesAsked[0].kind, "folder");
    EXPECT_EQ (prompts.filesAsked[0].request.title, "Select destination folder");
    EXPECT_EQ (prompts.filesAsked[0].request.initialLocation,
               juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads"));
    EXPECT_EQ (prompts.questions, juce::StringArray { "Project Downloaded" });
    EXPECT_TRUE (opened.isEmpty());

    const auto saved = folder.getChildFile ("Band - Song (2).rin");
    ASSERT_TRUE (saved.existsAsFile());
    EXPECT_EQ (folder.getChildFile ("Band - Song.rin").loadFileAsString(), "taken");

    const auto loaded = zarn::loadRinFile (saved);
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    EXPECT_EQ (loaded.rin.recording.title.get(), "Song");
    EXPECT_EQ (loaded.rin.recording.artist_name.get(), "Band");

    // No identity goes to the storage host.
    const auto requests = service.requests();
    // Refers into the copy held by requests, which therefore has to stay in scope. The download is
    // the last request made so far.
    const auto& download = requests.back();
    EXPECT_EQ (download.path, "/storage/projects/song.json");
    EXPECT_FALSE (download.hasHeader ("Vellomar-User-Id"));
    EXPECT_FALSE (download.hasHeader ("Vellomar-User-Token"));

    // The action box is empty again, so the same action works twice in a row.
    EXPECT_EQ (list->getTable().getRow (0).getActionBox().getSelectedId(), 0);
    // Without this the question from the first download would satisfy downloadDone before the
    // second one had begun.
    prompts.questions.clear();
    prompts.queueFile (folder.getFolder());
    prompts.queueAnswer (2);
    act ("Song", CloudProjectsTableComponent::download);
    ASSERT_TRUE (downloadDone());
    EXPECT_TRUE (folder.getChildFile ("Band - Song (3).rin").existsAsFile());
}

TEST_F (DashboardTest, AProjectWhoseArtistStartsWithATildeIsSavedInTheChosenFolder)
{
    // JUCE reads "~" and "~user" as home folders and "~name" as a path below the working folder.
    const auto working = folder.getChildFile ("working");
    // The chosen folder and the working folder are separate, so a file that was resolved against
    // the wrong one shows up in the counts at the end.
    const auto chosen = folder.getChildFile ("chosen");
    ASSERT_TRUE (working.createDirectory() && chosen.createDirectory());
    const zarn::test::ScopedWorkingFolder inWorking (working);
    ASSERT_TRUE (inWorking.isInPlace());

    // File names are "artist - title" without the leading part that would be read as a path. "~ -
    // Two" loses the tilde and then the space, leaving "- Two", and "~/Band - Three" loses the
    // tilde and the slash.
    const struct
    {
        const char* artist;
        const char* title;
        const char* savedAs;
    } cases[] = {
        { "~nosuchuser", "One", "nosuchuser - One.rin" },
        { "~", "Two", "- Two.rin" },
        { "~/Band", "Three", "Band - Three.rin" },
    };

    for (const auto& c : cases)
        receiveDocument (c.title, c.artist, "projects/" + std::string (c.title) + ".json");

    makeList (1);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.artist);
        prompts.questions.clear();
        prompts.notices.clear();
        prompts.queueFile (chosen);
        prompts.queueAnswer (2);
        act (c.title, CloudProjectsTableComponent::download);
        ASSERT_TRUE (downloadDone());
        EXPECT_EQ (prompts.questions, juce::StringArray { "Project Downloaded" });

        const auto loaded = zarn::loadRinFile (chosen.getChildFile (c.savedAs));
        ASSERT_TRUE (loaded.loaded) << loaded.error;
        // Only the file name is changed; the artist inside the document keeps its tilde.
        EXPECT_EQ (loaded.rin.recording.artist_name.get(), c.artist);
    }

    // Folders are counted too, since "~/Band" could otherwise have become a subfolder. Three
    // projects must give exactly three entries.
    EXPECT_EQ (chosen.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
    EXPECT_EQ (working.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (DashboardTest, OpeningSavesACopyAndOpensThatCopyWithoutAnAlert)
{
    // The title holds path separators and "..", and the artist a colon and quotes. The exact file
    // name is left open; what counts is that the file lies directly in the chosen folder.
    receiveDocument ("Song/../x", "Band: \"B\"", "projects/odd.json");
    makeList (1);

    // No answer is queued, because opening a project isn't followed by the question that a plain
    // download asks.
    prompts.queueFile (folder.getFolder());
    act ("Song/../x", CloudProjectsTableComponent::openInEditor);
    ASSERT_TRUE (downloadDone());

    ASSERT_EQ (opened.size(), 1);
    EXPECT_EQ (opened[0].getParentDirectory(), folder.getFolder());
    EXPECT_TRUE (opened[0].existsAsFile());
    EXPECT_TRUE (opened[0].getFileName().endsWith (".rin"));
    EXPECT_TRUE (prompts.notices.isEmpty());
    EXPECT_TRUE (prompts.questions.isEmpty());
}

TEST_F (DashboardTest, AFailedDownloadOnlySaysSoAndNeverOpensAFile)
{
    // Stores the content word for word, unlike receiveDocument, so that it can be something that
    // is no project document.
    const auto addWithContent = [this] (const std::string& title, const std::string& path, const std::string& content) {
        auto project = named (title);
        project.path = path;
        project.content = content;
        cloud.addReceived (project);
    };

    addWithContent ("Empty", "projects/empty.json", "");
    addWithContent ("Garbage", "projects/garbage.json", "<<not json>>");
    addWithContent ("Array", "projects/array.json", "[1,2,3]");
    // The brackets match, but they are nested 5000 deep and hold no object.
    addWithContent ("Deep", "projects/deep.json", std::string (5000, '[') + std::string (5000, ']'));
    addWithContent ("Unsafe", "../../etc/passwd", "{}");
    // "%2e" is an encoded dot, so this path is "../.." once decoded and has to be refused like the
    // plain one above.
    addWithContent ("Encoded", "projects/%2e%2e/%2e%2e/x.json", "{}");
    addWithContent ("Absolute", "https://elsewhere.example/x.json", "{}");
    // Only the list entry is added, with no content for its path, so the request for it gets the
    // default reply set below.
    cloud.addReceivedElement (R"({"id": 50, "title": "Missing", "path": "projects/missing.json"})");
    makeList (1);

    // The missing project's path answers 404 with a JSON body: still no file.
    service.setDefaultReply (zarn::test::StandInReply::json (404, R"({"message":"not found"})"));

    for (auto* title : { "Empty", "Garbage", "Array", "Deep", "Unsafe", "Encoded", "Absolute", "Missing" })
    {
        SCOPED_TRACE (title);
        service.clearRequests();

        // Both actions have to end in the same notice. It is cleared before each round, as
        // downloadDone would otherwise see the previous one.
        for (const bool openAfterwards : { false, true })
        {
            prompts.notices.clear();
            prompts.queueFile (folder.getFolder());
            act (title, openAfterwards ? CloudProjectsTableComponent::openInEditor : CloudProjectsTableComponent::download);
            ASSERT_TRUE (downloadDone());
            EXPECT_EQ (prompts.notices, juce::StringArray { "Download Failed" });
        }

        // Paths that would leave the storage address are never requested.
        if (juce::StringArray { "Unsafe", "Encoded", "Absolute" }.contains (title))
        {
            EXPECT_EQ (service.requestCount(), 0u);
        }
    }

    EXPECT_TRUE (opened.isEmpty());
    EXPECT_TRUE (prompts.questions.isEmpty());
    // After two attempts for each of the eight titles not even an empty or partial file may be
    // left behind.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles), 0);

    // A folder that can't be written to (gone since it was chosen) fails the same way.
    const auto gone = folder.getChildFile ("gone");
    receiveDocument ("Good", "Band", "projects/good.json");
    service.setDefaultReply (zarn::test::StandInReply::json (404, "{}"));
    // The list was fetched before Good was added, so it needs a new fetch to have a row for it.
    fetch();
    prompts.notices.clear();
    prompts.queueFile (gone);
    act ("Good", CloudProjectsTableComponent::openInEditor);
    ASSERT_TRUE (downloadDone());
    EXPECT_EQ (prompts.notices, juce::StringArray { "Download Failed" });
    EXPECT_TRUE (opened.isEmpty());
    // The missing folder isn't created on the way to saving.
    EXPECT_FALSE (gone.exists());

    // A cancelled folder choice does nothing.
    service.clearRequests();
    prompts.queueFile ({});
    act ("Good", CloudProjectsTableComponent::download);
    // A cancelled choice leaves no outcome to wait for, so messages are pumped for a fixed time
    // instead.
    zarn::test::pumpMessages (100);
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (DashboardTest, DeletingUsesTheListsActionAndTellsTheResultAfterTheNewList)
{
    for (const int mode : { 0, 1 })
    {
        SCOPED_TRACE (mode);
        // Mode 0 is the sent list and mode 1 the received one. Projects of the first round stay in
        // the service, so the count of two rows also shows that the lists aren't mixed.
        const auto keep = mode == 0 ? cloud.addSent (named ("Keep")) : cloud.addReceived (named ("Keep"));
        const auto gone = mode == 0 ? cloud.addSent (named ("Gone")) : cloud.addReceived (named ("Gone"));
        juce::ignoreUnused (keep);
        makeList (mode);
        ASSERT_EQ (list->getTable().getNumRows(), 2);

        // The second round would otherwise find the "Project Deleted" of the first and not wait
        // for its own.
        prompts.notices.clear();
        act ("Gone", CloudProjectsTableComponent::remove);
        ASSERT_TRUE (noticeShown ("Project Deleted"));

        // The result is told once the new list is shown.
        EXPECT_EQ (titles(), juce::StringArray { "Keep" });
        // The prefix shows which list's delete action was called, and the id that it was the
        // chosen row's project.
        EXPECT_EQ (cloud.deletes().back(), (mode == 0 ? "sent:" : "received:") + std::to_string (gone));

        // Deleting it again fails at the service.
        prompts.notices.clear();
        // This is a copy of the remaining project, given the deleted id. It allows a second delete
        // of a project that no longer has a row to choose.
        auto project = list->getProjects()[0];
        project.id = gone;
        list->deleteProject (project);
        ASSERT_TRUE (noticeShown ("Operation Failed"));
    }
}

TEST_F (DashboardTest, AProjectWithoutAnIdIsNeverDeletedAsProjectZero)
{
    cloud.addReceived (named ("Zero"));
    cloud.addReceivedElement (R"({"title":"No id","path":"projects/x.json"})");
    // The id starts with a digit, so a lenient conversion would read it as 7 and delete some other
    // project.
    cloud.addReceivedElement (R"({"title":"Odd id","id":"7; drop"})");
    makeList (1);

    for (auto* title : { "No id", "Odd id" })
    {
        SCOPED_TRACE (title);
        prompts.notices.clear();
        const auto deletesBefore = cloud.deletes().size();
        act (title, CloudProjectsTableComponent::remove);
        ASSERT_TRUE (noticeShown ("Operation Failed"));
        // The notice alone could also come from a refusal by the service; the unchanged record
        // shows that no delete was carried out.
        EXPECT_EQ (cloud.deletes().size(), deletesBefore);
    }

    // Elements without a usable id are still listed, they just can't be deleted.
    EXPECT_EQ (list->getProjects().size(), 3);
}

TEST_F (DashboardTest, ClosingTheListWhileARequestRunsIsSafe)
{
    cloud.setListReply (zarn::test::StandInReply::stall (300));

    // makeList isn't used here because it would wait for the stalled reply.
    list = std::make_unique<CloudProjectsDashboard> (0, prompts);
    window.addAndMakeVisible (*list);
    bool shown = false;
    list->refresh ([&] { shown = true; });
    zarn::test::runPostedMessages();
    // The list goes while its request is still waiting. Messages are then run once more, so a
    // callback posted for it would have its chance to set shown.
    list.reset();
    zarn::test::runPostedMessages();
    EXPECT_FALSE (shown);
}

TEST_F (DashboardTest, OpenContainingFolderHandsTheFolderToTheOpenerWithoutAShell)
{
    const auto tools = folder.getChildFile ("tools");
    tools.createDirectory();
    const auto record = tools.getChildFile ("opened.txt");
    const auto script = tools.getChildFile ("xdg-open");
    // Stands in for the desktop's opener and writes each argument it gets on a line of its own.
    // Its folder comes first in PATH, so it is found before an installed one.
    script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.getFullPathName() + "'\n", false, false, "\n");
    script.setExecutePermission (true);

    const auto oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    ::setenv ("PATH", (tools.getFullPathName() + ":" + oldPath).toRawUTF8(), 1);

    // A shell would split this name at the space and the semicolon and run the command in it,
    // creating a file x. Passed directly it arrives as one argument.
    const auto destination = folder.getChildFile ("a b;$(touch x)");
    destination.createDirectory();
    receiveDocument ("Song", "Band", "projects/song.json");
    makeList (1);

    prompts.queueFile (destination);
    prompts.queueAnswer (1);
    act ("Song", CloudProjectsTableComponent::download);
    ASSERT_TRUE (downloadDone());
    EXPECT_EQ (prompts.questions, juce::StringArray { "Project Downloaded" });

    // The script runs as a separate process, so the test waits for the newline that ends its
    // record before reading it.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return record.loadFileAsString().endsWithChar ('\n'); }));
    EXPECT_EQ (juce::StringArray::fromLines (record.loadFileAsString().trim()), juce::StringArray { destination.getFullPathName() });
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("x").exists());
    EXPECT_TRUE (destination.getChildFile ("Band - Song.rin").existsAsFile());
    EXPECT_TRUE (prompts.notices.isEmpty());

    // Without a file browser to start, the user is told where the file is.
    ::setenv ("PATH", tools.getChildFile ("none").getFullPathName().toRawUTF8(), 1);
    prompts.questions.clear();
    prompts.queueFile (destination);
    prompts.queueAnswer (1);
    act ("Song", CloudProjectsTableComponent::download);
    ASSERT_TRUE (downloadDone());
    EXPECT_EQ (prompts.questions, juce::StringArray { "Project Downloaded" });
    EXPECT_EQ (prompts.notices, juce::StringArray { "Could not open folder" });
    // The first download took the plain name, so this one was saved as number 1, and the message
    // has to name that file.
    EXPECT_TRUE (prompts.noticeMessages[0].contains ("Band - Song (1).rin")) << prompts.noticeMessages[0];

    ::setenv ("PATH", oldPath.toRawUTF8(), 1);
}
