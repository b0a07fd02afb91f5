/*
 * Pins how text is made fit for a log line: control characters and line separators turn into
 * blanks, and text beyond a given length is cut.
 */
#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

TEST (RinLogText, ControlCharactersAndLineSeparatorsBecomeBlanks)
{
    struct Case
    {
        const char* name;
        juce::String input;
        juce::String expected;
    };

    const auto text = [] (std::initializer_list<juce::juce_wchar> characters) {
        juce::String s;

        for (auto c : characters)
            s << juce::String::charToString (c);

        return s;
    };

    // Each replaced character gives one blank of its own and runs are not merged, so a carriage
    // return with a line feed leaves two.
    const Case cases[] = {
        { "plain", "GB", "GB" },
        { "line breaks and tab", "A\r\nB\tC", "A  B C" },
        { "NUL-free C0 and DEL", text ({ 'A', 0x01, 0x1f, 0x7f, 'B' }), "A   B" },
        { "C1, NEL among them", text ({ 'A', 0x80, 0x85, 0x9f, 'B' }), "A   B" },
        { "line and paragraph separators", text ({ 'A', 0x2028, 0x2029, 'B' }), "A  B" },
        { "printable characters beyond ASCII stay", text ({ 0xa0, 0xe9, 0x7e }), text ({ 0xa0, 0xe9, 0x7e }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (zarn::sanitiseForLog (c.input), c.expected);
    }

    // The limit counts the kept characters only, so the result with its dots is seven long. A text
    // of exactly four stays unmarked.
    EXPECT_EQ (zarn::sanitiseForLog ("ABCDEF", 4), "ABCD...");
    EXPECT_EQ (zarn::sanitiseForLog ("ABCD", 4), "ABCD");
}
