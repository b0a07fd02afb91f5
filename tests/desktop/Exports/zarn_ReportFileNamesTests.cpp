/*
 * Checks how names from outside become file names: a link, an archive entry or a download's name
 * is reduced to legal characters, and a finished file is then moved into its folder under a free
 * name. Cleaning and placing are tested apart, because placing refuses a bad name by itself and
 * doesn't count on it having been cleaned. Tests that touch the disk work in a temporary folder of
 * their own.
 */
#include "Exports/Files/zarn_ArchiveExtractor.h"
#include "Exports/Files/zarn_ReportFileNames.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>
#include <zarn_widgets/zarn_widgets.h>

#include <unistd.h>

TEST (ReportFileNames, HostileLinksGiveOneLegalNameOrTheFallback)
{
    // Query and fragment go first, or the slash in "signature=abc/def" would make the name "def".
    // Decoding comes before the last part is taken: "..%2F..%2Fx" becomes "../../x" and gives "x".
    // A broken escape such as "%zz" stays as it is, each invalid UTF-8 byte becomes U+FFFD, and a
    // name with nothing left gives the fallback.
    const struct
    {
        const char* link;
        const char* name;
    } cases[] = {
        { "https://h/files/report.pdf", "report.pdf" },
        { "https://h/files/Report%20One.pdf", "Report One.pdf" },
        { "https://h/files/a+b.pdf", "a b.pdf" },
        { "https://h/files/report.pdf?signature=abc/def#x", "report.pdf" },
        { "https://h/files/..%2F..%2Fx", "x" },
        { "https://h/files/..%5C..%5Cx.pdf", "x.pdf" },
        { "https://h/files/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd", "passwd" },
        { "https://h/files/", "Orvane (Single)" },
        { "https://h/files/..", "Orvane (Single)" },
        { "https://h/files/%2E", "Orvane (Single)" },
        { "https://h/files/%2E%2E", "Orvane (Single)" },
        { "https://h/files/%2E%2E%2F", "Orvane (Single)" },
        { "https://h/files/.hidden.pdf", "hidden.pdf" },
        { "https://h/files/a%00b%0A.pdf", "ab.pdf" },
        { "https://h/files/%3Cre%3Aport%3E%7C.pdf", "report.pdf" },
        { "https://h/files/bad%zzname%", "bad%zzname%" },
        { "https://h/files/%C3%A9t%C3%A9.pdf", "\xc3\xa9t\xc3\xa9.pdf" },
        { "https://h/files/%FF%FE.pdf", "\xef\xbf\xbd\xef\xbf\xbd.pdf" },
        { "", "Orvane (Single)" },
        { "no-slash.pdf", "no-slash.pdf" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.link);
        EXPECT_EQ (ReportFileNames::nameFromLink (c.link, "Orvane (Single)"), juce::String::fromUTF8 (c.name));
    }

    // The fallback is cleaned as well. Nothing remains of "../../", so the built-in "Report" is
    // used.
    EXPECT_EQ (ReportFileNames::nameFromLink ("https://h/", "../../"), "Report");
}

TEST (ReportFileNames, ReportsArchiveEntriesAndOtherDownloadsAreNamedAlike)
{
    // Format characters would show another name than the file's ("\u202efdp.exe" shows as
    // "exe.pdf"); a tilde would name a home folder.
    const struct
    {
        // The first row's literal is split because a hex escape takes in every hex digit that
        // follows, and the "f" of "fdp" is one.
        const char* name;
        const char* fileName;
    } cases[] = {
        { "\xe2\x80\xae"
          "fdp.exe",
          "fdp.exe" }, // right-to-left override
        { "zero\xe2\x80\x8bwidth\xe2\x80\x8d.pdf", "zerowidth.pdf" }, // zero-width space and joiner
        { "line\xe2\x80\xa8para\xe2\x80\xa9.pdf", "linepara.pdf" }, // line and paragraph separators
        { "soft\xc2\xadhyphen\xef\xbb\xbf.pdf", "softhyphen.pdf" }, // soft hyphen, byte order mark
        { "iso\xe2\x81\xa6late\xe2\x81\xa9.pdf", "isolate.pdf" }, // isolates
        { "report.pdf.", "report.pdf" },
        { "report.pdf. .", "report.pdf" },
        { "~evil.zip", "evil.zip" },
    };

    // Escapes every byte, even plain letters, so the name is visible only after decoding. The cast
    // to unsigned char matters: 0xe2 in a signed char would be negative and give more than two
    // digits.
    const auto escaped = [] (const juce::String& name) {
        juce::String link ("https://h/files/");

        for (auto* p = name.toRawUTF8(); *p != 0; ++p)
            link << "%" << juce::String::toHexString ((int) (unsigned char) *p).paddedLeft ('0', 2);

        return link;
    };

    zarn::test::TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fileName);
        const auto name = juce::String::fromUTF8 (c.name);
        const auto fileName = juce::String::fromUTF8 (c.fileName);

        EXPECT_EQ (ReportFileNames::nameFromLink (escaped (name), "fallback"), fileName);
        EXPECT_EQ (ArchiveExtractor::safeRelativePath (name), fileName);
        // Each part of an archive path is cleaned on its own, and the slash between them stays.
        EXPECT_EQ (ArchiveExtractor::safeRelativePath (name + "/" + name), fileName + "/" + fileName);
        // No number is added, as the temporary folder holds no file of that name.
        EXPECT_EQ (zarn::makeUniqueFileName (folder.getFolder(), name), folder.getChildFile (fileName));
    }
}

TEST (ReportFileNames, LongNamesAreCutToWholeCharactersKeepingTheExtension)
{
    juce::String longName;

    // 150 characters of two bytes each plus ".pdf" make 304 bytes, though only 154 characters, so
    // a limit counted in characters would give a different result.
    for (int i = 0; i < 150; ++i)
        longName << juce::String::fromUTF8 ("\xc3\xa9");

    const auto name = ReportFileNames::nameFromLink ("https://h/" + longName + ".pdf", "x");
    EXPECT_LE ((int) name.getNumBytesAsUTF8(), ReportFileNames::maxNameBytes);
    EXPECT_TRUE (name.endsWith (".pdf"));
    EXPECT_TRUE (name.startsWith (juce::String::fromUTF8 ("\xc3\xa9")));
    // U+FFFD would show that the cut went through the middle of a two-byte character.
    EXPECT_FALSE (name.containsChar (0xfffd));
}

TEST (ReportFileNames, PlacingNeverReplacesAFileAFolderOrALink)
{
    zarn::test::TemporaryFolder folder;
    const auto dir = folder.getFolder();

    dir.getChildFile ("report.pdf").replaceWithText ("old");
    dir.getChildFile ("report (1).pdf").createDirectory();
    // The link's target doesn't exist, so a check that follows links would take the name for free.
    // The link itself has to count as taken.
    ASSERT_EQ (::symlink ("/nonexistent/target", dir.getChildFile ("report (2).pdf").getFullPathName().toRawUTF8()), 0);

    const auto written = dir.getChildFile (".part");
    written.replaceWithText ("new");

    const auto placed = ReportFileNames::placeWithoutReplacing (written, dir, "report.pdf");
    // The plain name, (1) and (2) are held by a file, a folder and a link, so 3 is the first free
    // number.
    EXPECT_EQ (placed, dir.getChildFile ("report (3).pdf"));
    EXPECT_EQ (placed.loadFileAsString(), "new");
    EXPECT_FALSE (written.exists());
    EXPECT_EQ (dir.getChildFile ("report.pdf").loadFileAsString(), "old");
    EXPECT_TRUE (dir.getChildFile ("report (1).pdf").isDirectory());
    EXPECT_TRUE (dir.getChildFile ("report (2).pdf").isSymbolicLink());
}

TEST (ReportFileNames, NamesThatWouldLeaveTheFolderAreNotPlaced)
{
    zarn::test::TemporaryFolder folder;
    // An inner folder, so that "../x" would land in the temporary folder around it, where the test
    // can look for it afterwards.
    const auto dir = folder.getFolder().getChildFile ("inner");
    ASSERT_TRUE (dir.createDirectory());

    const auto written = dir.getChildFile (".part");
    written.replaceWithText ("x");

    for (auto* name : { "../x", "..", ".", "", "a/b" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (ReportFileNames::placeWithoutReplacing (written, dir, name), juce::File());
        // A refusal leaves the written file where it was, which also lets the next name be tried
        // with the same file.
        EXPECT_TRUE (written.existsAsFile());
    }

    EXPECT_FALSE (folder.getChildFile ("x").exists());
    // The number goes before the last extension only, so "a.tar.gz" splits into "a.tar" and ".gz".
    EXPECT_EQ (ReportFileNames::numberedName ("a.tar.gz", 2), "a.tar (2).gz");
    EXPECT_EQ (ReportFileNames::numberedName ("notes", 1), "notes (1)");
}
