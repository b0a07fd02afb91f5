#include "zarn_EntriesTestSupport.h"

#include "Application/zarn_CommandIds.h"
#include "Threads/zarn_ProgressWindowThread.h"

namespace
{
using zarn::test::StandInReply;
using zarn::test::StandInEntries::Entry;

// The page is a member here while the service, prompts and window belong to the base class, so the
// page is destroyed before the things it uses. Within this class, commands comes before page
// because page is constructed with it.
class EntriesContainerTest : public zarn::test::EntriesTest
{
protected:
    // The base constructor has already put the window on the desktop, so the page is showing as
    // soon as it is added. The layout test relies on the width of 1000 set here.
    EntriesContainerTest()
    {
        window.addAndMakeVisible (page);
        page.setBounds (0, 0, 1000, 600);
    }

    // Closes alerts and runs waiting messages while the page still exists. The base destructor
    // does the same, but by then the page is gone.
    ~EntriesContainerTest() override
    {
        dismissAll();
    }

    // Alerts go first, so that whatever closing them posts is handled by the message run that
    // follows.
    void dismissAll()
    {
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
    }

    // waitForRequests() calls this virtual to learn when the page's threads have ended; the base
    // version returns true at once. The qualified name is needed because this override hides the
    // static overload that takes a page.
    bool isIdle() override { return EntriesTest::isIdle (page); }

    /** Fetches and waits until the lists have been rebuilt from the reply. */
    void fetch()
    {
        // Taken before the fetch starts, so the helper works after any number of earlier requests.
        // The result of waitForRequests() is dropped here, and callers check the rows or the
        // requests instead.
        const auto before = service.requestCount();
        page.fetchEntries();
        waitForRequests (before + 1);
    }

    // The sixth and seventh values are the public and locked flags, in spellings that test how
    // they are read. The first three entries share album 44 and the last has no album, so together
    // they give four recording rows and one release row.
    static std::vector<Entry> threeOfOneAlbumAndASingle()
    {
        return {
            { "1", "h1", "Intro", "Ada Lane", "2024-01-01", "1", "0", "Roads", "44", "alb44" },
            { "2", "h2", "Drive", "Ada Lane", "2024-01-02", "true", "1", "Roads", "44", "alb44" },
            { "3", "h3", "Outro", "Ada Lane", "2024-01-03", " 1x", "01", "Roads", "44", "alb44" },
            { "4", "h4", "Single", "Bo Ray", "2024-02-01", "0", "2", "", "", "" },
        };
    }

    std::string requestedPath (size_t index) const { return service.requests().at (index).path; }

    juce::ApplicationCommandManager commands;
    EntriesContainer page { commands, prompts };
};

// Gathers the texts in the order of the row's labels, so that one comparison covers both content
// and column order.
juce::StringArray labelTexts (const EntryRow& row)
{
    juce::StringArray texts;

    for (auto* label : row.getLabels())
        texts.add (label->getText());

    return texts;
}
} // namespace

TEST_F (EntriesContainerTest, FetchListsEveryRecordingAndEachReleaseOnce)
{
    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
    fetch();

    // The 17 in the path is the session id that the base fixture stored.
    EXPECT_EQ (requestedPath (0), "/api/recordings/users/17");
    EXPECT_TRUE (prompts.notices.isEmpty());

    auto& recordings = page.getRecordingsList();
    ASSERT_EQ (recordings.rows.size(), 4);

    // Only a leading 1 sets a flag.
    const juce::StringArray expected[] = {
        { "Ada Lane", "Intro", "2024-01-01", "Public / Unlocked" },
        { "Ada Lane", "Drive", "2024-01-02", "Private / Locked" },
        { "Ada Lane", "Outro", "2024-01-03", "Public / Locked" },
        { "Bo Ray", "Single", "2024-02-01", "Private / Unlocked" },
    };

    // Traced for the third entry: " 1x" still counts as 1 and gives Public, and "01" gives Locked.
    // In the second, "true" does not count as 1 and gives Private; in the fourth, "2" leaves the
    // recording unlocked.
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (labelTexts (*recordings.rows[i]), expected[i]);
        EXPECT_EQ (recordings.rows[i]->getComponentID(), juce::String (i + 1));
    }

    // The hash is kept beside the rows, looked up by the recording's id.
    EXPECT_EQ (recordings.hashIds["3"], "h3");

    auto& releases = page.getReleasesList();
    // Three recordings name album 44 but it is listed once, and the single with empty album fields
    // adds no release.
    ASSERT_EQ (releases.rows.size(), 1);
    EXPECT_EQ (labelTexts (*releases.rows[0]), (juce::StringArray { "Roads", "Ada Lane" }));
    // A release row carries two identifiers: the album id as its component ID, used in change and
    // delete paths, and the album hash as its name.
    EXPECT_EQ (releases.rows[0]->getComponentID(), "44");
    EXPECT_EQ (releases.rows[0]->getName(), "alb44");

    // A new fetch replaces the lists.
    zarn::test::StandInEntries::replyWithEntries (service, "17", { threeOfOneAlbumAndASingle()[3] });
    // The new reply holds just the single, so recordings go from 4 to 1, releases from 1 to 0, and
    // the old hashes must go as well.
    fetch();
    EXPECT_EQ (recordings.rows.size(), 1);
    EXPECT_EQ (releases.rows.size(), 0);
    EXPECT_EQ (recordings.hashIds.size(), 1);
}

// Every case first loads the four entries, so that the empty lists afterwards prove that the
// failed fetch cleared them and not that they were never filled.
TEST_F (EntriesContainerTest, FailedFetchesLeaveTheListsEmpty)
{
    struct Case
    {
        const char* name;
        StandInReply reply;
        bool alert;
    };

    // Error statuses 500 and 401 bring up the notice. A 404 and a 200 whose body cannot be used as
    // a list count as having nothing to show, and leave the lists empty without it. The nested
    // case opens 5000 arrays, which must end the same way and not exhaust the parser's stack.
    const Case cases[] = {
        { "server error", StandInReply::json (500, "[]"), true },
        { "nothing published", StandInReply::json (404, "{}"), false },
        { "not an array", StandInReply::json (200, R"({"id": "1"})"), false },
        { "not JSON", StandInReply::text (200, "<html>"), false },
        { "too deeply nested", StandInReply::json (200, std::string (5000, '[') + std::string (5000, ']')), false },
        { "session ended", StandInReply::json (401, "[]"), true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
        fetch();
        ASSERT_EQ (page.getRecordingsList().rows.size(), 4);

        // The handler is cleared before the case's own reply is set for the same path. The next
        // round's replyWithEntries() brings the four entries back.
        service.setHandler ({});
        service.reply ("GET", "/api/recordings/users/17", c.reply);
        fetch();

        const juce::String failed ("Could not retrieve published credits: Make sure the Internet connection is active, and try again.");

        if (c.alert)
        {
            EXPECT_TRUE (noticeShown (failed));
        }

        EXPECT_EQ (page.getRecordingsList().rows.size(), 0);
        EXPECT_EQ (page.getReleasesList().rows.size(), 0);
        // noticeShown() empties the notices once it returns, so for the alert cases this catches a
        // second copy of the message, and for the others any copy at all. Notices with a different
        // text are left out of the check.
        EXPECT_FALSE (prompts.notices.contains (failed));
        prompts.notices.clear();
        dismissAll();
    }
}

TEST_F (EntriesContainerTest, WithoutAStoredUserNothingIsAskedAndTheFetchFails)
{
    LocalConfigStore store;
    // Replaces the user that the base fixture stored. The page is not handed this store, so the
    // change has to reach it through save().
    store.setSessionId ({});
    store.save();

    // Called directly because fetch() would wait for a request that must not come.
    page.fetchEntries();
    EXPECT_TRUE (noticeShown ("Could not retrieve published credits: Make sure the Internet connection is active, and try again."));
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (EntriesContainerTest, SearchAsksForTheEncodedTextOnceAndRefreshesForgetIt)
{
    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());

    // The text holds a space and slashes to show that it stays one path segment: the space becomes
    // %20 and each slash %2F, while the dots are left as they are. Unencoded, "/../" could lead to
    // another path.
    page.getSearchField().setText ("a b/../c");
    page.getSearchField().getIcon().triggerClick();
    ASSERT_TRUE (waitForRequests (1));
    EXPECT_EQ (service.requests()[0].target, "/api/recordings/users/17/search/a%20b%2F..%2Fc");
    EXPECT_EQ (page.getRecordingsList().rows.size(), 4);

    // A plain fetch after a search must go back to the full list and not repeat the search. The
    // requests are not cleared in this test, so the indexes and counts run on from 1 to 3.
    fetch();
    EXPECT_EQ (requestedPath (1), "/api/recordings/users/17");

    // Searching for empty text asks for the full list, without a search segment.
    page.getSearchField().setText ({});
    page.searchEntries();
    ASSERT_TRUE (waitForRequests (3));
    EXPECT_EQ (requestedPath (2), "/api/recordings/users/17");
}

TEST_F (EntriesContainerTest, EachMenuChoiceSendsItsChangeAndASuccessReloads)
{
    struct Case
    {
        bool release;
        int action;
        const char* path;
        const char* key;
        const char* value;
    };

    // The codes of the two menus differ: releases have no searchable choice, so code 3 sets
    // is_searchable on a recording but is_public on a release. Adding a choice to one menu does
    // not shift the other.
    const Case cases[] = {
        { false, 1, "/api/recordings/1", "is_locked", "1" },
        { false, 2, "/api/recordings/1", "is_locked", "0" },
        { false, 3, "/api/recordings/1", "is_searchable", "1" },
        { false, 4, "/api/recordings/1", "is_searchable", "0" },
        { false, 5, "/api/recordings/1", "is_public", "1" },
        { false, 6, "/api/recordings/1", "is_public", "0" },
        { true, 1, "/api/albums/44", "is_locked", "1" },
        { true, 2, "/api/albums/44", "is_locked", "0" },
        { true, 3, "/api/albums/44", "is_public", "1" },
        { true, 4, "/api/albums/44", "is_public", "0" },
    };

    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
    // Answers the PUT requests, for which no reply of their own is set.
    service.setDefaultReply (StandInReply::json (200, "{}"));
    fetch();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.path) + " " + juce::String (c.action));
        // Makes the count of two hold for each case alone: the PUT and the reload it causes.
        service.clearRequests();

        // Looked up again in each round because the reload of the round before rebuilt the rows,
        // so a reference kept from then would dangle.
        auto& menu = c.release ? page.getReleasesList().rows[0]->getActionsBox()
                               : page.getRecordingsList().rows[0]->getActionsBox();
        // The asynchronous notification is delivered by the message loop, so nothing is sent until
        // waitForRequests() pumps it.
        menu.setSelectedId (c.action, juce::sendNotificationAsync);

        // The change, then the reload.
        ASSERT_TRUE (waitForRequests (2));
        const auto put = service.requests()[0];
        EXPECT_EQ (put.method, "PUT");
        EXPECT_EQ (put.path, c.path);

        const auto body = juce::JSON::parse (juce::String (put.body));
        // Stops here if the body is not a JSON object, since the next check dereferences the
        // pointer.
        ASSERT_NE (body.getDynamicObject(), nullptr);
        // A change sends its own property and nothing else, with a string value: locking sends
        // is_locked as "1" and not as the number 1. Extra properties would overwrite settings the
        // user did not touch.
        EXPECT_EQ (body.getDynamicObject()->getProperties().size(), 1);
        EXPECT_TRUE (body[c.key].isString());
        EXPECT_EQ (body[c.key].toString(), c.value);

        EXPECT_EQ (service.requests()[1].path, "/api/recordings/users/17");
        EXPECT_TRUE (noticeShown (c.release ? "Completed: The release was successfully updated"
                                            : "Completed: The recording was successfully updated"));
        dismissAll();
    }
}

TEST_F (EntriesContainerTest, AFailedChangeSaysSoAndKeepsTheLists)
{
    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
    // Two different error statuses, 500 and 403, lead to the same kind of message, one for a
    // recording and one for a release.
    service.reply ("PUT", "/api/recordings/2", StandInReply::json (500, "{}"));
    service.reply ("PUT", "/api/albums/44", StandInReply::json (403, "{}"));
    fetch();
    service.clearRequests();

    page.getRecordingsList().rows[1]->getActionsBox().setSelectedId (1, juce::sendNotificationAsync);
    // The exact count also shows that a failed change does not reload, as a reload would make it
    // two requests.
    EXPECT_TRUE (waitForRequests (1));
    EXPECT_TRUE (noticeShown ("Could not update entry: The recording could not be updated.\nPlease try again later."));

    dismissAll();
    page.getReleasesList().rows[0]->getActionsBox().setSelectedId (4, juce::sendNotificationAsync);
    // The requests were not cleared since the first change, so the total is two: one PUT for each
    // failure.
    EXPECT_TRUE (waitForRequests (2));
    EXPECT_TRUE (noticeShown ("Could not update entry: The release could not be updated.\nPlease try again later."));
    EXPECT_EQ (page.getRecordingsList().rows.size(), 4);
}

TEST_F (EntriesContainerTest, CancelOnTheLoadingWindowOfAChangeStopsItSaysNothingAndKeysStillWork)
{
    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
    // Holding back the reply keeps the update thread at work, so its window stays up for the key
    // press and the click on Cancel.
    service.reply ("PUT", "/api/recordings/1", StandInReply::stall (120000));
    fetch();
    service.clearRequests();

    // Outlives the test, which leaves it as the manager's first target when it fails.
    static zarn::test::QuitTarget quitTarget;
    // The target is static, so a count left from an earlier run of the test has to be reset.
    quitTarget.quits = 0;
    commands.registerAllCommandsForTarget (&quitTarget);
    commands.setFirstCommandTarget (&quitTarget);
    ProgressWindowThread::setApplicationCommands (&commands);

    page.getRecordingsList().rows[0]->getActionsBox().setSelectedId (1, juce::sendNotificationAsync);
    auto& thread = page.getUpdateThread();
    auto* loading = thread.getAlertWindow();
    // Waits for the request to arrive as well as for the modal window, so that Cancel interrupts a
    // transfer under way and not a thread that has yet to connect.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return loading->isVisible() && loading->isCurrentlyModal()
                                                          && service.requestCount() == 1; }, 5000));

    // Ctrl+Q reaches the application while the window is up.
    ASSERT_NE (loading->getPeer(), nullptr);
    // Handing the key to the peer sends it the way a real key press arrives, through the modal
    // window, and not straight to the command manager.
    loading->getPeer()->handleKeyPress (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return quitTarget.quits == 1; }, 2000));
    // Both settings are undone before the fixture ends, because the progress windows hold the
    // pointer statically while commands is destroyed with the fixture.
    commands.setFirstCommandTarget (nullptr);
    ProgressWindowThread::setApplicationCommands (nullptr);

    auto* cancel = zarn::test::findChildButton (*loading, "Cancel");
    ASSERT_NE (cancel, nullptr);
    cancel->triggerClick();

    // The transfer notices within a second; the bound here only keeps a broken build from hanging.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }, 5000));
    // Anything the thread posted before it ended is run first; otherwise a late notice or reload
    // would slip past the checks below.
    zarn::test::runPostedMessages();
    EXPECT_FALSE (loading->isVisible());
    EXPECT_TRUE (prompts.notices.isEmpty()) << prompts.notices.joinIntoString ("\n");
    EXPECT_EQ (service.requestCount(), 1u) << "nothing reloaded";
}

TEST_F (EntriesContainerTest, DeletesSucceedOnlyWhenTheReplySaysTwoHundred)
{
    struct Case
    {
        bool release;
        int status;
        const char* body;
        const char* notice;
    };

    // Success needs both a 200 status and a body whose response is 200, as a number or as a
    // string. A 404 inside a 200 reply, a bare array and a 500 with a good body all count as
    // failures.
    const Case cases[] = {
        { true, 200, R"({"response": 200})", "Completed: The release was successfully deleted" },
        { false, 200, R"({"response": "200"})", "Completed: The recording was successfully deleted" },
        { true, 200, R"({"response": 404})", "Could not update entry: The release could not be deleted.\nPlease try again later." },
        { true, 200, R"([200])", "Could not update entry: The release could not be deleted.\nPlease try again later." },
        { false, 500, R"({"response": 200})", "Could not update entry: The recording could not be deleted.\nPlease try again later." },
    };

    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
    fetch();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.notice);
        const std::string path = c.release ? "/api/albums/44" : "/api/recordings/1";
        service.reply ("DELETE", path, StandInReply::json (c.status, c.body));
        service.clearRequests();

        // Delete has code 6 in the release menu and 9 in the recording menu.
        if (c.release)
            page.getReleasesList().rows[0]->getActionsBox().setSelectedId (6, juce::sendNotificationAsync);
        else
            page.getRecordingsList().rows[0]->getActionsBox().setSelectedId (9, juce::sendNotificationAsync);

        // A completed delete is followed by a reload, giving two requests; a failed one stops
        // after the DELETE.
        const auto reloads = juce::String (c.notice).startsWith ("Completed");
        ASSERT_TRUE (waitForRequests (reloads ? 2 : 1));
        EXPECT_EQ (service.requests()[0].method, "DELETE");
        EXPECT_EQ (service.requests()[0].path, path);
        EXPECT_TRUE (noticeShown (c.notice));
        dismissAll();
    }
}

TEST_F (EntriesContainerTest, EntriesWithoutAUsableIdAreNeverSent)
{
    // An empty id, one with a slash and one of two dots would each change which path is addressed.
    // The first two entries have an album title and so get a release row even though their album
    // ids are unusable; the third has none, which makes two releases.
    const std::vector<Entry> entries {
        { "", "", "No Id", "Ada Lane", "", "0", "0", "Roads", "", "" },
        { "a/b", "x", "Slash", "Ada Lane", "", "0", "0", "Other", "..", "y" },
        { "..", "x", "Dots", "Ada Lane", "", "0", "0", "", "", "" },
    };

    zarn::test::StandInEntries::replyWithEntries (service, "17", entries);
    // A request sent by mistake would succeed, and so show up both as a wrong notice and in the
    // final count.
    service.setDefaultReply (StandInReply::json (200, R"({"response": 200})"));
    fetch();
    ASSERT_EQ (page.getRecordingsList().rows.size(), 3);
    ASSERT_EQ (page.getReleasesList().rows.size(), 2);
    service.clearRequests();

    for (int row = 0; row < 3; ++row)
    {
        // One change and one delete for each row, since the two take separate paths through the
        // page.
        for (int action : { 1, 9 })
        {
            SCOPED_TRACE (juce::String (row) + " " + juce::String (action));
            page.getRecordingsList().rows[row]->getActionsBox().setSelectedId (action, juce::sendNotificationAsync);
            EXPECT_TRUE (noticeShown (action == 9 ? "Could not update entry: The recording could not be deleted.\nPlease try again later."
                                                  : "Could not update entry: The recording could not be updated.\nPlease try again later."));
        }
    }

    for (int row = 0; row < 2; ++row)
    {
        for (int action : { 3, 6 })
        {
            SCOPED_TRACE (juce::String (row) + " release " + juce::String (action));
            page.getReleasesList().rows[row]->getActionsBox().setSelectedId (action, juce::sendNotificationAsync);
            EXPECT_TRUE (noticeShown (action == 6 ? "Could not update entry: The release could not be deleted.\nPlease try again later."
                                                  : "Could not update entry: The release could not be updated.\nPlease try again later."));
        }
    }

    // There is no event to wait for when nothing should happen, so a stray request is given a
    // fixed time to appear.
    zarn::test::pumpMessages (200);
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (EntriesContainerTest, ReleaseCodeFiveAndUnknownCodesDoNothingInTheContainer)
{
    // Usable ids are set directly, bypassing the menus, so that the action code is the sole reason
    // for nothing being sent.
    page.getReleasesList().pendingId = "44";
    page.getRecordingsList().pendingId = "1";

    // Code 5 is the download choice, which the releases list handles by itself, so the container
    // has to ignore it. Code 6 is left out because it deletes.
    for (int code : { 0, 5, 7 })
    {
        page.getReleasesList().pendingAction = code;
        page.updateRelease();
    }

    // Codes 1 to 6 and 9 are real choices for a recording; these are values around them.
    for (int code : { 0, 7, 8, 10 })
    {
        page.getRecordingsList().pendingAction = code;
        page.updateRecording();
    }

    zarn::test::pumpMessages (200);
    EXPECT_EQ (service.requestCount(), 0u);
    EXPECT_TRUE (prompts.notices.isEmpty());
}

TEST_F (EntriesContainerTest, CommandsAreRegisteredInOrderWithTheirTexts)
{
    juce::Array<juce::CommandID> ids;
    page.getAllCommands (ids);
    EXPECT_EQ (ids, (juce::Array<juce::CommandID> { CommandIds::displayUserEntries, CommandIds::updateRecording, CommandIds::updateRelease, CommandIds::displayUpdateResult, CommandIds::displayDeleteResult }));

    for (auto id : ids)
    {
        // The test registers nothing itself, so finding the commands shows that the page did.
        const auto* info = commands.getCommandForID (id);
        ASSERT_NE (info, nullptr);
        EXPECT_EQ (info->categoryName, "Editing");
        // No flags means that the commands are neither disabled nor ticked, nor hidden from the
        // key editor.
        EXPECT_EQ (info->flags, 0);
    }

    EXPECT_EQ (commands.getNameOfCommand (CommandIds::updateRelease), "Update Release");
    EXPECT_EQ (commands.getDescriptionOfCommand (CommandIds::displayDeleteResult), "Displays the result of the delete thread to the user");
    // Returning false lets the command manager pass the command on to the next target.
    EXPECT_FALSE (page.perform (juce::ApplicationCommandTarget::InvocationInfo (CommandIds::newRin))) << "the editor's command";
}

TEST_F (EntriesContainerTest, ThePageGrowsToItsListsButNeverShrinks)
{
    zarn::test::StandInEntries::replyWithEntries (service, "17", {});
    // Starts lower than the empty lists need, so that growth can be seen.
    page.setBounds (0, 0, 1000, 300);
    fetch();

    // Two empty lists of 155 each and 200 for the space around them make 510.
    EXPECT_EQ (page.getHeight(), 510);
    EXPECT_EQ (page.getSearchField().getBounds(), juce::Rectangle<int> (550, 25, 400, 35));
    EXPECT_EQ (page.getReleasesList().getBounds(), juce::Rectangle<int> (50, 70, 900, 155));
    // The top of the second list follows from the first: 70 + 155 + 50 = 275.
    EXPECT_EQ (page.getRecordingsList().getBounds(), juce::Rectangle<int> (50, 275, 900, 155));

    zarn::test::StandInEntries::replyWithEntries (service, "17", threeOfOneAlbumAndASingle());
    fetch();
    // Each row adds 50: one release and four recordings bring 510 to 760. The release row also
    // moves the recordings down from 275 to 325.
    EXPECT_EQ (page.getHeight(), 155 + 50 + 155 + 200 + 4 * 50);
    EXPECT_EQ (page.getRecordingsList().getBounds(), juce::Rectangle<int> (50, 325, 900, 355));

    zarn::test::StandInEntries::replyWithEntries (service, "17", {});
    fetch();
    // The empty lists would need 510 again, but the height reached before is kept.
    EXPECT_EQ (page.getHeight(), 760);
    EXPECT_EQ (page.getContentHeight(), 760);

    page.setSize (300, 760);
    // The field is normally 400 wide and ends 50 from the right edge. A width of 300 leaves 200
    // between the margins, so it shrinks to that.
    EXPECT_EQ (page.getSearchField().getBounds(), juce::Rectangle<int> (50, 25, 200, 35));
}
