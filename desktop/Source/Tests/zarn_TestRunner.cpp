/*
 * Ties the JUCE runner's abort check to the thread's exit flag; failures also assert in debug
 * builds.
 */
#include "zarn_TestRunner.h"

#include "zarn_TestRunnerThread.h"

namespace ApplicationTests
{
TestRunner::TestRunner (TestRunnerThread& threadToServe) : thread (threadToServe)
{
    setAssertOnFailure (true);
    setPassesAreLogged (false);
}

bool TestRunner::shouldAbortTests()
{
    return thread.threadShouldExit();
}
} // namespace ApplicationTests
