/*
 * Runs the split-sheet and A&R admin threads against a test service and checks both directions:
 * what a thread sends and what it keeps from the answer. A test registers its reply first, because
 * the request goes out while the thread runs, then fills the thread's public fields and runs it.
 * Only after the thread has ended are the HTTP status, the error text or the admin's id read; the
 * request is read back from the service's last recorded one.
 */
#include "zarn_ReportThreadsTestSupport.h"

#include "Exports/Model/zarn_ReportBodies.h"
#include "Exports/Threads/zarn_ARAdminThreads.h"
#include "Exports/Threads/zarn_SplitSheetGeneratorThread.h"

TEST_F (ReportThreadTest, ASplitSheetRequestIsOneLineWithItsKindAndTheRecording)
{
    auto document = zarn::loadRinFile (zarn::test::dataFile ("union/union-track1.rin")).rin;
    service.reply ("POST", "/split-sheets/split-sheet-agreement-generator", zarn::test::StandInReply::json (200, "{}"));

    SplitSheetGeneratorThread thread (nullptr);
    thread.reportId = 102;
    thread.setRecording (document);
    thread.requesterName = "Ana Ruiz";
    thread.requesterEmail = "ana@example.com";
    thread.leadWriterName = "Lee Park";

    // The thread keeps a document of its own.
    const auto titleBefore = document.recording.title.get();
    // Set after setRecording and before the run: a thread still reading the page's document would
    // send this title, and the comparison with titleBefore at the end would fail.
    document.recording.title = "Changed on the page";

    ASSERT_TRUE (runToCompletion (thread));
    EXPECT_EQ (thread.getHttpStatus(), 200);
    EXPECT_EQ (thread.errorText, "");

    const auto body = juce::String (service.lastRequest().body);
    EXPECT_FALSE (body.containsAnyOf ("\r\n"));
    EXPECT_TRUE (body.startsWith (zarn::test::dataFile ("exports/split-sheet-body-start.json").loadFileAsString())) << body;

    const auto parsed = ReportBodies::parseReply (body);
    const auto* rins = parsed["rins"].getArray();
    ASSERT_NE (rins, nullptr);
    ASSERT_EQ (rins->size(), 1);
    EXPECT_EQ (rins->getReference (0)["title"].toString(), titleBefore);

    // makeBody reads reportId at the time of the call, so the finished thread can be asked again
    // with other ids: 101 gives kind 1, 102 gives 2, while 7 and 1 give -1.
    for (auto [id, kind] : { std::pair (101, 1), std::pair (102, 2), std::pair (7, -1), std::pair (1, -1) })
    {
        thread.reportId = id;
        EXPECT_EQ ((int) thread.makeBody()["report_requested"], kind) << id;
    }
}

TEST_F (ReportThreadTest, AFailedSplitSheetRequestGivesItsMessage)
{
    const struct
    {
        zarn::test::StandInReply reply;
        int status;
        const char* errorText;
    } cases[] = {
        { zarn::test::StandInReply::json (422, R"({"message": "A writer has no e-mail."})"), 422, "A writer has no e-mail." },
        { zarn::test::StandInReply::text (500, "<html>"), 500, "" },
    };

    // The same path is given a new reply on each pass. A JSON answer yields its message; one that
    // is not JSON keeps the status 500 but leaves the text empty.
    for (const auto& c : cases)
    {
        service.reply ("POST", "/split-sheets/split-sheet-agreement-generator", c.reply);

        SplitSheetGeneratorThread thread (nullptr);
        thread.reportId = 101;
        ASSERT_TRUE (runToCompletion (thread));
        EXPECT_EQ (thread.getHttpStatus(), c.status);
        EXPECT_EQ (thread.errorText, c.errorText);
    }
}

TEST_F (ReportThreadTest, TheAdminLookupSendsTheFormFieldsAndTakesTheIdAsText)
{
    const struct
    {
        zarn::test::StandInReply reply;
        const char* id;
    } cases[] = {
        { zarn::test::StandInReply::json (200, R"({"admin": {"id": 123, "name": "Dana"}})"), "123" },
        { zarn::test::StandInReply::json (200, R"({"admin": {"id": "a-7"}})"), "a-7" },
        { zarn::test::StandInReply::json (404, R"({"admin": {"id": 9}})"), "9" },
        { zarn::test::StandInReply::json (200, R"({"admin": {"id": {"x": 1}}})"), "" },
        { zarn::test::StandInReply::json (200, R"({"admin": 5})"), "" },
        { zarn::test::StandInReply::text (500, "<html>"), "" },
    };

    for (const auto& c : cases)
    {
        // Earlier passes' requests are dropped, so lastRequest below can only be this pass's.
        service.clearRequests();
        service.reply ("POST", "/api/label-admin/lookup", c.reply);

        ARAdminLookupThread thread (nullptr);
        EXPECT_EQ (thread.getAlertWindow()->getName(), "Searching for A&R admin...");
        // The id starts as "old" so that a reply without a usable id shows: it must end up empty,
        // not keep the old value. The 404 case gives "9" all the same, so the id is taken whatever
        // the status is.
        thread.admin = { "old", "Dana Wu", "dana@example.com", "Tidewater" };
        ASSERT_TRUE (runToCompletion (thread));

        EXPECT_EQ (thread.admin.id, c.id);
        EXPECT_EQ (thread.getHttpStatus(), c.reply.status);

        const auto sent = service.lastRequest();
        EXPECT_EQ (sent.partNames(), (std::vector<std::string> { "name", "email", "label" }));
        EXPECT_EQ (sent.part ("email")->content, "dana@example.com");
        EXPECT_EQ (sent.header ("Vellomar-User-Token"), "tok-secret");
    }
}

TEST_F (ReportThreadTest, TheAdminInvitationIsSentWithoutACompletion)
{
    service.reply ("POST", "/api/label-admin/send-invite", zarn::test::StandInReply::json (200, "{}"));

    ARAdminInviteThread thread (nullptr);
    EXPECT_EQ (thread.getThreadName(), "A&R Admin Invite Thread");
    thread.admin = { {}, "Dana Wu", "dana@example.com", "Tidewater" };
    // Started directly and waited for, up to 10 seconds; the wait returns false if the thread is
    // still running then.
    thread.startThread();
    ASSERT_TRUE (thread.waitForThreadToExit (10000));

    EXPECT_EQ (thread.getHttpStatus(), 200);
    const auto sent = service.lastRequest();
    EXPECT_EQ (sent.path, "/api/label-admin/send-invite");
    EXPECT_EQ (sent.part ("label")->content, "Tidewater");
}
