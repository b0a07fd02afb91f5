/*
 * Checks the validators for GRid, ISWC and ISRC codes through tables of accepted and rejected
 * texts, and by trying every possible check character on random GRid bodies. The arithmetic checks
 * are tested apart from the full validation, which also looks at pattern, letter case and
 * separators. Log output is captured where it matters, because an ISRC with an unknown country may
 * report it. The last test runs the module's built-in JUCE unit tests and verifies their totals.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

using zarn::GridValidator;
using zarn::IsrcValidator;
using zarn::IswcValidator;

namespace
{
const juce::String checkAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The base class sends its progress messages to the JUCE logger. Dropping them keeps the captured
// log empty unless a validator itself writes to it.
class QuietRunner final : public juce::UnitTestRunner
{
    void logMessage (const juce::String&) override {}
};
} // namespace

TEST (GridValidator, EveryBodyHasExactlyOneCheckCharacter)
{
    // A fixed seed gives the same bodies in every run, so a failure can be repeated.
    juce::Random random (20240611);

    auto randomCharacters = [&random] (int count) {
        juce::String text;

        for (int i = 0; i < count; ++i)
            text << checkAlphabet[random.nextInt (checkAlphabet.length())];

        return text;
    };

    for (int trial = 0; trial < 500; ++trial)
    {
        const auto body = randomCharacters (17);
        // The arithmetic accepts any 17 characters, but full validation needs the "A1" prefix: 2 +
        // 15 characters, plus the check character, make 18.
        const auto gridBody = "A1" + randomCharacters (15);
        SCOPED_TRACE (body + " / " + gridBody);

        juce::String checks, gridChecks;

        for (auto c : checkAlphabet)
        {
            const auto character = juce::String::charToString (c);

            if (GridValidator::hasValidCheckCharacter (body + character))
                checks << character;

            if (GridValidator::isValid (gridBody + character))
                gridChecks << character;
        }

        // These must stop the test on failure, since the lower-case check below needs gridChecks
        // to be exactly one character.
        ASSERT_EQ (checks.length(), 1);
        ASSERT_EQ (gridChecks.length(), 1);

        // Letters after "A1" count as their capitals.
        EXPECT_TRUE (GridValidator::isValid ("A1" + (gridBody.substring (2) + gridChecks).toLowerCase()));
    }
}

TEST (GridValidator, CheckArithmeticAndPattern)
{
    // This function judges only the arithmetic. It ignores letter case and rejects an empty text.
    EXPECT_TRUE (GridValidator::hasValidCheckCharacter ("A12425GABC1234002M"));
    EXPECT_TRUE (GridValidator::hasValidCheckCharacter ("a12425gabc1234002m"));
    EXPECT_FALSE (GridValidator::hasValidCheckCharacter ("A12425GABC1234002O"));
    EXPECT_TRUE (GridValidator::hasValidCheckCharacter ("A10458Q00000000022"));
    EXPECT_FALSE (GridValidator::hasValidCheckCharacter ("A10458Q0000000002F"));
    EXPECT_FALSE (GridValidator::hasValidCheckCharacter ({}));

    // Full validation removes hyphens but not blanks, then needs 18 characters in the right
    // pattern. The en dash literal is split in two because a hex escape would otherwise swallow
    // the digits 2425 that follow it.
    const std::pair<const char*, bool> cases[] {
        { "A1-2425G-ABC1234002-M", true },
        { "A1-2425g-abc1234002-m", true },
        { "a12425gabc1234002m", false }, // the leading "A" must be a capital
        { "A1 2425G ABC1234002 M", false },
        { "A1\xe2\x80\x93"
          "2425GABC1234002M",
          false }, // an en dash is no separator
        { "A12425GABC1234002\xc3\x9c", false },
        { "B10458Q00000000022", false },
        { "AI0458Q00000000022", false },
        { "A10458Q0000000002", false },
        { "A10458Q000000000222", false },
        { "", false },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (GridValidator::isValid (juce::CharPointer_UTF8 (text)), expected) << text;
}

TEST (IswcValidator, CheckDigitAndSeparators)
{
    // The sum of 1, each of the nine digits times its position, and the check digit must be a
    // multiple of 10. For T0000000010 that is 1 + 1 x 9 + 0 = 10. For T0702826821 it is 1 + 198 +
    // 1 = 200.
    EXPECT_TRUE (IswcValidator::hasValidCheckDigit ("T0000000010"));
    EXPECT_TRUE (IswcValidator::hasValidCheckDigit ("T0702826821"));
    EXPECT_FALSE (IswcValidator::hasValidCheckDigit ("T0616927803"));
    EXPECT_FALSE (IswcValidator::hasValidCheckDigit ("T1018403630"));

    // Hyphens and dots are removed wherever they stand, even in an unusual mix. Blanks are not,
    // the "T" must be a capital, and exactly ten digits must follow it.
    const std::pair<const char*, bool> cases[] {
        { "T-061.692.780-0", true },
        { "T0616927800", true },
        { "T.061-692-780.0", true },
        { "T-061.692.780-1", false },
        { "t0616927800", false },
        { "T 061 692 780 0", false },
        { "7061692780", false },
        { "T061692780", false },
        { "T06169278003", false },
        { "", false },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (IswcValidator::isValid (text), expected) << text;
}

TEST (IsrcValidator, CountryPartAndRegistrantCase)
{
    // ZZ, CP, DG, QM and QZ are accepted as prefixes along with US and GB. The case ending in an
    // accented letter has the right length of 12, so it fails only because the last character is
    // not a digit.
    const std::pair<const char*, bool> cases[] {
        { "USRC17607839", true },
        { "US-RC1-76-07839", true },
        { "usrc17607839", false }, // lower-case country part
        { "USrc17607839", true }, // lower-case registrant
        { "US RC1 76 07839", false }, // blanks are not removed
        { "QZ-F8D-20-00037", true },
        { "qz-F8D-20-00037", false },
        { "ZZRC17607839", true },
        { "CPRC17607839", true },
        { "DGRC17607839", true },
        { "QMRC17607839", true },
        { "GBRC17607839", true },
        { "USRC1760783\xc3\xa9", false },
        { "", false },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (IsrcValidator::isValid (juce::CharPointer_UTF8 (text), false), expected) << text;
}

TEST (IsrcValidator, OnlyAnUnknownCountryIsLoggedAndOnlyWhenAsked)
{
    const juce::String message = "Country::getCountryForCode - No country found for code: ";

    {
        // Both codes have the right shape and fail only on the country, so each logs one line. The
        // hyphens in the second do not disturb the lookup.
        zarn::test::ScopedLogCapture log;
        EXPECT_FALSE (IsrcValidator::isValid ("ZGRC17607839", true));
        EXPECT_FALSE (IsrcValidator::isValid ("JJ-RC1-76-07839", true));
        EXPECT_EQ (log.lines(), juce::StringArray (message + "ZG", message + "JJ"));
    }
    {
        // Nothing may be logged here: the first call does not ask for it, "12" and "Z2" are not
        // two letters, and the last two codes have a known country.
        zarn::test::ScopedLogCapture log;
        EXPECT_FALSE (IsrcValidator::isValid ("ZGRC17607839", false));
        EXPECT_FALSE (IsrcValidator::isValid ("12RC17607839", true));
        EXPECT_FALSE (IsrcValidator::isValid ("Z2RC17607839", true));
        EXPECT_FALSE (IsrcValidator::isValid ("USRC1760783", true));
        EXPECT_TRUE (IsrcValidator::isValid ("USRC17607839", true));
        EXPECT_TRUE (log.lines().isEmpty());
    }
}

TEST (IdentifierValidatorSelfTests, AllNinetyExpectationsPassWithoutLogging)
{
    zarn::test::ScopedLogCapture log;
    QuietRunner runner;
    // A failed expectation is then only counted, without triggering a debug assertion.
    runner.setAssertOnFailure (false);
    runner.runTestsInCategory ("zarn_rin");

    juce::StringArray names;
    int passes = 0, failures = 0;

    for (int i = 0; i < runner.getNumResults(); ++i)
    {
        const auto* result = runner.getResult (i);

        // The category may hold other unit tests, so only the results of the three validators are
        // counted.
        if (! juce::StringArray ({ "GRid Validator", "ISRC Validator", "ISWC Validator" }).contains (result->unitTestName))
            continue;

        names.add (result->unitTestName);
        passes += result->passes;
        failures += result->failures;
        EXPECT_TRUE (result->messages.isEmpty()) << result->messages.joinIntoString ("\n");
    }

    // JUCE records one result for each beginTest() block, so this also fixes the order and a
    // single block per validator. Adding an expectation to one of them means updating the total
    // below.
    EXPECT_EQ (names, juce::StringArray ("GRid Validator", "ISRC Validator", "ISWC Validator"));
    EXPECT_EQ (passes, 90);
    EXPECT_EQ (failures, 0);
    EXPECT_TRUE (log.lines().isEmpty()) << log.lines().joinIntoString ("\n");
}
