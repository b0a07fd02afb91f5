/*
 * Runs GridValidator::isValid over rejected and accepted codes. The rejected samples are written
 * out in runTest, ordered by the stage that stops them; the accepted ones sit in a table. Both go
 * through one helper that compares the result with the expected one.
 */
namespace zarn::tests
{
class GridValidatorTest final : public juce::UnitTest
{
public:
    GridValidatorTest() : juce::UnitTest ("GRid Validator", "zarn_rin") {}

    void runTest() override
    {
        beginTest ("GRid Validator");

        expectValidation ({}, false, "Failed to reject empty string");
        // This sample and the next have the full 18 characters, so the prefix in the pattern
        // rejects them, not the length.
        expectValidation ("B10458Q00000000022", false, "Failed to reject grid with invalid Identifier Scheme prefix");
        expectValidation ("AI0458Q00000000022", false, "Failed to reject grid with invalid Identifier Scheme prefix");
        expectValidation ("A10458Q0000000002", false, "Failed to reject GRid with too few characters");
        expectValidation ("A10458Q000000000222", false, "Failed to reject GRid with too many characters");
        // From here on the shape is right and only the check character fails: the next sample ends
        // in "O" where the valid code ends in "M".
        expectValidation ("A10458Q0000000002F", false, "Failed to reject GRid with invalid check character");
        expectValidation ("A12425GABC1234002O", false, "Failed to reject GRid with invalid check character");
        expectValidation ("A1-0458Q-0000000015-T", false, "Failed to reject GRid with invalid check character");

        for (auto* grid : validGrids)
            expectValidation (grid, true, "Failed to accept valid GRid");
    }

private:
    void expectValidation (const juce::String& grid, bool expected, const juce::String& message)
    {
        // The code is appended to the message, so a failure inside the loop names its sample.
        expect (GridValidator::isValid (grid) == expected, message + " - " + grid);
    }

    // Each code appears without and with hyphens; both forms must give the same result.
    static constexpr const char* validGrids[] {
        "A12425GABC1234002M",
        "A1-2425G-ABC1234002-M",
        "A10458Q00000000022",
        "A1-0458Q-0000000002-2",
        "A10458Q0000000003Z",
        "A1-0458Q-0000000003-Z",
        "A10458Q000000000DF",
        "A1-0458Q-000000000D-F",
        "A10458Q000000000L0",
        "A1-0458Q-000000000L-0",
        "A10458Q0000000015R",
        "A1-0458Q-0000000015-R",
        "A10458Q000000000QQ",
        "A1-0458Q-000000000Q-Q",
        "A10458Q000000000RO",
        "A1-0458Q-000000000R-O",
        "A10458Q000000000TK",
        "A1-0458Q-000000000T-K",
    };
};

// Constructing the object registers the test with JUCE's list of unit tests, so it needs no other
// call.
static GridValidatorTest gridValidatorTest;
} // namespace zarn::tests
