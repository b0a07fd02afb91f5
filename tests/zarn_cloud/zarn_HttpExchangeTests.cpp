// The transport both deliverables use, against the stand-in service: where redirects lead, and
// how a slow, stalled or abandoned exchange ends.

#include <zarn_StandInService.h>

#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

#include <atomic>

namespace
{
using zarn::test::StandInReply;
using zarn::test::StandInService;

zarn::HttpExchange exchangeTo (const std::string& address)
{
    zarn::HttpExchange exchange;
    exchange.address = address;
    return exchange;
}

TEST (HttpExchangeRedirects, ALeadWithinTheServiceIsFollowedAndKeepsWhatItCarries)
{
    StandInService service;
    const zarn::test::ScopedStandInEndpoints endpoints (service);

    service.reply ("GET", "/a", StandInReply::redirect (301, "/b"));
    service.reply ("GET", "/b", StandInReply::text (200, "at b"));
    service.reply ("POST", "/post", StandInReply::redirect (307, "post-2"));
    service.reply ("POST", "/post-2", StandInReply::text (200, "posted"));
    service.reply ("POST", "/seeother", StandInReply::redirect (303, "/b"));

    auto get = exchangeTo (service.baseUrl() + "a");
    get.headerText = "Vellomar-User-Token: tok\n";
    get.carriesIdentity = true;
    auto reply = get.perform();
    EXPECT_TRUE (reply.received);
    EXPECT_EQ (reply.status, 200);
    EXPECT_EQ (reply.body, "at b");
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Token"), "tok");

    // 307 keeps the method and the body; 303 turns them into a plain GET.
    auto post = exchangeTo (service.baseUrl() + "post");
    post.method = "POST";
    post.body = R"({"a":1})";
    post.hasBody = true;
    reply = post.perform();
    EXPECT_EQ (reply.body, "posted");
    EXPECT_EQ (service.lastRequest().method, "POST");
    EXPECT_EQ (service.lastRequest().body, R"({"a":1})");

    post.address = service.baseUrl() + "seeother";
    reply = post.perform();
    EXPECT_EQ (reply.body, "at b");
    EXPECT_EQ (service.lastRequest().method, "GET");
    EXPECT_EQ (service.lastRequest().body, "");

    // A loop ends after the last redirect allowed, with that redirect's answer.
    service.reply ("GET", "/loop", StandInReply::redirect (302, "/loop"));
    service.clearRequests();
    reply = exchangeTo (service.baseUrl() + "loop").perform();
    EXPECT_TRUE (reply.received);
    EXPECT_EQ (reply.status, 302);
    EXPECT_EQ (service.requestCount(), (size_t) zarn::HttpExchange::maxRedirects + 1);
}

TEST (HttpExchangeRedirects, IdentityStaysWithTheServiceAndNoLeadGoesToPlainHttpOutside)
{
    StandInService service, elsewhere;
    const zarn::test::ScopedStandInEndpoints endpoints (service);
    elsewhere.setDefaultReply (StandInReply::text (200, "elsewhere"));

    const struct
    {
        const char* name;
        std::string location;
        bool carriesIdentity;
        bool followed;
    } cases[] = {
        { "identity to another port", elsewhere.baseUrl() + "collect", true, false },
        { "no identity to another loopback port", elsewhere.baseUrl() + "collect", false, true },
        { "no identity to plain http outside", "http://example.com/collect", false, false },
        { "identity to plain http outside", "http://example.com/collect", true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        service.setDefaultReply (StandInReply::redirect (302, c.location));
        elsewhere.clearRequests();

        auto exchange = exchangeTo (service.baseUrl() + "start");
        exchange.carriesIdentity = c.carriesIdentity;
        if (c.carriesIdentity)
            exchange.headerText = "Vellomar-User-Token: tok\n";

        const auto reply = exchange.perform();
        EXPECT_TRUE (reply.received);
        EXPECT_EQ (reply.status, c.followed ? 200 : 302);
        EXPECT_EQ (elsewhere.requestCount(), c.followed ? 1u : 0u);

        if (c.followed)
        {
            EXPECT_FALSE (elsewhere.lastRequest().hasHeader ("Vellomar-User-Token"));
        }
    }
}

TEST (HttpExchangeLimits, StalledDrippingAndDroppedAnswersEndWithNoReply)
{
    StandInService service;

    // Each would give a complete answer if its limit did not end it first: the stall a 504
    // after 30 s, the drip its 100 bytes after 25 s.
    const struct
    {
        const char* name;
        StandInReply reply;
        int lowSpeedTimeSeconds;
        int totalTimeoutSeconds;
    } cases[] = {
        { "stall past the low-speed time", StandInReply::stall (30000), 1, 600 },
        { "steady drip past the total time", StandInReply::drip (std::string (100, 'a'), 250), 60, 2 },
        { "connection dropped mid-body", StandInReply::closeConnection(), 60, 600 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const zarn::test::ScopedStandInEndpoints endpoints (service, 2, c.lowSpeedTimeSeconds);
        auto limits = zarn::ApiEndpoints::current();
        limits.totalTimeoutSeconds = c.totalTimeoutSeconds;
        ASSERT_TRUE (zarn::ApiEndpoints::setTestOverride (limits));

        auto reply = c.reply;
        reply.contentType = "application/octet-stream";
        service.setDefaultReply (reply);

        const auto answer = exchangeTo (service.baseUrl() + "slow").perform();
        EXPECT_FALSE (answer.received);
        EXPECT_EQ (answer.status, 0);
        EXPECT_EQ (answer.body, "");
    }

    // Nothing listening at all.
    const zarn::test::ScopedStandInEndpoints nowhere ("http://127.0.0.1:" + std::to_string (StandInService::unusedPort()) + "/");
    EXPECT_FALSE (exchangeTo (zarn::ApiEndpoints::current().siteBaseUrl.toStdString()).perform().received);
}

TEST (HttpExchangeLimits, AnAbortEndsAStalledExchangeAndASinkThatRefusesEndsTheBody)
{
    StandInService service;
    const zarn::test::ScopedStandInEndpoints endpoints (service);

    // The stall would answer 504 after a minute; the abort asked on the way ends it first.
    service.setDefaultReply (StandInReply::stall (60000));
    std::atomic<int> asked { 0 };
    auto stalled = exchangeTo (service.baseUrl() + "stall");
    stalled.shouldAbort = [&] { return ++asked > 1 && service.requestCount() > 0; };
    const auto answer = stalled.perform();
    EXPECT_FALSE (answer.received);
    EXPECT_EQ (service.requestCount(), 1u);

    // A body sink sees the 2xx body as it arrives and can end it; other bodies are kept.
    service.setDefaultReply (StandInReply::text (200, std::string (200000, 'x')));
    size_t seen = 0;
    auto sunk = exchangeTo (service.baseUrl() + "file");
    sunk.bodySink = [&] (const char*, size_t numBytes, juce::int64) {
        seen += numBytes;
        return false;
    };
    EXPECT_FALSE (sunk.perform().received);
    EXPECT_GT (seen, 0u);
    EXPECT_LT (seen, 200000u);

    service.setDefaultReply (StandInReply::text (404, "missing"));
    const auto missing = sunk.perform();
    EXPECT_TRUE (missing.received);
    EXPECT_EQ (missing.status, 404);
    EXPECT_EQ (missing.body, "missing");
}

// Performs one exchange on a thread of its own, telling each time its abort check is asked.
class ExchangeThread final : public juce::Thread
{
public:
    ExchangeThread (zarn::HttpExchange e, std::function<bool()> stopCheck)
        : juce::Thread ("exchange"), exchange (std::move (e)), shouldStop (std::move (stopCheck))
    {
        exchange.shouldAbort = [this] {
            asked.signal();
            return shouldStop();
        };
    }

    ~ExchangeThread() override { stopThread (-1); }

    void run() override { received = exchange.perform().received; }

    zarn::HttpExchange exchange;
    std::function<bool()> shouldStop;
    juce::WaitableEvent asked;
    std::atomic<bool> received { false };
};

TEST (HttpExchangeLimits, AStopEndsAStalledExchangeAtOnce)
{
    // While the server says nothing, libcurl left alone asks the abort check about once a
    // second; a stop given just after it asked must not wait for the next time. The thread's
    // stop wakes the transfer; the caller's own flag is seen at the next short turn.
    StandInService service;
    const zarn::test::ScopedStandInEndpoints endpoints (service);
    service.setDefaultReply (StandInReply::stall (60000));

    std::atomic<bool> flag { false };

    const struct
    {
        const char* name;
        std::function<bool()> check;
        std::function<void (juce::Thread&)> stop;
    } cases[] = {
        { "the thread is asked to stop", [] { return juce::Thread::currentThreadShouldExit(); }, [] (juce::Thread& t) { t.signalThreadShouldExit(); } },
        { "the caller's own flag is set", [&] { return flag.load(); }, [&] (juce::Thread&) { flag = true; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        service.clearRequests();
        flag = false;

        ExchangeThread thread (exchangeTo (service.baseUrl() + "stall"), c.check);
        thread.startThread();

        for (int i = 0; i < 1000 && service.requestCount() == 0; ++i)
            thread.asked.wait (10);
        ASSERT_EQ (service.requestCount(), 1u);

        // libcurl asks twice in a row; the stop comes once 50 ms passed with no ask, while the
        // transfer waits.
        ASSERT_TRUE (thread.asked.wait (5000));
        int asks = 0;
        while (thread.asked.wait (50) && ++asks < 100)
        {
        }

        const auto started = juce::Time::getMillisecondCounter();
        c.stop (thread);
        ASSERT_TRUE (thread.waitForThreadToExit (10000));
        EXPECT_LT (juce::Time::getMillisecondCounter() - started, 500u);
        EXPECT_FALSE (thread.received);
    }
}
} // namespace
