/*
 * Pins the text conversions for dates and durations with tables of input and expected output. Both
 * directions of the duration conversion are checked alone and then chained. Input whose form is
 * not accepted gives an empty string, but the parts of an accepted form are not all checked for
 * being digits.
 */
#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

namespace
{
struct TextCase
{
    const char* input;
    const char* expected;
};

// Takes the conversion as a plain function pointer, so every function under test needs the same
// signature. The input doubles as the trace text, which names the failing row.
void checkTable (juce::String (*convert) (const juce::String&), std::initializer_list<TextCase> cases)
{
    for (auto& c : cases)
    {
        SCOPED_TRACE (c.input);
        EXPECT_EQ (convert (c.input), juce::String (c.expected));
    }
}
} // namespace

TEST (RinText, NormaliseDate)
{
    // The date must split at its hyphens into three parts with a four-character year. Shorter
    // parts are padded to two characters and longer ones kept, so "07T10:00:00" passes unchanged,
    // "x" becomes "0x" and an empty part becomes "00".
    checkTable (zarn::RinText::normaliseDate,
                { { "2021-3-7", "2021-03-07" },
                  { "2021-12-25", "2021-12-25" },
                  { "1990-1-5", "1990-01-05" },
                  { "21-3-7", "" },
                  { "2021-3", "" },
                  { "2021-3-7-1", "" },
                  { "", "" },
                  { "5/1/1990", "" },
                  { "2021-3-07T10:00:00", "2021-03-07T10:00:00" },
                  { "2021-x-y", "2021-0x-0y" },
                  { "2021--", "2021-00-00" } });
}

TEST (RinText, DurationToIso)
{
    // Exactly three parts are needed. Each is padded to at least two characters, so 123 hours stay
    // whole, and a fraction of a second is cut off, not rounded.
    checkTable (zarn::RinText::durationToIso,
                { { "1:2:3", "PT01H02M03S" },
                  { "01:02:03.75", "PT01H02M03S" },
                  { "3:5:7.25", "PT03H05M07S" },
                  { "4:05", "" },
                  { "1:02", "" },
                  { "", "" },
                  { "1:2:3:4", "" },
                  { "123:4:5", "PT123H04M05S" },
                  { "::", "PT00H00M00S" } });
}

TEST (RinText, DurationFromIso)
{
    // Eleven characters starting with PT are read by position, whatever the letters between. Other
    // lengths need their units in order, and absent ones become "00".
    checkTable (zarn::RinText::durationFromIso,
                { // the eleven-character form keeps its positional reading
                  { "PT01H02M03S", "01:02:03" },
                  { "PTabXcdYefZ", "ab:cd:ef" },
                  // the general form
                  { "PT3M45S", "00:03:45" },
                  { "PT1H2M3S", "01:02:03" },
                  { "PT100H00M00S", "100:00:00" },
                  { "PT123H04M05S", "123:04:05" },
                  { "PT125H0M0S", "125:00:00" },
                  { "PT0H4M5S", "00:04:05" },
                  { "PT20S", "00:00:20" },
                  { "PT1H30M", "01:30:00" },
                  { "PT2H3M4.7S", "02:03:04" },
                  // not a duration
                  { "", "" },
                  { "PT", "" },
                  { "P1D", "" },
                  { "PT1M2H", "" },
                  { "PT1.5M", "" },
                  { "PTH", "" },
                  { "PT1X", "" },
                  { "1H2M3S", "" },
                  { "PT1H2M3S ", "" } });
}

TEST (RinText, DurationSurvivesARoundTrip)
{
    for (auto* duration : { "1:2:3", "00:00:00", "99:59:59", "12:34:56.9" })
    {
        SCOPED_TRACE (duration);
        auto written = zarn::RinText::durationToIso (duration);
        // Works out the expected text without the code under test. "12:34:56.9" comes back as
        // "12:34:56", because the fraction is lost on the way out.
        auto parts = juce::StringArray::fromTokens (duration, ":", "");
        auto expected = parts[0].paddedLeft ('0', 2) + ":" + parts[1].paddedLeft ('0', 2) + ":"
            + parts[2].upToFirstOccurrenceOf (".", false, false).paddedLeft ('0', 2);
        EXPECT_EQ (zarn::RinText::durationFromIso (written), expected);
    }
}
