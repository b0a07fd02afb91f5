/*
 * Runs the chosen tests inside run(), through a runner that polls this thread's exit flag. One
 * flag, shared by all instances, limits the process to a single start through startIfRequested().
 */
#include "zarn_TestRunnerThread.h"

#include "zarn_TestRunner.h"

#include <atomic>

namespace ApplicationTests
{
namespace
{
std::atomic<bool> testThreadStarted { false };
}

TestRunnerThread::TestRunnerThread (const juce::String& categoryToRun)
    : juce::Thread ("Unit Tests"), category (categoryToRun)
{
}

TestRunnerThread::~TestRunnerThread()
{
    stopThread (-1);
}

bool TestRunnerThread::startIfRequested (const juce::String& commandLine)
{
    // The switch is tested first, so a call without it leaves the flag unset.
    if (! commandLine.contains ("--enable-tests") || testThreadStarted.exchange (true))
        return false;

    startThread();
    return true;
}

void TestRunnerThread::run()
{
    if (threadShouldExit())
        return;

    TestRunner runner (*this);

    if (category == allTests)
        runner.runTests (juce::UnitTest::getAllTests());
    else
        runner.runTests (juce::UnitTest::getTestsInCategory (category));
}
} // namespace ApplicationTests
