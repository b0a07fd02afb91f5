/*
 * Runs IsrcValidator::isValid over samples that stop at its successive stages: length, pattern,
 * then prefix or country. The rejected samples are written out in runTest and the accepted ones
 * come from a table, all through one helper. The helper also passes on the logging flag, which
 * matters only for codes that get as far as the country lookup.
 */
namespace zarn::tests
{
class IsrcValidatorTest final : public juce::UnitTest
{
public:
    IsrcValidatorTest() : juce::UnitTest ("ISRC Validator", "zarn_rin") {}

    void runTest() override
    {
        beginTest ("ISRC Validator");

        expectValidation ({}, false, "Failed to reject empty string", true);
        // Without hyphens these four samples have 11 or 13 characters, so the length test stops
        // them before their digit prefix is looked at.
        expectValidation ("12RC1760783", false, "Failed to reject ISRC with too few characters", true);
        expectValidation ("12-RC1-76-0783", false, "Failed to reject ISRC with too few characters", true);
        expectValidation ("12RC176078329", false, "Failed to reject ISRC with too many characters", true);
        expectValidation ("12-RC1-76-078329", false, "Failed to reject ISRC with too many characters", true);
        // These four have 12 characters, but the pattern wants two letters first, and "12" and
        // "Z2" are not.
        expectValidation ("12RC17607839", false, "Failed to reject ISRC with invalid country code format", true);
        expectValidation ("12-RC1-76-07839", false, "Failed to reject ISRC with invalid country code format", true);
        expectValidation ("Z2RC17607839", false, "Failed to reject ISRC with invalid country code format", true);
        expectValidation ("Z2-RC1-76-07839", false, "Failed to reject ISRC with invalid country code format", true);
        // "ZG" and "JJ" fit the pattern and are no special prefix, so these samples reach the
        // country lookup. The flag is false to keep the expected misses out of the log.
        expectValidation ("ZG-RC1-76-07839", false, "Failed to reject invalid country code", false);
        expectValidation ("ZGRC17607839", false, "Failed to reject invalid country code", false);
        expectValidation ("JJ-RC1-76-07839", false, "Failed to reject invalid country code", false);
        expectValidation ("JJRC17607839", false, "Failed to reject invalid country code", false);
        // From here on the country is "US" and the length is right; a letter among the last seven
        // characters, which must be digits, makes the pattern fail.
        expectValidation ("USRC1D607839", false, "Failed to reject ISRC with invalid reference year format", true);
        expectValidation ("US-RC1-D6-07839", false, "Failed to reject ISRC with invalid reference year format", true);
        expectValidation ("USRC14F07839", false, "Failed to reject ISRC with invalid reference year format", true);
        expectValidation ("US-RC1-4F-07839", false, "Failed to reject ISRC with invalid reference year format", true);
        expectValidation ("USRC176078D9", false, "Failed to reject ISRC with invalid resource ID format", true);
        expectValidation ("US-RC1-76-078D9", false, "Failed to reject ISRC with invalid resource ID format", true);
        expectValidation ("USRC17607X89", false, "Failed to reject ISRC with invalid resource ID format", true);
        expectValidation ("US-RC1-76-07X89", false, "Failed to reject ISRC with invalid resource ID format", true);

        for (auto* isrc : validIsrcs)
            expectValidation (isrc, true, "Failed to accept valid ISRC", true);
    }

private:
    void expectValidation (const juce::String& isrc, bool expected, const juce::String& message, bool logMissingCountry)
    {
        expect (IsrcValidator::isValid (isrc, logMissingCountry) == expected, message + " - " + isrc);
    }

    // Each code appears without and with hyphens. The "US" and "DE" codes pass through the country
    // table, while the "QZ" codes are accepted by their prefix before any lookup.
    static constexpr const char* validIsrcs[] {
        "USRC17607839",
        "US-RC1-76-07839",
        "USSM16500018",
        "US-SM1-65-00018",
        "USSM16400813",
        "US-SM1-64-00813",
        "USSM11304995",
        "US-SM1-13-04995",
        "DEU671401379",
        "DE-U67-14-01379",
        "QZF8D2000037",
        "QZ-F8D-20-00037",
        "QZF8D1900089",
        "QZ-F8D-19-00089",
        "QZF8D1900079",
        "QZ-F8D-19-00079",
        "QZF8D1900007",
        "QZ-F8D-19-00007",
    };
};

// Constructing the object registers the test with JUCE's list of unit tests.
static IsrcValidatorTest isrcValidatorTest;
} // namespace zarn::tests
