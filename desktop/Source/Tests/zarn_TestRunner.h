#pragma once

#include <juce_core/juce_core.h>

namespace ApplicationTests
{
class TestRunnerThread;

/** The unit-test runner of the test thread: it logs nothing and stops between tests once its
    thread has been asked to stop. */
class TestRunner final : public juce::UnitTestRunner
{
public:
    explicit TestRunner (TestRunnerThread& threadToServe);

    void logMessage (const juce::String&) override {}
    bool shouldAbortTests() override;

private:
    TestRunnerThread& thread;

    JUCE_DECLARE_NON_COPYABLE (TestRunner)
};
} // namespace ApplicationTests
