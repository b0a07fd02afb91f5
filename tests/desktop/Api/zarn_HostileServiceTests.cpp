// The client against a hostile service: deep nesting, endless and dripping replies, stalls,
// header lines split on a bare CR, and the profile picture under the rules of every request.

#include "zarn_ApiWrapperTestFixture.h"

#include "Checks/zarn_CheckVersionThread.h"
#include "SignIn/zarn_AccountActionThread.h"
#include "SignIn/zarn_ProfileImageDownloadThread.h"

#include <atomic>
#include <chrono>
#include <csignal>

using zarn::test::StandInReply;

namespace
{
/** Changes the transfer limits of the endpoints in force for its lifetime. */
struct ScopedLimits
{
    explicit ScopedLimits (const std::function<void (zarn::ApiEndpoints&)>& change)
        : previous (zarn::ApiEndpoints::current())
    {
        auto changed = previous;
        change (changed);
        zarn::ApiEndpoints::setTestOverride (changed);
    }

    ~ScopedLimits() { zarn::ApiEndpoints::setTestOverride (previous); }

    zarn::ApiEndpoints previous;
};

double secondsSince (std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** A request thread as the program has them: one exchange, then done. */
struct ExchangeThread final : juce::Thread
{
    explicit ExchangeThread (juce::String addressToGet) : juce::Thread ("Exchange"), address (std::move (addressToGet)) {}
    ~ExchangeThread() override { stopThread (-1); }

    void run() override
    {
        zarn::HttpExchange exchange;
        exchange.address = address;
        received = exchange.perform().received;
    }

    juce::String address;
    std::atomic<bool> received { true };
};
} // namespace

TEST (HostileReplies, DeeplyNestedRepliesAreRefusedWithoutRecursing)
{
    const auto deep = juce::String::repeatedString ("[", 60000);
    const auto deepObject = R"({"response": 426, "x": )" + deep;

    EXPECT_FALSE (zarn::CheckVersionThread::readReply (deep).has_value());
    EXPECT_FALSE (zarn::CheckVersionThread::readReply (deepObject).has_value());

    AccountActionThread thread (nullptr, nullptr, AccountActionThread::none);
    thread.readReply (R"({"response_code": 200, "user": )" + deep);
    EXPECT_EQ (thread.responseCode, 0);
    EXPECT_EQ (thread.user.id, "");
}

TEST_F (ApiWrapperTest, RepliesPastTheSizeCapFailClearly)
{
    // An endless reply ends at the default cap instead of taking all memory.
    service.setDefaultReply (StandInReply::endless());
    int status = -1;
    EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, true), "");
    EXPECT_EQ (status, 0);
    EXPECT_TRUE (sessionLog().contains ("Request failed (the reply is larger than the limit)"));

    const ScopedLimits small ([] (zarn::ApiEndpoints& e) { e.maxReplyBytes = 1000; });
    const std::string within (990, 'a'), past (1010, 'a');

    service.setDefaultReply (StandInReply::text (200, within));
    EXPECT_EQ (str (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, false)), within);
    EXPECT_EQ (status, 200);

    service.setDefaultReply (StandInReply::text (200, past));
    EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, false), "");
    EXPECT_EQ (status, 0);

    auto request = zarn::CurlRequest::create();
    EXPECT_EQ (ApiWrapper::lookupProfile (request, "x@example.com", &status), "");
    EXPECT_EQ (status, 0);
}

TEST_F (ApiWrapperTest, AClientLeavingADripEndsNeitherSideAndSigpipeStaysAsTheProgramHasIt)
{
    // As in the program: SIGPIPE ends the process, also once another stand-in has started.
    struct sigaction asInTheProgram
    {};
    asInTheProgram.sa_handler = SIG_DFL;
    struct sigaction before
    {};
    ::sigaction (SIGPIPE, &asInTheProgram, &before);

    {
        const zarn::test::StandInService another;
        struct sigaction now
        {};
        ::sigaction (SIGPIPE, nullptr, &now);
        EXPECT_EQ (now.sa_handler, SIG_DFL);
    }

    // The client gives the drip up at the time limit, having read all it was sent, and the
    // stand-in is left with a connection closed at the other end (a type it does not compress,
    // so each byte is written as it comes).
    {
        const ScopedLimits limits ([] (zarn::ApiEndpoints& e) { e.totalTimeoutSeconds = 1; });
        auto drip = StandInReply::drip (std::string (100, 'a'), 100);
        drip.contentType = "application/octet-stream";
        service.setDefaultReply (drip);
        int status = -1;
        EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, false), "");
        EXPECT_EQ (status, 0);
    }

    // Both sides are still there once those writes have failed.
    zarn::test::pumpMessages (600);
    service.setDefaultReply (StandInReply::text (200, "after"));
    EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, nullptr, false), "after");

    ::sigaction (SIGPIPE, &before, nullptr);
}

TEST_F (ApiWrapperTest, ADrippingReplyEndsAtTheTotalTimeLimit)
{
    const ScopedLimits limits ([] (zarn::ApiEndpoints& e) { e.totalTimeoutSeconds = 2; });
    service.setDefaultReply (StandInReply::drip (std::string (100, 'a'), 250));

    const auto start = std::chrono::steady_clock::now();
    int status = -1;
    EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, false), "");
    EXPECT_EQ (status, 0);
    EXPECT_LT (secondsSince (start), 15.0) << "the 25 s drip is cut at the limit";
}

TEST_F (ApiWrapperTest, AThreadAskedToStopAbortsItsTransferAtOnce)
{
    service.setDefaultReply (StandInReply::stall (60000));

    {
        ExchangeThread thread (zarn::ApiEndpoints::current().siteBaseUrl + "slow");
        thread.startThread();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return service.requestCount() == 1; }));

        const auto start = std::chrono::steady_clock::now();
        thread.stopThread (-1);
        EXPECT_LT (secondsSince (start), 5.0);
        EXPECT_FALSE (thread.received);
        EXPECT_TRUE (sessionLog().contains ("Request failed (cancelled)"));
    }

    // Quitting during the start-up version check does not wait for the service.
    service.clearRequests();
    const auto start = std::chrono::steady_clock::now();

    {
        zarn::CheckVersionThread check ("vellomar", "4.1.2");
        check.startThread();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return service.requestCount() == 1; }));
    }

    EXPECT_LT (secondsSince (start), 5.0);
}

TEST_F (ApiWrapperTest, TheProfilePictureFollowsTheRulesOfEveryRequest)
{
    struct Target final : juce::ApplicationCommandTarget
    {
        juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
        void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::setProfileImage); }
        void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Set Profile Image", {}, {}, 0); }
        bool perform (const InvocationInfo&) override
        {
            ++invocations;
            return true;
        }
        int invocations = 0;
    } target;

    const auto folder = ProfileImageDownloadThread::getProfileFolder();
    const ScopedLimits small ([] (zarn::ApiEndpoints& e) { e.maxReplyBytes = 1000; });

    const struct
    {
        const char* name;
        StandInReply reply;
    } cases[] = {
        { "large.png", StandInReply::text (200, std::string (5000, 'p')) },
        { "elsewhere.png", StandInReply::redirect (302, "http://orvane.example/elsewhere.png") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        service.reply ("GET", std::string ("/storage/users/9/") + c.name, c.reply);

        ProfileImageDownloadThread thread;
        zarn::UserRecord user;
        user.thumbnailPath = juce::String ("users/9/") + c.name;
        thread.start (user, &target);
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }, 20000));
        zarn::test::runPostedMessages();

        EXPECT_FALSE (folder.getChildFile (c.name).exists());
        EXPECT_EQ (target.invocations, 0);
    }
}
