#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include "Service/zarn_ApiClient.h"
#include "Service/zarn_LoginThread.h"
#include "Service/zarn_LogoutThread.h"
#include "Service/zarn_ProfileLookupThread.h"
#include "Service/zarn_SendProjectThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace
{
using zarn::test::ScopedStandInEndpoints;
using zarn::test::StandInReply;
using zarn::test::StandInService;

// GoogleTest builds a new fixture for each test, so replies and recorded requests do not carry
// over from one test to the next.
struct ApiClientTest : public ::testing::Test
{
    StandInService service;
    // Declared after the service because it is built from it; being destroyed first, it also never
    // outlives the service it refers to.
    ScopedStandInEndpoints endpoints { service };
};

TEST_F (ApiClientTest, LoginPostsTheExactBody)
{
    service.reply ("POST", "/api/account/quen-brook/token/request",
                   StandInReply::json (200, R"({"email":"a@b.com","token":"tok-1"})"));

    const auto response = ApiClient::login ("a@b.com", "pa\"ss", {});

    const auto request = service.lastRequest();
    EXPECT_EQ (request.method, "POST");
    // Compared as raw text, so key order and the space after each colon count too. The quote
    // inside pa"ss has to arrive escaped as \".
    EXPECT_EQ (request.body, R"({"email": "a@b.com", "password": "pa\"ss", "is_kiosk": true})");
    EXPECT_EQ (request.header ("Content-Type"), "application/json");
    // Nobody is signed in yet at this point, so there is no token to send.
    EXPECT_FALSE (request.hasHeader ("Orvane-Quenbrook-Token"));
    EXPECT_EQ (response.status, 200);
    EXPECT_EQ (ApiClient::userFromVar (response.json).token, "tok-1");
}

TEST_F (ApiClientTest, LogoutPutsAnEmptyBodyWithTheIdentityHeaders)
{
    service.reply ("PUT", "/api/account/quen-brook/token/clear", StandInReply::json (200, "{}"));

    // (The stand-in drops headers whose value is empty, so an empty user's are not seen here.)
    for (const auto& user : { ApiClient::User { "a@b.com", "tok" }, ApiClient::User {} })
    {
        const auto response = ApiClient::logout (user);
        const auto request = service.lastRequest();
        EXPECT_EQ (response.status, 200);
        EXPECT_EQ (request.method, "PUT");
        EXPECT_EQ (request.body, "");
        // For the empty user this compares an absent header with an empty email, which matches
        // because header() gives an empty text for a header that was not received.
        EXPECT_EQ (request.header ("Orvane-Quenbrook-Email"), user.email.toStdString());
        EXPECT_EQ (request.header ("Orvane-Quenbrook-Token"), user.token.toStdString());
    }

    // Signing out without a session still sends its request; it is not answered locally.
    EXPECT_EQ (service.requestCount(), 2u);
}

TEST_F (ApiClientTest, SendCarriesTheRecordingAsJsonTextInsideTheBody)
{
    // Replies with 201 rather than 200, so that isSuccess() is shown to accept other 2xx statuses
    // as well.
    service.reply ("POST", "/api/quenbrook/send", StandInReply::json (201, R"({"ok":true})"));

    // Not leaked: DynamicObject is reference counted, and the juce::var made from it below deletes
    // it when the last reference goes.
    auto* recording = new juce::DynamicObject();
    recording->setProperty ("title", "Say \"Hi\"\nAgain");
    const auto response = ApiClient::sendCloudProject ({ "me@x.com", "tok" }, "you@y.com", "Title", "Artist", "Album",
                                                       juce::var (recording));

    const auto request = service.lastRequest();
    EXPECT_EQ (response.status, 201);
    EXPECT_TRUE (response.isSuccess());
    EXPECT_EQ (request.header ("Orvane-Quenbrook-Email"), "me@x.com");
    EXPECT_EQ (request.header ("Orvane-Quenbrook-Token"), "tok");
    // The recording is escaped twice, once as JSON of its own and once as a string value of the
    // body. The quote before Hi therefore goes from " to \" to \\\", and the line break from \n to
    // \\n.
    EXPECT_EQ (request.body,
               R"({"receiving_email": "you@y.com", "title": "Title", "artist_name": "Artist", "album_title": "Album", )"
               R"("recording": "{\"title\": \"Say \\\"Hi\\\"\\nAgain\"}"})");

    // Undoes the two layers in turn: the first parse yields the recording as text, the second
    // turns that text back into an object with the original title.
    const auto body = juce::JSON::parse (juce::String (request.body));
    EXPECT_EQ (juce::JSON::parse (body["recording"].toString())["title"].toString(), "Say \"Hi\"\nAgain");
}

TEST_F (ApiClientTest, LookupPostsTheTextAndStatusesComeBackAsTheyAre)
{
    // A body that is not JSON leaves the json member void, while the status is still passed on for
    // the caller to judge.
    service.reply ("POST", "/api/profile/quenbrook-lookup", StandInReply::text (404, "<html>not found</html>"));

    const auto response = ApiClient::lookupCloudProfile ({ "me@x.com", "tok" }, "who@z.com");
    EXPECT_EQ (service.lastRequest().body, R"({"lookup": "who@z.com"})");
    EXPECT_EQ (response.status, 404);
    EXPECT_TRUE (response.json.isVoid());
}

TEST_F (ApiClientTest, AStoredSessionNoHeaderCanCarryIsSentAsSignedOut)
{
    // One default reply serves all three calls below, which go to different paths; their results
    // are not looked at, just the requests.
    service.setDefaultReply (StandInReply::json (401, "{}"));

    // Each user has one bad field: a line break that would start a header of its own, in the token
    // or in the email, or the text juce::var gives for an object. Both identity headers must then
    // be missing, so the good half is not sent alone.
    for (const auto& user : { ApiClient::User { "a@b.com", "tok\r\nX-Injected: 1" },
                              ApiClient::User { "a@b.com\nX-Injected: 1", "tok" },
                              ApiClient::User { "a@b.com", "Object 0x1f2e3d" } })
    {
        SCOPED_TRACE (user.email + " / " + user.token);
        ApiClient::logout (user);
        ApiClient::lookupCloudProfile (user, "who@z.com");
        ApiClient::sendCloudProject (user, "you@y.com", "T", "A", "B", juce::var());

        // Taken and then cleared, so that the count of three starts afresh for the next user.
        const auto requests = service.requests();
        service.clearRequests();
        EXPECT_EQ (requests.size(), 3u);

        for (const auto& request : requests)
        {
            EXPECT_FALSE (request.hasHeader ("X-Injected"));
            EXPECT_FALSE (request.hasHeader ("Orvane-Quenbrook-Email")) << request.header ("Orvane-Quenbrook-Email");
            EXPECT_FALSE (request.hasHeader ("Orvane-Quenbrook-Token")) << request.header ("Orvane-Quenbrook-Token");
        }
    }

    // A session file's values other than texts read as no one signed in, never as their description.
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("session.ovd");

    // The cases are an object as token, an array as email, and a token whose \r\n is a JSON escape
    // here and becomes a real line break once the file is parsed.
    for (const auto* text : { R"({"user": {"email": "a@b.com", "token": {"x": 1}}})",
                              R"({"user": {"email": ["a@b.com"], "token": "tok"}})",
                              R"({"user": {"email": "a@b.com", "token": "tok\r\nX-Injected: 1"}})" })
    {
        SCOPED_TRACE (text);
        // Stops the test if writing fails, since reading a missing or older file would say nothing
        // about this text.
        ASSERT_TRUE (file.replaceWithText (text));
        const auto user = ApiClient::readSession (file);
        EXPECT_FALSE (ApiClient::isLoggedIn (file));
        // Array and Object are words from the descriptions juce::var gives when such values are
        // converted to text.
        EXPECT_FALSE (user.email.contains ("Array") || user.token.contains ("Object"));
    }
}

TEST (ApiClient, ClosedPortGivesStatusZero)
{
    // With no listener on the port there is no HTTP status at all, and the client reports that as
    // 0.
    ScopedStandInEndpoints endpoints ("http://127.0.0.1:" + std::to_string (StandInService::unusedPort()) + "/");
    const auto response = ApiClient::login ("a@b.com", "pw");
    EXPECT_EQ (response.status, 0);
    EXPECT_TRUE (response.json.isVoid());
    EXPECT_EQ (ApiClient::connectionErrorText (response.status),
               "No internet connection detected.\nMake sure you have an active network connection, and try again.");
}

TEST (ApiClient, DiagnosticMasksSecretsByKey)
{
    // The text pass-secret is given under both password and name, to tell masking by key from
    // masking by value. The loop below leaves it out for that reason. The reply has no space after
    // its colons but is expected with one, so it is printed anew from the parsed value.
    const auto text = ApiClient::describeExchange (
        "login", "https://x/api/account",
        "Content-Type: application/json\nOrvane-Quenbrook-Email: a@b.com\nOrvane-Quenbrook-Token: header-secret\n",
        R"({"email": "a@b.com", "password": "pass-secret", "is_kiosk": true})", 200,
        R"({"email":"a@b.com","token":"reply-secret","user":{"refresh_token":"nested-secret","name":"pass-secret"}})");

    for (const auto* secret : { "header-secret", "reply-secret", "nested-secret" })
        EXPECT_FALSE (text.contains (secret)) << secret;

    // Masked by key: the same text under another key stays.
    EXPECT_TRUE (text.contains (R"("name": "pass-secret")"));
    EXPECT_FALSE (text.contains (R"("password": "pass-secret")"));
    EXPECT_TRUE (text.startsWith (juce::String::repeatedString ("=", 58) + "\nApiClient::login\n    URL: https://x/api/account\n"));
    EXPECT_TRUE (text.contains ("Orvane-Quenbrook-Email: a@b.com"));
    EXPECT_TRUE (text.contains ("    Response status: 200\n"));
}

// Looks for 6789 rather than the whole number, so a mask that kept the last four digits would
// fail. The reply here is no JSON, so its token has to be found in plain text, spaces around the
// colon included.
TEST (ApiClient, DiagnosticHidesWhatTheRequestLogHides)
{
    // Social security numbers, and secrets in a reply that is not JSON.
    const auto text = ApiClient::describeExchange (
        "sendProject", "https://x/api/projects", "Content-Type: application/json\n",
        R"({"participants": [{"name": "Ann", "ssn": "123-45-6789", "social_security_number": 987654321}]})", 500,
        "token : reply-secret ;");

    for (const auto* secret : { "6789", "987654321", "reply-secret" })
        EXPECT_FALSE (text.contains (secret)) << secret;

    // The mask has the same length whatever it hides, and is a quoted text even where the value
    // was a number.
    EXPECT_TRUE (text.contains (R"("name": "Ann", "ssn": "********", "social_security_number": "********")")) << text;
}

TEST (ApiClient, ErrorTextAndProfileParsing)
{
    const juce::String account ("No account found using that username and password.");
    const juce::String offline ("No internet connection detected.\nMake sure you have an active network connection, and try again.");

    // The cases sit at the edges of the ranges: 2xx gives no error text, other statuses from 100
    // to 599 give the account text, and anything outside, such as 0, 600 or -1, counts as no
    // connection.
    for (const auto& [status, expected] : std::vector<std::pair<int, juce::String>> {
             { 200, {} },
             { 299, {} },
             { 100, account },
             { 401, account },
             { 599, account },
             { 0, offline },
             { 600, offline },
             { -1, offline } })
        EXPECT_EQ (ApiClient::connectionErrorText (status), expected) << status;

    // Values of an unexpected type are tolerated: the number 12 is read as the text "12", while a
    // text in place of the aliases list leaves the list empty. The empty publisher object still
    // counts as an entry, which makes two.
    const auto profile = ApiClient::parseCloudProfile (
        juce::JSON::parse (R"({"legal_name":"Jo","country":"US","isni":12,"ipi_cae":"9","aliases":"JJ","class":"Organization",)"
                           R"("publishers":[{"name":"P","ipi":1},{}],"associated_studio_name":"S","associated_studio_country":"FR"})"),
        "jo@x.com");
    EXPECT_EQ (profile.email, "jo@x.com");
    EXPECT_EQ (profile.isni, "12");
    EXPECT_TRUE (profile.aliases.isEmpty());
    EXPECT_FALSE (profile.isOrganisation);
    ASSERT_EQ (profile.publishers.size(), 2);
    EXPECT_EQ (profile.publishers[0].ipi, "1");
    ASSERT_NE (profile.associatedStudio, nullptr);

    // Copying a profile clones the studio behind the pointer, so the two profiles hold equal but
    // separate studios.
    const auto copy = profile;
    ASSERT_NE (copy.associatedStudio, nullptr);
    EXPECT_NE (copy.associatedStudio.get(), profile.associatedStudio.get());
    EXPECT_EQ (copy.associatedStudio->country, "FR");

    // An array in place of an object gives an empty profile; the email is still filled, as it
    // comes from the argument and not from the reply.
    const auto empty = ApiClient::parseCloudProfile (juce::JSON::parse ("[]"), "e@x.com");
    EXPECT_EQ (empty.email, "e@x.com");
    EXPECT_TRUE (empty.legalName.isEmpty() && empty.aliases.isEmpty() && empty.publishers.isEmpty());
    EXPECT_EQ (empty.associatedStudio, nullptr);

    // Assigning a profile without a studio has to clear the one already held, not keep it.
    auto assigned = profile;
    assigned = empty;
    EXPECT_EQ (assigned.associatedStudio, nullptr);
}

TEST (ApiClient, RepliesLargerOrDeeperThanAnyOfOursAreNotParsed)
{
    EXPECT_TRUE (ApiClient::parseReply (juce::String::repeatedString ("[", 100000)).isVoid());
    // The two quotes take this text just past maxReplyBytes.
    EXPECT_TRUE (ApiClient::parseReply ("\"" + juce::String::repeatedString ("x", ApiClient::maxReplyBytes) + "\"").isVoid());
    // An ordinary reply with brackets inside a string must still parse.
    EXPECT_TRUE (ApiClient::parseReply (R"({"a":[{"b":"[[[["}]})").isObject());

    // A single-quoted string holding a double quote hides no nesting and no number.
    EXPECT_TRUE (ApiClient::parseReply ("['\"'," + juce::String::repeatedString ("[", 100000)).isVoid());
    // The number has more digits than a 64-bit integer can hold. It must be noticed although the
    // '"' before it could be mistaken for the start of a double-quoted string.
    EXPECT_TRUE (ApiClient::parseReply ("{\"a\": '\"', \"b\": 111111111111111111111111}").isVoid());
    // Single-quoted strings themselves stay accepted.
    EXPECT_EQ (ApiClient::parseReply ("{\"a\": 'x'}")["a"].toString(), "x");
}

// Request threads -----------------------------------------------------------------------

TEST_F (ApiClientTest, ThreadsPostTheirCompletionWithTheReplyAndApplyTheirSuccessRule)
{
    // Lookup and send both get a 404 to show that the success rule belongs to each thread: for a
    // lookup it is a valid answer, for a send it is a failure.
    service.reply ("POST", "/api/account/quen-brook/token/request", StandInReply::json (200, R"({"email":"a@b.com"})"));
    service.reply ("POST", "/api/profile/quenbrook-lookup", StandInReply::json (404, "{}"));
    service.reply ("POST", "/api/quenbrook/send", StandInReply::json (404, "{}"));
    service.reply ("PUT", "/api/account/quen-brook/token/clear", StandInReply::json (401, "{}"));

    zarn::LoginThread login ("Logging in...", nullptr);
    zarn::ProfileLookupThread lookup ("Searching profiles...", nullptr);
    zarn::SendProjectThread send ("Sending project...", nullptr);
    zarn::LogoutThread logout ("Logging out...", nullptr);

    int completions = 0;
    login.email = "a@b.com";
    login.password = "pw";

    // All four run at the same time and may finish in any order, so the wait below goes by the
    // count alone.
    for (auto* thread : std::initializer_list<zarn::ApiRequestThreadWithProgressWindow*> { &login, &lookup, &send, &logout })
    {
        thread->onComplete = [&completions] { ++completions; };
        thread->launchThread();
    }

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return completions == 4; }, 20000));

    // A 2xx sign-in reply without a token is a failure.
    EXPECT_EQ (login.response.status, 200);
    EXPECT_FALSE (login.isSuccess());
    EXPECT_TRUE (lookup.isSuccess());
    EXPECT_FALSE (send.isSuccess());
    EXPECT_EQ (logout.response.status, 401);
    EXPECT_FALSE (logout.isSuccess());

    // The completion comes once the window has closed, so it may launch the next request.
    service.reply ("POST", "/api/account/quen-brook/token/request", StandInReply::json (200, R"({"email":"a@b.com","token":"t"})"));
    // Starts at -1 so that a completion that never ran cannot pass for one that saw no modal
    // window.
    int modalAtCompletion = -1;
    login.onComplete = [&] {
        modalAtCompletion = juce::Component::getNumCurrentlyModalComponents();
        ++completions;
    };
    login.launchThread();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return completions == 5; }, 20000));
    // The later reply for the same path has replaced the first, and the same thread object takes
    // the new response on its second launch.
    EXPECT_TRUE (login.isSuccess());
    EXPECT_EQ (modalAtCompletion, 0);
}

/** A request thread that lingers a moment after posting its completion, as a busy machine may
    let it, so that the completion can reach the message thread before the thread has ended. */
class LingeringRequestThread final : public zarn::ApiRequestThreadWithProgressWindow
{
public:
    LingeringRequestThread() : ApiRequestThreadWithProgressWindow ("Working...", nullptr) {}
    // Stops the request while the overrides and the counter of this class still exist; in the base
    // destructor they would already be gone.
    ~LingeringRequestThread() override { stopRequest(); }

    void run() override
    {
        ApiRequestThreadWithProgressWindow::run();
        juce::Thread::sleep (50);
    }

    // The status numbers the request: the first gives 200, the next 201, and so on.
    ApiClient::Response makeRequest() override { return { 200 + requests++, {} }; }

    // Atomic because the request thread raises it while the test reads it from another thread.
    std::atomic<int> requests { 0 };
};

TEST (ApiRequestThread, ACompletionThatLaunchesTheThreadAgainSendsTheNextRequest)
{
    LingeringRequestThread thread;
    std::vector<int> statuses;
    bool endedBeforeEveryCompletion = true;

    // Each status is stored before the relaunch, as the next run overwrites the response. A launch
    // made while the old run was still in its sleep could get lost, because a juce::Thread that is
    // running is not started a second time.
    thread.onComplete = [&] {
        statuses.push_back (thread.response.status);
        endedBeforeEveryCompletion = endedBeforeEveryCompletion && ! thread.isThreadRunning();

        if (statuses.size() < 5)
            thread.launchThread();
    };
    thread.launchThread();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return statuses.size() == 5; }));
    // Five rising statuses show that no launch was dropped and no response was delivered twice.
    EXPECT_EQ (statuses, (std::vector<int> { 200, 201, 202, 203, 204 }));
    EXPECT_EQ (thread.requests, 5);
    EXPECT_TRUE (endedBeforeEveryCompletion);
}

TEST_F (ApiClientTest, OwnerGoneMeansNoCompletionAndNoKilledThread)
{
    // The stall of 60 seconds is far longer than any wait in this test, so the request cannot end
    // by being answered.
    service.reply ("POST", "/api/quenbrook/send", StandInReply::stall (60000));

    bool completed = false;
    auto thread = std::make_unique<zarn::SendProjectThread> ("Sending project...", nullptr);
    thread->onComplete = [&completed] { completed = true; };
    thread->launchThread();

    // Waits until the service has received the request, so that the thread is destroyed in the
    // middle of it and not before it began.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return service.requestCount() == 1; }, 10000));

    // Destroying the thread gives the stalled request up at once; the thread ends by itself
    // (a killed thread would take the whole wait and log that it was killed).
    const auto started = juce::Time::getMillisecondCounter();
    zarn::test::ScopedLogCapture log;
    thread.reset();
    const auto took = juce::Time::getMillisecondCounter() - started;

    EXPECT_LT (took, 5000u);
    EXPECT_FALSE (log.contains ("killing thread"));
    // Runs whatever is still queued, so that a completion posted during the destruction would show
    // up in the check below.
    zarn::test::runPostedMessages();
    EXPECT_FALSE (completed);
}

TEST_F (ApiClientTest, CompletionPostedBeforeTheOwnerWentDoesNotRun)
{
    service.reply ("PUT", "/api/account/quen-brook/token/clear", StandInReply::json (200, "{}"));

    bool completed = false;
    auto thread = std::make_unique<zarn::LogoutThread> ("Logging out...", nullptr);
    thread->onComplete = [&completed] { completed = true; };
    thread->launchThread();

    // Wait for the thread to end without running the message loop, so its completion is queued.
    while (thread->isThreadRunning())
        juce::Thread::sleep (5);

    // The order matters: the completion is already queued when its owner goes, and running the
    // queue afterwards must neither call it nor touch the deleted thread.
    thread.reset();
    zarn::test::runPostedMessages();
    EXPECT_FALSE (completed);
}
} // namespace
