/*
 * Checks how the last job number and RPNO are kept between runs: counting up as text, the place
 * and exact text of the files, and what reading a bad file does. Constructing a RememberedNumber
 * on a file reads it, the save functions write its number field back, and a fresh object on the
 * same file proves the round trip. Content that breaks off or is too large gives an empty number
 * and leaves a sibling copy, so a later save loses nothing.
 */
#include "UnionReports/Shared/zarn_RememberedNumber.h"
#include "UnionReports/Shared/zarn_UnionFormFiles.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// The mask 0777 strips the file type bits from st_mode, so a regular file with mode 0100600 gives
// 0600.
int modeOf (const juce::File& file)
{
    struct stat info
    {};
    ::stat (file.getFullPathName().toRawUTF8(), &info);
    return (int) (info.st_mode & 0777);
}

// The suffix goes after the full name, extension included: jobno.ovd gives jobno.ovd.damaged in
// the same folder.
juce::File damagedCopyOf (const juce::File& file)
{
    return file.getSiblingFile (file.getFileName() + ".damaged");
}
} // namespace

TEST (RememberedNumber, IncrementAddsOneToTheTrailingDigitsAsText)
{
    struct Case
    {
        const char* number;
        const char* next;
    };
    // The trailing digits keep their width, so 0099 gives 0100, and the run grows by a digit when
    // it is all nines. Without trailing digits a 1 is appended. The 2147483647 row would break
    // counting through a 32-bit int. The last row splits its literals because \xa9 followed by
    // digits would be read as one longer hex escape.
    const Case cases[] = {
        { "SAG2023-0041", "SAG2023-0042" },
        { "JOB0099", "JOB0100" },
        { "A9", "A10" },
        { "999", "1000" },
        { "R-12", "R-13" },
        { "ABC", "ABC1" },
        { "12A", "12A1" },
        { "", "1" },
        { "0", "1" },
        { "00", "01" },
        { "JOB2147483647", "JOB2147483648" },
        { "X99999999999999999999", "X100000000000000000000" },
        { "N-0000000000000000009", "N-0000000000000000010" },
        { "Z\xc3\xa9"
          "19",
          "Z\xc3\xa9"
          "20" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.number);
        EXPECT_EQ (zarn::RememberedNumber::increment (juce::String::fromUTF8 (c.number)), juce::String::fromUTF8 (c.next));
    }
}

TEST (RememberedNumber, TheFilesLieInTheProgramDataFolder)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                            .getChildFile ("Orvane")
                            .getChildFile ("Trellisk");

    EXPECT_EQ (zarn::RememberedNumber::getDefaultFile (zarn::RememberedNumber::jobNumber()), folder.getChildFile ("jobno.ovd"));
    EXPECT_EQ (zarn::RememberedNumber::getDefaultFile (zarn::RememberedNumber::rpno()), folder.getChildFile ("rpno.ovd"));
}

TEST (RememberedNumber, SavedFilesHoldExactlyThreeLinesAndAreOwnerOnly)
{
    zarn::test::TemporaryFolder folder;

    zarn::RememberedNumber job (folder.getChildFile ("data/jobno.ovd"));
    EXPECT_EQ (job.number, "");
    job.number = "JOB0100";
    ASSERT_TRUE (zarn::saveLastJobNumber (job));

    zarn::RememberedNumber rpno (folder.getChildFile ("data/rpno.ovd"));
    rpno.number = "RP \"7\" & <8>";
    ASSERT_TRUE (zarn::saveLastRpno (rpno));

    // The whole text is compared, so a change in the CRLF line ends, the blank second line or the
    // escaping fails here.
    EXPECT_EQ (job.file.loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<LastJobNumber contract_number=\"JOB0100\"/>\r\n");
    EXPECT_EQ (rpno.file.loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<LastRPNO contract_number=\"RP &quot;7&quot; &amp; &lt;8&gt;\"/>\r\n");
    EXPECT_EQ (modeOf (job.file), 0600);
    EXPECT_EQ (modeOf (job.file.getParentDirectory()), 0700);

    // Fresh objects read the files back, and the escaped quotes, ampersand and angle brackets
    // return as they were set.
    EXPECT_EQ (zarn::RememberedNumber (job.file).number, "JOB0100");
    EXPECT_EQ (zarn::RememberedNumber (rpno.file).number, "RP \"7\" & <8>");
    EXPECT_EQ (zarn::RememberedNumber (job.file).nextNumber(), "JOB0101");
}

TEST (RememberedNumber, FilesWithoutAUsableNumberGiveNoNumber)
{
    zarn::test::TemporaryFolder folder;

    struct Case
    {
        const char* name;
        const char* content;
        const char* number;
    };
    // The root tag is not checked, so other-root still gives R-12. The other rows hold no number,
    // yet do not count as damaged: even the empty file gets no copy.
    const Case cases[] = {
        { "other-root", "<SomethingElse contract_number=\"R-12\"/>", "R-12" },
        { "no-attribute", "<LastRPNO number=\"R-12\"/>", "" },
        { "empty-attribute", "<LastRPNO contract_number=\"\"/>", "" },
        { "empty-file", "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = folder.getChildFile (c.name);
        file.replaceWithText (c.content);
        EXPECT_EQ (zarn::RememberedNumber (file).number, c.number);
        EXPECT_FALSE (damagedCopyOf (file).exists());
    }

    EXPECT_EQ (zarn::RememberedNumber (folder.getChildFile ("missing")).number, "");
    EXPECT_EQ (zarn::RememberedNumber (folder.getFolder()).number, "");
    EXPECT_EQ (zarn::RememberedNumber (juce::File()).number, "");
}

TEST (RememberedNumber, ADamagedFileIsKeptAsideBeforeItIsReplaced)
{
    zarn::test::TemporaryFolder folder;

    // The first content breaks off inside an attribute value. The second opens 100000 nested
    // elements, which could exhaust the stack of a parser that recurses per level.
    for (const auto& content : { juce::String ("<LastJobNumber contract_number=\"JOB1"),
                                 juce::String::repeatedString ("<a>", 100000) })
    {
        const auto file = folder.getChildFile ("jobno.ovd");
        file.replaceWithText (content);

        zarn::RememberedNumber remembered (file);
        EXPECT_EQ (remembered.number, "");
        ASSERT_TRUE (damagedCopyOf (file).existsAsFile());
        EXPECT_EQ (damagedCopyOf (file).loadFileAsString(), content);

        // Reading it again keeps no second copy.
        zarn::RememberedNumber again (file);
        // Two means the original, still in place, and its one copy.
        EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles), 2);

        remembered.number = "JOB0001";
        EXPECT_TRUE (zarn::saveLastJobNumber (remembered));
        EXPECT_EQ (zarn::RememberedNumber (file).number, "JOB0001");
        EXPECT_EQ (damagedCopyOf (file).loadFileAsString(), content);

        // The next content must start without this round's copy, or the checks on the copy and the
        // file count would see old files.
        folder.getFolder().deleteRecursively();
        folder.getFolder().createDirectory();
    }
}

TEST (RememberedNumber, AnOversizedFileIsNotReadAndKeptAside)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("rpno.ovd");
    // The digits alone reach maxFileSize, so the tag around them takes the file over the limit.
    // The XML is well formed, which leaves size as the reason for the empty number.
    const auto big = "<LastRPNO contract_number=\"" + juce::String::repeatedString ("9", (int) zarn::UnionFormFiles::maxFileSize) + "\"/>";
    file.replaceWithText (big);

    EXPECT_EQ (zarn::RememberedNumber (file).number, "");
    EXPECT_TRUE (damagedCopyOf (file).existsAsFile());
}
