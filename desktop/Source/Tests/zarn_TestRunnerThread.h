#pragma once

#include <juce_core/juce_core.h>

namespace ApplicationTests
{
/**
    Runs the program's built-in juce::UnitTest self-tests on a thread of their own, named
    "Unit Tests", while the program goes on. Nothing is reported: the results are dropped.

    Destroying the thread asks it to stop and waits without a time limit: the test under way
    finishes, the remaining ones are skipped.
*/
class TestRunnerThread final : public juce::Thread
{
public:
    /** The category passed by the application: every registered test. */
    static constexpr const char* allTests = "All Tests";

    /** A thread for the tests of the category; "All Tests" (exactly) means every test. */
    explicit TestRunnerThread (const juce::String& category);
    ~TestRunnerThread() override;

    /** Starts the thread when the command line holds "--enable-tests" and no test thread has
        been started in this process before; returns whether it started it. */
    bool startIfRequested (const juce::String& commandLine);

    const juce::String& getCategory() const noexcept { return category; }

    void run() override;

private:
    juce::String category;

    JUCE_DECLARE_NON_COPYABLE (TestRunnerThread)
};
} // namespace ApplicationTests
