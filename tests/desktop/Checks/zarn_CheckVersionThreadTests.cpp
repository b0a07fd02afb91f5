#include "Checks/zarn_CheckVersionThread.h"

#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

using zarn::CheckVersionThread;
using zarn::test::StandInReply;

namespace
{
// Has to agree with the product, platform and version the tests pass to makeUrl, or the prepared
// replies are not found.
constexpr const char* checkPath = "/api/version/vellomar/linux/4.1.2";

/** Runs one check against the stand-in and reports whether the completion was called. */
bool runCheck (CheckVersionThread& check)
{
    bool offered = false;
    check.completion = [&offered] { offered = true; };
    check.startThread();
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! check.isThreadRunning(); }));
    // The end of the thread does not mean the completion has run. It is delivered here, while the
    // local flag it refers to still exists.
    zarn::test::runPostedMessages();
    return offered;
}
} // namespace

TEST (CheckVersionThread, AsksTheSitesVersionAddressForThisPlatform)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);

    // The base address ends in a slash, so the path is appended without one.
    EXPECT_EQ (CheckVersionThread::makeUrl ("vellomar", "4.1.2"), juce::String (service.baseUrl()) + "api/version/vellomar/linux/4.1.2");

    CheckVersionThread check ("vellomar", "4.1.2");
    runCheck (check);

    ASSERT_EQ (service.requestCount(), 1u);
    EXPECT_EQ (service.lastRequest().method, "GET");
    EXPECT_EQ (service.lastRequest().path, checkPath);
    EXPECT_FALSE (service.lastRequest().hasHeader ("Vellomar-User-Token"));
}

TEST (CheckVersionThread, ANewerVersionIsOfferedWithItsTextAndLink)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);

    // The code is accepted as a number and as a string, and update_type makes no difference to the
    // offer.
    const char* replies[] = {
        R"({"response": 426, "update_type": "major", "response_text": "Version 5 is out", "link": "https://example.org/download"})",
        R"({"response": "426", "update_type": "patch", "response_text": "Version 5 is out", "link": "https://example.org/download"})",
    };

    for (auto* reply : replies)
    {
        SCOPED_TRACE (reply);
        // Any status: only the reply's "response" counts.
        service.reply ("GET", checkPath, StandInReply::json (200, reply));

        CheckVersionThread check ("vellomar", "4.1.2");
        EXPECT_TRUE (runCheck (check));
        EXPECT_EQ (check.getNoticeText(), "Version 5 is out");
        EXPECT_EQ (check.getLink(), "https://example.org/download");
    }
}

TEST (CheckVersionThread, TheSameVersionAndMalformedRepliesStaySilent)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);

    // Each row comes close to an offer in one way: status 426 with cut-off JSON, a bare 426 that
    // is valid JSON but no object, an array, or a string that merely starts with 426. The first
    // row is a proper reply whose code is 200.
    const std::pair<int, const char*> replies[] = {
        { 200, R"({"response": 200, "response_text": "Up to date", "link": "https://example.org/"})" },
        { 200, R"({"response_text": "no response member"})" },
        { 426, R"({"response": 426)" },
        { 200, "426" },
        { 200, R"(["response", 426])" },
        { 200, R"({"response": "426 please"})" },
        { 200, R"({"response": true})" },
        { 500, "<html>Server error</html>" },
        { 200, "" },
    };

    for (auto& [status, body] : replies)
    {
        SCOPED_TRACE (body);
        service.reply ("GET", checkPath, StandInReply::json (status, body));

        CheckVersionThread check ("vellomar", "4.1.2");
        EXPECT_FALSE (runCheck (check));
        // The first reply carries a link too, so this also shows that a link is kept only with an
        // offer.
        EXPECT_TRUE (check.getLink().isEmpty());
    }
}

TEST (CheckVersionThread, NoServiceEndsTheCheckSilently)
{
    // Nothing listens on the unused port, so the connection fails and there is no reply to read.
    zarn::test::ScopedStandInEndpoints endpoints ("http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/");

    CheckVersionThread check ("vellomar", "4.1.2");
    EXPECT_FALSE (runCheck (check));
}

TEST (CheckVersionThread, AnOfferArrivingAfterTheCheckWasDestroyedIsDropped)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);
    service.reply ("GET", checkPath, StandInReply::json (200, R"({"response": 426, "response_text": "New", "link": "https://example.org/"})"));

    // Declared outside the block because the completion refers to it and could still be called
    // after the check is gone.
    bool called = false;
    {
        CheckVersionThread check ("vellomar", "4.1.2");
        check.completion = [&called] { called = true; };
        check.startThread();
        // Destroyed before the message loop delivers the completion.
        while (check.isThreadRunning())
            juce::Thread::sleep (5);
    }

    // Delivers what the thread left in the queue. The wait above sleeps without running the
    // message loop, so the completion could not have come earlier.
    zarn::test::runPostedMessages();
    EXPECT_FALSE (called);
}
