/*
 * Covers the two halves of SafeFileName: make turns any text into a usable name, and childOf joins
 * a name to a folder but refuses one that isn't in that form already. Names therefore go through
 * make first and then to childOf. The tests also tie their length limits together, so that a made
 * name still fits once a number is added.
 */
#include "zarn_TestSupport.h"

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

    // Separators vanish first and leading dots, spaces and tildes go as a group, so
    // "../../etc/passwd" becomes "etcpasswd". A tilde further on stays. Nothing may be left at
    // all, so callers have to expect an empty name.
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
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (SafeFileName::make (juce::String::fromUTF8 (c.name)), juce::String::fromUTF8 (c.expected));
    }

    // Longer than the system allows, in bytes: cut on a character boundary, the extension kept.
    for (const auto* unit : { "a", "\xe4\xb8\xad", "\xf0\x9f\x8e\xb8" })
    {
        // The units take one, three and four bytes, so the 400 repeats far exceed the limit and
        // the cut can fall inside a character.
        SCOPED_TRACE (unit);
        const auto made = SafeFileName::make (juce::String::repeatedString (juce::String::fromUTF8 (unit), 400) + ".rin");
        EXPECT_LE ((int) made.getNumBytesAsUTF8(), SafeFileName::maxBytes);
        EXPECT_TRUE (made.endsWith (".rin"));
        EXPECT_TRUE (made.startsWith (juce::String::fromUTF8 (unit)));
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
        EXPECT_EQ (file.getParentDirectory(), folder);
        EXPECT_EQ (file.getFileName(), juce::String::fromUTF8 (name));
    }

    // These are refused, not repaired: make would turn "x." into "x", but childOf answers with an
    // empty File.
    for (const auto* name : { "", ".", "..", "~", "~root", "~/x", "a/b", "../x", ".hidden", "a\\b", "x.", "\xe2\x80\xaex", "a\nb" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (SafeFileName::childOf (folder, juce::String::fromUTF8 (name)), juce::File());
    }

    EXPECT_EQ (SafeFileName::childOf ({}, "x"), juce::File());
    EXPECT_EQ (SafeFileName::childOf (folder, juce::String::repeatedString ("a", 256)), juce::File());

    // A made name, and its numbered forms, are always taken.
    const auto made = SafeFileName::make (juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x8e\xb8"), 100) + ".pdf");
    EXPECT_NE (SafeFileName::childOf (folder, made), juce::File());
    // The number adds seven bytes to a name already cut to the limit, so childOf has to accept
    // somewhat more than make produces.
    EXPECT_NE (SafeFileName::childOf (folder, made.replace (".pdf", " (9999).pdf")), juce::File());
}
