/*
 * Checks how names from outside become file names and how such names are joined to a folder.
 * SafeFileName::make repairs a name by leaving characters out and cutting its length, and may end
 * up with nothing. SafeFileName::childOf repairs nothing: it takes a name that is already in good
 * form and answers others with an empty juce::File. Callers therefore make the name first, and
 * have to expect an empty result from both steps.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using zarn::SafeFileName;

TEST (SafeFileName, NamesFromOutsideBecomeVisibleBoundedFileNames)
{
    struct Case
    {
        const char* name;
        const char* expected;
    };

    // Characters are left out, not replaced: "../../etc/passwd" loses its slashes, then the
    // leading dots, and becomes "etcpasswd". Dots, spaces and tildes go together at the start, but
    // a tilde at the end stays. Some literals are split because a hex escape would otherwise
    // swallow a following letter such as b or c.
    const Case cases[] = {
        { "Ada - Song.rin", "Ada - Song.rin" },
        { "\xe2\x80\xaetxt.exe.rin", "txt.exe.rin" }, // right-to-left override
        { "a\x01"
          "b\tc\nd\x7f"
          "e.rin",
          "abcde.rin" }, // control characters
        { "zero\xe2\x80\x8bwidth\xe2\x81\xa6.rin", "zerowidth.rin" }, // zero-width space, isolate
        { "..hidden.rin", "hidden.rin" },
        { "../../etc/passwd", "etcpasswd" },
        { " . trailing. . ", "trailing" },
        { "caf\xc3\xa9 \xe4\xb8\xad.rin", "caf\xc3\xa9 \xe4\xb8\xad.rin" },
        { "\xe2\x80\xae", "" },
        { "...", "" },
        { "~", "" }, // JUCE's home folder
        { "~evil.zip", "evil.zip" },
        { "~/x", "x" },
        { " .~ ~name", "name" },
        { "back~up~", "back~up~" },
        { "line\xe2\x80\xa8para\xe2\x80\xa9graph.pdf.", "lineparagraph.pdf" },
        // Default-ignorable characters: tags (here spelling "pdf"), the combining grapheme
        // joiner, Hangul fillers, a musical format character, variation selectors.
        { "report\xf3\xa0\x80\x81\xf3\xa0\x81\xb0\xf3\xa0\x81\xa4\xf3\xa0\x81\xa6.pdf", "report.pdf" },
        { "a\xcd\x8f"
          "b\xe1\x85\x9f"
          "c\xe3\x85\xa4"
          "d\xf0\x9d\x85\xb3"
          "e\xef\xb8\x8f"
          "f\xf3\xa0\x84\x80"
          "g\xe1\xa0\x8b.rin",
          "abcdefg.rin" },
        // Spaces of every kind go at the ends and stay inside.
        { "report.pdf\xc2\xa0", "report.pdf" },
        { "report.pdf\xe3\x80\x80", "report.pdf" },
        { "\xe2\x80\x83\xe2\x80\xaf.hidden\xc2\xa0.\xe3\x80\x80", "hidden" },
        { "no\xc2\xa0"
          "break\xe3\x80\x80wide.rin",
          "no\xc2\xa0"
          "break\xe3\x80\x80wide.rin" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Both sides go through fromUTF8, since juce::String's plain constructor expects ASCII.
        EXPECT_EQ (SafeFileName::make (juce::String::fromUTF8 (c.name)), juce::String::fromUTF8 (c.expected));
    }

    // Longer than the system allows, in bytes: cut on a character boundary, the extension kept.
    for (const auto* unit : { "a", "\xe4\xb8\xad", "\xf0\x9f\x8e\xb8" })
    {
        SCOPED_TRACE (unit);
        // The units take 1, 3 and 4 bytes in UTF-8, so the names come to 404, 1204 and 1604 bytes
        // and the cut meets characters of different widths.
        const auto made = SafeFileName::make (juce::String::repeatedString (juce::String::fromUTF8 (unit), 400) + ".rin");
        EXPECT_LE ((int) made.getNumBytesAsUTF8(), SafeFileName::maxBytes);
        EXPECT_TRUE (made.endsWith (".rin"));
        EXPECT_TRUE (made.startsWith (juce::String::fromUTF8 (unit)));
        // A cut inside a character would leave a broken sequence that doesn't survive this round
        // trip.
        EXPECT_EQ (made, juce::String::fromUTF8 (made.toRawUTF8())); // valid UTF-8 throughout
    }
}

TEST (SafeFileName, ChildOfTakesOnlyMadeNamesAndStaysInTheFolder)
{
    zarn::test::TemporaryFolder temporary;
    const auto folder = temporary.getFolder();

    for (const auto* name : { "report.pdf", "report (12).pdf", "back~up~", "caf\xc3\xa9.rin" })
    {
        SCOPED_TRACE (name);
        const auto file = SafeFileName::childOf (folder, juce::String::fromUTF8 (name));
        // Parent and name are both compared, so the file must lie directly in the folder under
        // exactly the name given.
        EXPECT_EQ (file.getParentDirectory(), folder);
        EXPECT_EQ (file.getFileName(), juce::String::fromUTF8 (name));
    }

    // Folder steps, separators of both kinds, a leading dot or tilde, dots or spaces at the end,
    // and invisible characters are each enough for a refusal.
    for (const auto* name : { "", ".", "..", "~", "~root", "~/x", "a/b", "../x", ".hidden", "a\\b", "x.", "\xe2\x80\xaex", "a\nb", "x\xc2\xa0", "x\xf3\xa0\x80\x81" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (SafeFileName::childOf (folder, juce::String::fromUTF8 (name)), juce::File());
    }

    // Without a folder there is no file either, rather than a path relative to some current
    // directory.
    EXPECT_EQ (SafeFileName::childOf ({}, "x"), juce::File());
    // Every character here is harmless, so the length of 256 bytes alone causes the refusal.
    EXPECT_EQ (SafeFileName::childOf (folder, juce::String::repeatedString ("a", 256)), juce::File());

    // A made name, and its numbered forms, are always taken.
    const auto made = SafeFileName::make (juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x8e\xb8"), 100) + ".pdf");
    EXPECT_NE (SafeFileName::childOf (folder, made), juce::File());
    // The number adds seven bytes to a name that make has already cut, so make has to stay at
    // least that far below the length childOf accepts.
    EXPECT_NE (SafeFileName::childOf (folder, made.replace (".pdf", " (9999).pdf")), juce::File());
}
