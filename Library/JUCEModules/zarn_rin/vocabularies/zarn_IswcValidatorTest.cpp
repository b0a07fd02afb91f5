/*
 * Runs IswcValidator::isValid over rejected samples written out in runTest and accepted ones from
 * a table. One helper compares each result with the expected one and adds the code to the message.
 */
namespace zarn::tests
{
class IswcValidatorTest final : public juce::UnitTest
{
public:
    IswcValidatorTest() : juce::UnitTest ("ISWC Validator", "zarn_rin") {}

    void runTest() override
    {
        beginTest ("ISWC Validator");

        expectValidation ({}, false, "Failed to reject emtpy string");
        expectValidation ("7061692780", false, "Failed to reject ISWC with invalid prefix character");
        expectValidation ("D061692780", false, "Failed to reject ISWC with invalid prefix character");
        expectValidation ("T061692780", false, "Failed to reject ISWC with too few characters");
        expectValidation ("T06169278003", false, "Failed to reject ISWC with too many characters");
        // The last four samples have the right shape and fail on the check digit alone. Here the
        // sum before the check digit is 210, so the digit must be 0, not 3.
        expectValidation ("T0616927803", false, "Failed to reject ISWC with invalid check character");
        expectValidation ("T-061.692.780-1", false, "Failed to reject ISWC with invalid check character");
        expectValidation ("T1018403630", false, "Failed to reject ISWC with invalid check character");
        // The sum is 128, so the check digit must be 10 - 8 = 2; the table below holds the same
        // code with that digit.
        expectValidation ("T-919.013.062-0", false, "Failed to reject ISWC with invalid check character");

        for (auto* iswc : validIswcs)
            expectValidation (iswc, true, "Failed to accept valid ISWC");
    }

private:
    void expectValidation (const juce::String& iswc, bool expected, const juce::String& message)
    {
        expect (IswcValidator::isValid (iswc) == expected, message + " - " + iswc);
    }

    // Each code appears plain and with separators. "T0000000010" is the smallest sum: 1 for the
    // prefix plus 9 * 1 makes 10, hence check digit 0.
    static constexpr const char* validIswcs[] {
        "T0000000010",
        "T-000.000.001-0",
        "T0616927800",
        "T-061.692.780-0",
        "T0702826821",
        "T-070.282.682-1",
        "T9203443929",
        "T-920.344.392-9",
        "T1018403659",
        "T-101.840.365-9",
        "T1018403637",
        "T-101.840.363-7",
        "T9270704524",
        "T-927.070.452-4",
        "T9190130622",
        "T-919.013.062-2",
    };
};

// Constructing the object registers the test with JUCE's list of unit tests.
static IswcValidatorTest iswcValidatorTest;
} // namespace zarn::tests
