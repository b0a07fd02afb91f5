/*
 * Checks how ReceivedProjectNotifier tells new received projects from known ones and remembers
 * them in a file. A poll through useTimeSlice compares the ids in the service's reply with the
 * known ids and posts a notification if there are new ones; markSeen then makes the reply's ids
 * the known ones and writes them. Most tests poll by hand, so that they need no thread and no
 * waiting, and the last one uses a real polling thread. Notifications arrive as messages, so they
 * count only once posted messages have been run.
 */
#include "CloudProjects/zarn_ReceivedProjectNotifier.h"

#include "zarn_CloudProjectsTestSupport.h"

namespace
{
class NotifierTest : public CloudProjectsTest
{
protected:
    /** A notifier over the file, counting its notifications. */
    std::unique_ptr<ReceivedProjectNotifier> makeNotifier()
    {
        auto notifier = std::make_unique<ReceivedProjectNotifier> (seenFile);
        notifier->onNewReceivedProjects = [this] { ++notifications; };
        return notifier;
    }

    /** Polls once as the polling thread would and lets a posted notification arrive. */
    int poll (ReceivedProjectNotifier& notifier)
    {
        // The result is the number of notifications from this poll alone. The expected 30000 is
        // the wait in milliseconds until the next call, and it has to be the same after a failed
        // reply.
        const auto before = notifications;
        EXPECT_EQ (notifier.useTimeSlice(), 30000);
        zarn::test::runPostedMessages();
        return notifications - before;
    }

    void receive (std::initializer_list<int> ids)
    {
        for (auto id : ids)
        {
            zarn::test::StandInCloudProjects::Project project;
            project.id = id;
            cloud.addReceived (project);
        }
    }

    juce::String fileText() const { return seenFile.loadFileAsString(); }

    // The "data" folder isn't created here, so writing the ids has to create it as well. The base
    // class's temporary folder already exists when this is initialised.
    juce::File seenFile = folder.getChildFile ("data").getChildFile ("lastreceived.ovd");
    int notifications = 0;
};
} // namespace

TEST_F (NotifierTest, NewProjectsAreAnnouncedUntilSeenAndTheSeenIdsAreWritten)
{
    receive ({ 5, 7 });
    auto notifier = makeNotifier();

    // No file: the first poll that finds projects announces them, and every poll after it
    // until the user has looked.
    EXPECT_EQ (poll (*notifier), 1);
    EXPECT_EQ (poll (*notifier), 1);
    EXPECT_FALSE (seenFile.exists());

    // Up to here the ids were only pending, which is why the second poll announced them again and
    // no file existed.
    notifier->markSeen();
    EXPECT_EQ (fileText(), "5:7");
    EXPECT_EQ (poll (*notifier), 0);

    // A new id raises it again; seeing replaces the known ids with the whole last reply.
    receive ({ 9 });
    EXPECT_EQ (poll (*notifier), 1);
    notifier->markSeen();
    EXPECT_EQ (fileText(), "5:7:9");

    // Projects 5 and 7 are gone from this reply and 11 is new. The file then holds "9:11" and not
    // all ids ever seen.
    cloud.setListReply (zarn::test::StandInReply::json (200, R"({"received":[{"id":9},{"id":11}]})"));
    EXPECT_EQ (poll (*notifier), 1);
    notifier->markSeen();
    EXPECT_EQ (fileText(), "9:11");

    // A new notifier reads what was written.
    EXPECT_EQ (makeNotifier()->getKnownIds(), (juce::Array<int> { 9, 11 }));
}

TEST_F (NotifierTest, KnownIdsInAnyOrderOrASubsetAnnounceNothing)
{
    ASSERT_TRUE (zarn::DataFolder::replaceFilePrivately (seenFile, juce::String ("5:7")));

    // The replies have the known ids in another order, only one of them, and an id given as text,
    // which counts as the number 7. The unknown 99 is in the sent list and must not matter.
    for (auto* reply : { R"({"received":[{"id":7},{"id":5}]})", R"({"received":[{"id":5}]})",
                         R"({"sent":[{"id":99}],"received":[{"id":"7"}]})" })
    {
        SCOPED_TRACE (reply);
        cloud.setListReply (zarn::test::StandInReply::json (200, reply));
        auto notifier = makeNotifier();
        EXPECT_EQ (poll (*notifier), 0);
        EXPECT_TRUE (notifier->getPendingIds().isEmpty());
    }
}

TEST_F (NotifierTest, EmptyOrFailedRepliesNeverAnnounceAndElementsWithoutIdAreIgnored)
{
    const std::vector<zarn::test::StandInReply> replies {
        zarn::test::StandInReply::json (200, R"({"received":[]})"),
        zarn::test::StandInReply::json (200, R"({"received":[{"title":"no id"},{"id":null},{"id":"abc"}]})"),
        zarn::test::StandInReply::json (200, R"({"received":{"id":5}})"),
        zarn::test::StandInReply::json (500, R"({"received":[{"id":5}]})"),
        zarn::test::StandInReply::json (401, "{}"),
        zarn::test::StandInReply::text (200, "not json"),
        zarn::test::StandInReply::json (200, std::string (200, '[') + std::string (200, ']')),
    };

    // The first round has no file, so any id that was wrongly taken from a reply would be new and
    // be announced. The second repeats the replies with ids already known.
    for (const auto& fileContent : { juce::String(), juce::String ("5:7") })
    {
        if (fileContent.isNotEmpty())
        {
            ASSERT_TRUE (zarn::DataFolder::replaceFilePrivately (seenFile, fileContent));
        }

        for (size_t i = 0; i < replies.size(); ++i)
        {
            SCOPED_TRACE (fileContent + " / reply " + juce::String ((int) i));
            cloud.setListReply (replies[i]);
            auto notifier = makeNotifier();
            EXPECT_EQ (poll (*notifier), 0);
        }
    }

    // Elements without an id are left out of what is remembered.
    cloud.setListReply (zarn::test::StandInReply::json (200, R"({"received":[{"id":3},{"title":"x"},{"id":4}]})"));
    // The loop's second round left "5:7" in the file; this starts again with nothing known.
    seenFile.deleteFile();
    auto notifier = makeNotifier();
    EXPECT_EQ (poll (*notifier), 1);
    EXPECT_EQ (notifier->getPendingIds(), (juce::Array<int> { 3, 4 }));
}

TEST_F (NotifierTest, TheFileIsReadPieceByPieceAndNothingIsWrittenForNothingSeen)
{
    // Each piece between colons gives one id: "abc" gives 0, " 3" gives 3 and "5x" gives 5. A
    // colon within quotes doesn't separate, so "1:2" in quotes is a single piece and gives 0.
    // Empty text gives no ids at all.
    const struct
    {
        const char* text;
        juce::Array<int> ids;
    } cases[] = {
        { "12:abc:15", { 12, 0, 15 } },
        { "", {} },
        { " 3: -4:5x", { 3, -4, 5 } },
        { "\"1:2\":3", { 0, 3 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (ReceivedProjectNotifier::parseIds (c.text), c.ids);
    }

    EXPECT_EQ (ReceivedProjectNotifier::formatIds ({ 12, 15, 20 }), "12:15:20");
    EXPECT_EQ (ReceivedProjectNotifier::getDefaultFile().getFileName(), "lastreceived.ovd");

    // Nothing seen and no file: no empty file is made.
    auto notifier = makeNotifier();
    notifier->markSeen();
    EXPECT_FALSE (seenFile.exists());
}

TEST_F (NotifierTest, ANotificationPostedBeforeTheNotifierWentIsDropped)
{
    receive ({ 1 });
    auto notifier = makeNotifier();
    // Called directly, because poll would run the posted message at once. Here it has to be still
    // waiting when the notifier is destroyed.
    notifier->useTimeSlice();
    notifier.reset();
    zarn::test::runPostedMessages();
    EXPECT_EQ (notifications, 0);
}

TEST_F (NotifierTest, ThePollingThreadCallsItAtOnceAndTheThreadStopsWhileItWaits)
{
    receive ({ 2 });
    auto notifier = makeNotifier();
    juce::TimeSliceThread thread ("Test Polling");
    thread.addTimeSliceClient (notifier.get());
    thread.startThread();

    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return notifications == 1; }));
    // The notifier asked for 30 seconds until its next turn, so the thread must have polled just
    // once.
    EXPECT_EQ (service.requestCount(), 1u);

    thread.removeTimeSliceClient (notifier.get());
    // A timeout of -1 waits without limit, so the test ends only if the thread wakes from its long
    // wait when told to stop.
    thread.stopThread (-1);
}
