/*
 * Checks which registered self-tests a runner thread runs, on which thread, and what its
 * destruction does to a run under way. Two probes register with JUCE as the program starts and
 * write what they see into shared records, which each test resets before starting a runner and
 * reads once its thread has ended. Only one start through startIfRequested is granted per process
 * and the first test uses it, so the others call startThread directly.
 */
#include "Tests/zarn_TestRunnerThread.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// Self-tests registered only in this test program, in categories of their own.
struct Probe
{
    std::atomic<int> runs { 0 };
    std::atomic<bool> ranOnMessageThread { false };
    std::atomic<juce::Thread*> thread { nullptr };
    std::atomic<int> delayMilliseconds { 0 };
    std::atomic<bool> started { false };
};

Probe firstProbe, secondProbe;

// The UnitTest constructor adds the object to JUCE's global list, which is how a runner finds the
// two globals below without being handed them.
class ProbeTest final : public juce::UnitTest
{
public:
    ProbeTest (const juce::String& name, Probe& p) : juce::UnitTest (name, "zarn_shell_probe"), probe (p) {}

    void runTest() override
    {
        beginTest ("probe");
        // Set before the sleep, while runs is counted after it, so a test can act while a probe is
        // in the middle of its work.
        probe.started = true;
        probe.thread = juce::Thread::getCurrentThread();
        probe.ranOnMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread();
        juce::Thread::sleep (probe.delayMilliseconds);
        ++probe.runs;
        expect (true);
    }

private:
    Probe& probe;
};

ProbeTest firstProbeTest ("Shell probe one", firstProbe);
// Constructed after the first probe; the test that destroys the runner midway relies on this one
// coming second.
ProbeTest secondProbeTest ("Shell probe two", secondProbe);

void resetProbes()
{
    for (auto* p : { &firstProbe, &secondProbe })
    {
        p->runs = 0;
        p->thread = nullptr;
        p->delayMilliseconds = 0;
        p->started = false;
        p->ranOnMessageThread = false;
    }
}
} // namespace

TEST (TestRunnerThread, EnableTestsRunsEveryRegisteredTestOnItsThreadOnce)
{
    resetProbes();

    ApplicationTests::TestRunnerThread notAsked ("All Tests");
    EXPECT_FALSE (notAsked.startIfRequested ("/home/me/song.rin"));
    EXPECT_FALSE (notAsked.isThreadRunning());

    ApplicationTests::TestRunnerThread thread ("All Tests");
    EXPECT_EQ (thread.getThreadName(), "Unit Tests");
    ASSERT_TRUE (thread.startIfRequested ("x --enable-tests y"));
    ASSERT_TRUE (thread.waitForThreadToExit (60000));

    EXPECT_EQ (firstProbe.runs, 1);
    EXPECT_EQ (secondProbe.runs, 1);
    EXPECT_EQ (firstProbe.thread.load(), &thread);
    EXPECT_FALSE (firstProbe.ranOnMessageThread);

    // Never a second time in the same process, e.g. from a command line passed on later.
    resetProbes();
    ApplicationTests::TestRunnerThread again ("All Tests");
    EXPECT_FALSE (again.startIfRequested ("--enable-tests"));
    EXPECT_FALSE (again.isThreadRunning());
    EXPECT_EQ (firstProbe.runs, 0);
}

TEST (TestRunnerThread, RunsOnlyTheTestsOfItsCategory)
{
    resetProbes();

    {
        ApplicationTests::TestRunnerThread thread ("zarn_shell_probe");
        thread.startThread();
        ASSERT_TRUE (thread.waitForThreadToExit (10000));
    }

    EXPECT_EQ (firstProbe.runs, 1);
    EXPECT_EQ (secondProbe.runs, 1);

    resetProbes();

    {
        ApplicationTests::TestRunnerThread thread ("no such category");
        thread.startThread();
        ASSERT_TRUE (thread.waitForThreadToExit (10000));
    }

    EXPECT_EQ (firstProbe.runs + secondProbe.runs, 0);
}

TEST (TestRunnerThread, DestroyingItFinishesTheCurrentTestAndSkipsTheRest)
{
    resetProbes();
    // Keeps the first probe busy for 300 ms, so the block below ends, and destroys the runner,
    // while that probe is still running.
    firstProbe.delayMilliseconds = 300;

    {
        ApplicationTests::TestRunnerThread thread ("zarn_shell_probe");
        thread.startThread();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([] { return firstProbe.started.load(); }));
    }

    // The count rises only after the sleep, so 1 shows that the destructor waited for the probe to
    // finish.
    EXPECT_EQ (firstProbe.runs, 1);
    EXPECT_EQ (secondProbe.runs, 0);
}
