/*
 * Checks the parsing of numbers at either end of a text and the choice of a free file name in a
 * folder. The parsers run over tables of texts and expected numbers. The file name tests work in
 * temporary folders and create real files there, since a name counts as taken when something of
 * that name exists on disk.
 */
#include <zarn_widgets/zarn_widgets.h>

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

// Leading white space is skipped, but a sign is not accepted, so "-5" gives 0. A number too large
// for an int stops at the maximum instead of wrapping.
TEST (TextAndFileUtilities, ParseLeadingInteger)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        { "  42abc", 42 },
        { "7", 7 },
        { "\t12 \n", 12 },
        { "007x", 7 },
        { "abc42", 0 },
        { "-5", 0 },
        { "", 0 },
        { "   ", 0 },
        { "99999999999999", std::numeric_limits<int>::max() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (zarn::parseLeadingInteger (c.text), c.expected);
    }
}

// A minus right before the digits makes the number negative but is not counted as a digit; leading
// zeros are, so "0042" is 42 with 4 digits.
TEST (TextAndFileUtilities, ParseTrailingInteger)
{
    const struct
    {
        juce::String text;
        int expected;
        int digits;
    } cases[] = {
        { "Job-12", -12, 2 },
        { "A12", 12, 2 },
        { "12", 12, 2 },
        { "-7", -7, 1 },
        { "Report 0042", 42, 4 },
        { "abc", 0, 0 },
        { "12a", 0, 0 },
        { "", 0, 0 },
        { juce::String::fromUTF8 ("N\xc3\xbcmmer 3"), 3, 1 },
        { juce::String::fromUTF8 ("\xc3\xa9\xc3\xa9-45"), -45, 2 },
        { "x99999999999999", std::numeric_limits<int>::max(), 14 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        // Starts at -1 to show that the count is written even when there are no digits.
        int digits = -1;
        EXPECT_EQ (zarn::parseTrailingInteger (c.text, digits), c.expected);
        EXPECT_EQ (digits, c.digits);
    }
}

TEST (TextAndFileUtilities, MakeUniqueFileNameCountsBeforeTheExtension)
{
    zarn::test::TemporaryFolder folder;

    EXPECT_EQ (zarn::makeUniqueFileName (folder.getFolder(), "report.pdf"), folder.getChildFile ("report.pdf"));

    folder.getChildFile ("report.pdf").create();
    folder.getChildFile ("report (1).pdf").create();
    EXPECT_EQ (zarn::makeUniqueFileName (folder.getFolder(), "report.pdf"), folder.getChildFile ("report (2).pdf"));

    // A folder of that name is taken as well.
    folder.getChildFile ("archive.tar.gz").createDirectory();
    // The number goes before the last extension alone, so ".tar" stays part of the name.
    EXPECT_EQ (zarn::makeUniqueFileName (folder.getFolder(), "archive.tar.gz"), folder.getChildFile ("archive.tar (1).gz"));
}

TEST (TextAndFileUtilities, MakeUniqueFileNameWithoutExtensionInADottedFolder)
{
    zarn::test::TemporaryFolder parent;
    const auto folder = parent.getChildFile ("my.downloads");
    ASSERT_TRUE (folder.createDirectory());
    folder.getChildFile ("notes").create();

    // The dot in "my.downloads" belongs to the folder and must not be taken for the start of an
    // extension.
    EXPECT_EQ (zarn::makeUniqueFileName (folder, "notes"), folder.getChildFile ("notes (1)"));
}

TEST (TextAndFileUtilities, MakeUniqueFileNameStaysInsideTheFolder)
{
    zarn::test::TemporaryFolder folder;

    // "~" and "~name" are home folders to JUCE: a cloud project's artist may start with one.
    for (const auto& name : juce::StringArray { "../escape.pdf", "a/b.pdf", "..", ".", "", "..\\x.pdf", "~", "~/x.rin",
                                                "~nosuchuser - Song.rin", "~root" })
    {
        SCOPED_TRACE (name);
        const auto result = zarn::makeUniqueFileName (folder.getFolder(), name);
        EXPECT_EQ (result.getParentDirectory(), folder.getFolder());
        // Writing proves that even "", "." and ".." became names of real files, not of a folder.
        EXPECT_TRUE (result.replaceWithText ("saved"));
        EXPECT_FALSE (result.getFileName().startsWithChar ('~'));
    }
}
