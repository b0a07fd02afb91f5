#include <zarn_data_structures/zarn_data_structures.h>

#include <gtest/gtest.h>

TEST (Utf8Text, ValidTextIsKeptAndBrokenSequencesAreReplaced)
{
    const juce::String replacement (juce::CharPointer_UTF8 ("\xef\xbf\xbd"));

    const struct { std::string bytes; juce::String expected; } cases[] = {
        { "plain", "plain" },
        { "caf\xc3\xa9 \xf0\x9f\x8e\xb5", juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9 \xf0\x9f\x8e\xb5")) },
        { "ab\xf0", "ab" + replacement },                        // truncated at the end
        { std::string ("\\\xff", 2), "\\" + replacement },
        { "a\xc3(b", "a" + replacement + "(b" },                  // lead byte without continuation
        { "\x80x\xc0\xaf", replacement + "x" + replacement + replacement },
        { std::string ("a\0b", 3), "ab" },
        { "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bytes);
        const auto text = zarn::Utf8Text::fromBytes (c.bytes.data(), c.bytes.size());
        EXPECT_EQ (text, c.expected);
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), (int) text.getNumBytesAsUTF8()));
    }
}
