// Numbers in outside text are read without the integer overflows of JUCE's number readers.

#include <zarn_data_structures/zarn_data_structures.h>

#include <gtest/gtest.h>

#include <cmath>

TEST (NumberText, ReadsTheLeadingDecimalNumberAsJuceDoesWithoutOverflowing)
{
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        { "", 0.0 },
        { "abc", 0.0 },
        { "2.5kg", 2.5 },
        { "  -12", -12.0 },
        { "+7", 7.0 },
        { ".5", 0.5 },
        { "1e3", 1000.0 },
        { "0x10", 0.0 },
        { "- 4", 0.0 },
        { "50%", 50.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        // Reading stops at the first character that can't continue the number: "2.5kg" gives 2.5,
        // "0x10" stops at the x and gives 0, and the space after the sign in "- 4" leaves no
        // number.
        EXPECT_EQ (zarn::NumberText::toDouble (c.text), c.expected);
        EXPECT_EQ (zarn::NumberText::toDouble (c.text), juce::String (c.text).getDoubleValue());
    }

    // Unlike JUCE, no infinity from a word: JSON can't carry one.
    EXPECT_EQ (zarn::NumberText::toDouble ("inf"), 0.0);
    EXPECT_EQ (zarn::NumberText::toDouble ("nan"), 0.0);

    // Exponents JUCE would overflow on.
    EXPECT_EQ (zarn::NumberText::toDouble ("1e6000000006"), HUGE_VAL);
    // Too large an exponent ends at infinity with the number's sign, too small a one at zero.
    EXPECT_EQ (zarn::NumberText::toDouble ("-1e6000000006"), -HUGE_VAL);
    EXPECT_EQ (zarn::NumberText::toDouble ("1e-6000000006"), 0.0);
}

TEST (JsonText, NumbersJucesParserWouldOverflowOnAreRefused)
{
    // The number of digits decides, not the value. Eighteen digits pass and nineteen don't,
    // although both fit 64 bits. The four exponent digits of "1e+0010" pass, while the five of
    // "2E-00006" are refused, leading zeros included.
    const struct
    {
        const char* json;
        bool accepted;
    } cases[] = {
        { R"({"a": 123456789012345678})", true },
        { R"({"a": 1234567890123456789})", false },
        { R"({"a": 1.5e308, "b": 2E-300, "c": 1e+0010})", true },
        { R"({"a": 1e60000})", false },
        { R"({"a": 000e6000000006})", false },
        { R"({"a": 2E-00006})", false },
        { R"({"a": "1e6000000006 and 12345678901234567890 inside a text"})", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        juce::var value;
        EXPECT_EQ (zarn::JsonText::parse (c.json, value).wasOk(), c.accepted);
    }
}
