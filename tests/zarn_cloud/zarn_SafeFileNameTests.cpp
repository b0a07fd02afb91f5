#include <gtest/gtest.h>

#include <zarn_cloud/zarn_cloud.h>

using zarn::SafeFileName;

TEST (SafeFileName, NamesFromOutsideBecomeVisibleBoundedFileNames)
{
    struct Case
    {
        const char* name;
        const char* expected;
    };

    const Case cases[] = {
        { "Ada - Song.rin", "Ada - Song.rin" },
        { "\xe2\x80\xaetxt.exe.rin", "txt.exe.rin" },                 // right-to-left override
        { "a\x01" "b\tc\nd\x7f" "e.rin", "abcde.rin" },               // control characters
        { "zero\xe2\x80\x8bwidth\xe2\x81\xa6.rin", "zerowidth.rin" },  // zero-width space, isolate
        { "..hidden.rin", "hidden.rin" },
        { "../../etc/passwd", "etcpasswd" },
        { " . trailing. . ", "trailing" },
        { "caf\xc3\xa9 \xe4\xb8\xad.rin", "caf\xc3\xa9 \xe4\xb8\xad.rin" },
        { "\xe2\x80\xae", "" },
        { "...", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (SafeFileName::make (juce::String::fromUTF8 (c.name)), juce::String::fromUTF8 (c.expected));
    }

    // Longer than the system allows, in bytes: cut on a character boundary, the extension kept.
    for (const auto* unit : { "a", "\xe4\xb8\xad", "\xf0\x9f\x8e\xb8" })
    {
        SCOPED_TRACE (unit);
        const auto made = SafeFileName::make (juce::String::repeatedString (juce::String::fromUTF8 (unit), 400) + ".rin");
        EXPECT_LE ((int) made.getNumBytesAsUTF8(), SafeFileName::maxBytes);
        EXPECT_TRUE (made.endsWith (".rin"));
        EXPECT_TRUE (made.startsWith (juce::String::fromUTF8 (unit)));
        EXPECT_EQ (made, juce::String::fromUTF8 (made.toRawUTF8())); // valid UTF-8 throughout
    }
}
