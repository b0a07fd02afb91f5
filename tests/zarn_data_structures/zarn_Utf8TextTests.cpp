/*
 * Checks that raw bytes become valid text whatever they hold: good UTF-8 is kept, broken bytes
 * turn into the replacement character, and NUL bytes are dropped.
 */
#include <zarn_data_structures/zarn_data_structures.h>

#include <gtest/gtest.h>

TEST (Utf8Text, ValidTextIsKeptAndBrokenSequencesAreReplaced)
{
    const juce::String replacement (juce::CharPointer_UTF8 ("\xef\xbf\xbd"));

    // Forms that UTF-8 rules out cost one replacement per byte: the three bytes of an encoded
    // surrogate give three. After a lone lead byte the next character survives, so the bracket in
    // "a\xc3(b" stays. U+D7FF and U+10FFFF, the last values before the forbidden ranges, are kept.
    const struct
    {
        // A std::string carries its length, so a row can hold a NUL byte in the middle.
        std::string bytes;
        juce::String expected;
    } cases[] = {
        { "plain", "plain" },
        { "caf\xc3\xa9 \xf0\x9f\x8e\xb5", juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9 \xf0\x9f\x8e\xb5")) },
        { "ab\xf0", "ab" + replacement }, // truncated at the end
        { std::string ("\\\xff", 2), "\\" + replacement },
        { "a\xc3(b", "a" + replacement + "(b" }, // lead byte without continuation
        { "\x80x\xc0\xaf", replacement + "x" + replacement + replacement },
        { std::string ("a\0b", 3), "ab" },
        // forms UTF-8 does not have: an encoded surrogate, overlong forms, past U+10FFFF
        { "s\xed\xb3\xb3", "s" + replacement + replacement + replacement },
        { "\xed\xa0\x80", replacement + replacement + replacement },
        { "\xe0\x80\xaf", replacement + replacement + replacement },
        { "\xf0\x80\x80\xaf", replacement + replacement + replacement + replacement },
        { "\xf4\x90\x80\x80", replacement + replacement + replacement + replacement },
        { "\xed\x9f\xbf\xf4\x8f\xbf\xbf", juce::String (juce::CharPointer_UTF8 ("\xed\x9f\xbf\xf4\x8f\xbf\xbf")) },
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
