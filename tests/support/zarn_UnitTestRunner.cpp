// Runs the programs' built-in juce::UnitTest self-tests and fails when any expectation fails.

#include <juce_gui_extra/juce_gui_extra.h>

#include <iostream>

namespace
{
// Sends the framework's progress and failure messages to standard output.
class ConsoleRunner final : public juce::UnitTestRunner
{
    void logMessage (const juce::String& message) override
    {
        // endl flushes after each message, so what was logged before a crash still shows.
        std::cout << message << std::endl;
    }
};
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    ConsoleRunner runner;
    // A failed expectation is then only counted instead of raising a debug assertion, and the run
    // goes on to the sums below.
    runner.setAssertOnFailure (false);

    // The first argument names the category to run.
    if (argc > 1)
        runner.runTestsInCategory (argv[1]);
    else
        runner.runAllTests();

    int passes = 0, failures = 0;

    for (int i = 0; i < runner.getNumResults(); ++i)
    {
        const auto* result = runner.getResult (i);
        passes += result->passes;
        failures += result->failures;
    }

    std::cout << runner.getNumResults() << " test groups ran" << std::endl;
    std::cout << passes << " passed, " << failures << " failed" << std::endl;
    return failures == 0 ? 0 : 1;
}
