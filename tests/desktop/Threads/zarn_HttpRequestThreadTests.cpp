/*
 * Checks how a request thread hands its result to the message thread: a completion for ordinary
 * statuses, a delayed sign-out and an alert for 401, and nothing after a cancel or once the thread
 * object has gone. Small subclasses replace performRequest() with fixed or held-back results, so
 * the tests need no server. The tests pump the message queue themselves, because posted
 * completions and sign-outs arrive through it. The session target is shared by the whole process,
 * so a scope object sets it and clears it again.
 */
#include "Threads/zarn_HttpRequestThread.h"
#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_SignOutTarget.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace
{
using zarn::test::SignOutTarget;

/** An owner that is itself a command target: the search for one starts at its parent. */
class TargetOwner final : public juce::Component, public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::logout); }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Logout", {}, {}, 0); }
    bool perform (const InvocationInfo&) override
    {
        ++signOuts;
        return true;
    }

    int signOuts = 0;
};

// Returns its status at once, which leaves only the handling of that status to be tested.
class FixedStatusThread final : public HttpRequestThread
{
public:
    FixedStatusThread (juce::Component* owner, int statusToReturn)
        : HttpRequestThread ("Test Request", owner), status (statusToReturn) {}

    int performRequest() override { return status; }

private:
    int status;
};

class WaitingWindowThread final : public HttpRequestThreadWithProgressWindow
{
public:
    WaitingWindowThread (juce::Component* owner, int statusToReturn, bool runCompletion)
        : HttpRequestThreadWithProgressWindow ("Working...", owner, runCompletion), status (statusToReturn) {}

    int performRequest() override
    {
        setProgress (-1.0);

        // Waits in steps of 100 ms, at most 100 of them, so about 10 seconds if nobody cancels or
        // releases it. A cancel is noticed at the next step at the latest.
        for (int i = 0; i < 100 && ! threadShouldExit() && ! release.wait (100); ++i)
        {}

        return status;
    }

    juce::WaitableEvent release;

private:
    int status;
};

/** A request thread that lingers a moment after posting its completion, as a busy machine may
    let it, so that the completion can reach the message thread before the thread has ended. */
template <typename Base>
class LingeringThread final : public Base
{
public:
    template <typename... Args>
    explicit LingeringThread (Args&&... args) : Base (std::forward<Args> (args)...)
    {}
    // Waits without a time limit for run() to return. This has to happen here, while the overrides
    // and the counter still exist, and not in the base destructor.
    ~LingeringThread() override { this->stopThread (-1); }

    void run() override
    {
        Base::run();
        juce::Thread::sleep (50);
    }

    // The status carries the number of the request: the first returns 200 and the fifth 204,
    // leaving requests at 5. A skipped or doubled run would show in the list of statuses.
    int performRequest() override { return 200 + requests++; }

    std::atomic<int> requests { 0 };
};

/** Starts the thread from each of its completions until it has run five times. */
template <typename Thread, typename Start>
void checkCompletionsStartTheThreadAgain (Thread& thread, Start start)
{
    std::vector<int> statuses;
    bool endedBeforeEveryCompletion = true;

    thread.completion = [&] {
        statuses.push_back (thread.getHttpStatus());
        // Stays false once a single completion has seen the thread still running, which the 50 ms
        // linger in run() would otherwise make likely.
        endedBeforeEveryCompletion = endedBeforeEveryCompletion && ! thread.isThreadRunning();

        // The first start comes from outside and the completions add four more, which makes five
        // runs.
        if (statuses.size() < 5)
            start();
    };
    start();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return statuses.size() == 5; }));
    EXPECT_EQ (statuses, (std::vector<int> { 200, 201, 202, 203, 204 }));
    EXPECT_EQ (thread.requests, 5);
    EXPECT_TRUE (endedBeforeEveryCompletion);
}

const juce::String expiredTitle ("You have been logged out.");

// Clears the target in its destructor, so a failed ASSERT that leaves the test early can't leave a
// pointer to a dead component behind.
struct SessionTargetScope
{
    explicit SessionTargetScope (juce::Component* target) { HttpRequestThread::setSessionTarget (target); }
    ~SessionTargetScope() { HttpRequestThread::setSessionTarget (nullptr); }
};
} // namespace

TEST (HttpRequestThread, CompletionRunsOnTheMessageThreadForAnyStatusButUnauthorised)
{
    // Status 0 is included, so a request without an HTTP reply must also report its completion.
    for (auto status : { 0, 200, 404, 500 })
    {
        SCOPED_TRACE (status);
        juce::Component owner;
        FixedStatusThread thread (&owner, status);

        std::atomic<int> runs { 0 };
        bool onMessageThread = false;
        thread.completion = [&] { ++runs; onMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread(); };

        thread.startThread();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return runs == 1; }));
        EXPECT_TRUE (onMessageThread);
        EXPECT_EQ (thread.getHttpStatus(), status);
    }
}

TEST (HttpRequestThread, APostedCompletionDoesNothingOnceTheThreadHasGone)
{
    int runs = 0;

    {
        juce::Component owner;
        FixedStatusThread thread (&owner, 200);
        thread.completion = [&] { ++runs; };
        thread.startThread();
        // Waits without pumping messages, so the posted completion is still in the queue when the
        // block ends and destroys the thread.
        thread.waitForThreadToExit (5000);
    }

    zarn::test::runPostedMessages();
    EXPECT_EQ (runs, 0);
}

TEST (HttpRequestThread, ACompletionThatStartsTheThreadAgainSendsTheNextRequest)
{
    juce::Component owner;

    {
        SCOPED_TRACE ("without a window");
        LingeringThread<HttpRequestThread> thread ("Test Request", &owner);
        checkCompletionsStartTheThreadAgain (thread, [&] { thread.startThread(); });
    }

    {
        SCOPED_TRACE ("behind a progress window");
        LingeringThread<HttpRequestThreadWithProgressWindow> thread ("Working...", &owner, true);
        checkCompletionsStartTheThreadAgain (thread, [&] { thread.launchThread(); });
    }
}

TEST (HttpRequestThread, UnauthorisedSignsOutAfterTheDelayAndTellsTheUser)
{
    SignOutTarget window;
    juce::Component owner;
    // The owner sits inside the window, so a search for a command target that goes up from the
    // owner finds the window.
    window.addAndMakeVisible (owner);
    window.addToDesktop (0);
    window.setVisible (true);

    FixedStatusThread thread (&owner, 401);
    int completions = 0;
    thread.completion = [&] { ++completions; };

    const auto started = juce::Time::getMillisecondCounter();
    thread.startThread();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return window.signOuts == 1; }, 6000));
    // The time is taken before the thread starts, so the bound covers the whole wait before the
    // sign-out. The pump above allows 6 seconds for it.
    EXPECT_GE (juce::Time::getMillisecondCounter() - started, 1900u);
    EXPECT_EQ (completions, 0);

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return zarn::test::findAlert (expiredTitle) != nullptr; }));

    zarn::test::dismissAllAlerts();
    zarn::test::runPostedMessages();
}

TEST (HttpRequestThread, UnauthorisedEndsTheSessionEvenWithoutATargetAboveTheOwnerOrAnOwner)
{
    SignOutTarget mainComponent;
    mainComponent.addToDesktop (0);
    mainComponent.setVisible (true);
    // Declared after the component, so the target is cleared before the component is destroyed.
    SessionTargetScope scope (&mainComponent);

    // The owner is a command target itself but nothing above it is: the session target signs out.
    TargetOwner lonelyOwner;
    FixedStatusThread first (&lonelyOwner, 401);
    first.startThread();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return mainComponent.signOuts == 1; }, 6000));
    // Stays 0 because the owner itself is passed over, although it could perform the command.
    EXPECT_EQ (lonelyOwner.signOuts, 0);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return zarn::test::findAlert (expiredTitle) != nullptr; }));
    // The first alert must go before the second request, or the later search by title would find
    // this one.
    zarn::test::dismissAllAlerts();

    // The owner is gone before the delay ends.
    auto owner = std::make_unique<juce::Component>();
    FixedStatusThread second (owner.get(), 401);
    second.startThread();
    // The thread has ended but the sign-out is still waiting for its delay, so the owner destroyed
    // next is missing when the delay runs out.
    second.waitForThreadToExit (5000);
    owner.reset();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return mainComponent.signOuts == 2; }, 6000));
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return zarn::test::findAlert (expiredTitle) != nullptr; }));
    zarn::test::dismissAllAlerts();
    zarn::test::runPostedMessages();
}

TEST (HttpRequestThreadWithProgressWindow, CancelReportsNeitherTheCompletionNorAnUnauthorisedReply)
{
    SignOutTarget parent;
    parent.setSize (400, 300);
    parent.addToDesktop (0);
    parent.setVisible (true);
    juce::Component owner;
    parent.addAndMakeVisible (owner);

    // Without the cancel, 200 would run the completion and 401 would sign out; one pass covers
    // each way of reporting.
    for (const auto status : { 200, 401 })
    {
        SCOPED_TRACE (status);
        // The completion is enabled here, so its absence below is the work of the cancel and not
        // of the flag.
        WaitingWindowThread thread (&owner, status, true);
        int completions = 0;
        thread.completion = [&] { ++completions; };

        thread.launchThread();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return thread.getAlertWindow() != nullptr; }));

        auto* window = thread.getAlertWindow();
        ASSERT_EQ (window->getNumButtons(), 1);
        EXPECT_TRUE (window->isCurrentlyModal());

        // triggerClick posts the click instead of running it, so it takes effect while the next
        // line pumps messages.
        zarn::test::findChildButton (*window, "Cancel")->triggerClick();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }));
        // Past the delay a sign-out would wait for.
        zarn::test::pumpMessages (HttpRequestThread::signOutDelayMilliseconds + 300);
        EXPECT_EQ (completions, 0);
        EXPECT_EQ (parent.signOuts, 0);
        EXPECT_EQ (zarn::test::findAlert (expiredTitle), nullptr);
    }
}

TEST (HttpRequestThreadWithProgressWindow, WithoutRunCompletionTheCompletionNeverRuns)
{
    juce::Component owner;
    WaitingWindowThread thread (&owner, 200, false);
    int completions = 0;
    thread.completion = [&] { ++completions; };
    // Signalled before the launch; the event keeps the signal, so performRequest() returns at its
    // first wait.
    thread.release.signal();

    thread.launchThread();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }));
    // Delivers what the thread may have posted as it ended; without this the count would be 0
    // merely because nothing had been handled yet.
    zarn::test::runPostedMessages();
    EXPECT_EQ (completions, 0);
}
