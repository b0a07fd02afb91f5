/*
 * Checks that saving and loading documents on disk fails cleanly: a refused save leaves the old
 * file as it was, and a file that cannot be read gives an error text instead of a crash or a hang.
 * Input is built as text or raw bytes, put into a temporary folder and loaded; the tests then look
 * at the loaded flag and the error. Save tests compare the target before and after, and some also
 * count the files in the folder to find leftovers. Permissions, links, pipes and the size limit
 * rely on POSIX calls.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Returns the permission bits, or -1 if the file cannot be examined, which equals no real mode. It
// follows links, so for a link it reports the target's mode.
int modeOf (const juce::File& file)
{
    // The keyword struct is needed because stat is also the name of the function called below.
    struct stat info
    {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
}

// Saves, reads back and deletes the file, so the folder is left without it. The check is an EXPECT
// because ASSERT macros return without a value and do not compile in a function that returns data.
juce::MemoryBlock savedBytes (const zarn::Rin& rin, const zarn::test::TemporaryFolder& folder)
{
    const auto file = folder.getChildFile ("bytes.rin");
    EXPECT_TRUE (zarn::saveRinFile (rin, file));
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    file.deleteFile();
    return data;
}

// The name of the first participant: the party of the files below (another tool's, so its
// reference P-00001 names no artist).
juce::String firstName (const zarn::RinLoadResult& result)
{
    const auto participants = result.rin.getParticipants();
    return participants.isEmpty() ? juce::String() : participants.getFirst().name.get();
}

using zarn::test::loadRinBytes;
using zarn::test::loadRinText;
} // namespace

TEST (RinFileSafety, ASaveCutShortFailsAndKeepsTheOldFile)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (zarn::saveRinFile (zarn::test::makeRichDocument(), target));
    const auto before = target.loadFileAsString();

    // As on a nearly full disk: no file may grow past 2 KB, so the last writes come up short.
    auto rin = zarn::test::makeRichDocument();
    // Makes the new document differ from the stored one, so a target that had been replaced would
    // not compare equal.
    rin.recording.title = "Changed";
    juce::Result result = juce::Result::ok();

    {
        // The limit is confined to this block, so the checks that follow run without it. The test
        // needs a document that takes more than 2,048 bytes.
        zarn::test::FileSizeLimit limit (2048);
        result = zarn::saveRinFile (rin, target);
    }

    EXPECT_TRUE (result.failed());
    EXPECT_FALSE (result.getErrorMessage().isEmpty());
    EXPECT_EQ (target.loadFileAsString(), before);
    EXPECT_TRUE (zarn::loadRinFile (target).loaded);
    // One file means just the target: a partly written temporary file must not stay beside it.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}

TEST (RinFileSafety, SavingKeepsWhatTheUserSetOnTheFile)
{
    zarn::test::TemporaryFolder folder;
    auto rin = zarn::test::makeRichDocument();

    // A private file stays private.
    const auto privateFile = folder.getChildFile ("private.rin");
    ASSERT_TRUE (zarn::saveRinFile (rin, privateFile));
    ASSERT_EQ (::chmod (privateFile.getFullPathName().toRawUTF8(), 0600), 0);
    // The second save matters here: it meets an existing file with mode 0600, which must not fall
    // back to the default mode of a new file.
    ASSERT_TRUE (zarn::saveRinFile (rin, privateFile));
    EXPECT_EQ (modeOf (privateFile), 0600);

    // A read-only file is refused with a clear error and left as it is.
    const auto readOnly = folder.getChildFile ("read-only.rin");
    ASSERT_TRUE (readOnly.replaceWithText ("the user's file"));
    ASSERT_EQ (::chmod (readOnly.getFullPathName().toRawUTF8(), 0444), 0);
    const auto refused = zarn::saveRinFile (rin, readOnly);
    EXPECT_TRUE (refused.failed());
    EXPECT_TRUE (refused.getErrorMessage().contains ("read-only")) << refused.getErrorMessage();
    EXPECT_EQ (readOnly.loadFileAsString(), "the user's file");

    // A link is written through and stays a link.
    const auto real = folder.getChildFile ("real.rin");
    ASSERT_TRUE (real.replaceWithText ("old"));
    const auto link = folder.getChildFile ("link.rin");
    // The link's target is relative and is resolved from the link's own folder, not from the
    // working directory.
    ASSERT_EQ (::symlink ("real.rin", link.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (zarn::saveRinFile (rin, link));
    // A save that put a new file in place of the path would turn the link into a plain file and
    // leave "old" in the real one.
    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_TRUE (zarn::loadRinFile (real).loaded);
}

TEST (RinFileSafety, FilesThatAreNotWholeAreRefusedWithAReason)
{
    zarn::test::TemporaryFolder folder;
    const auto whole = savedBytes (zarn::test::makeRichDocument(), folder);
    // Proves that the complete bytes load, so the failures below come from the cut alone.
    ASSERT_TRUE (loadRinBytes (folder, whole.getData(), whole.getSize()).loaded);

    for (const int percent : { 10, 40, 60, 90, 99 })
    {
        SCOPED_TRACE (percent);
        // Multiplies before dividing, so 99 percent of 1,000 bytes is 990; dividing first would
        // give 0 for any percentage here.
        auto cut = loadRinBytes (folder, whole.getData(), whole.getSize() * (size_t) percent / 100);
        EXPECT_FALSE (cut.loaded);
        EXPECT_TRUE (cut.error.isNotEmpty());
        // A refused file must not hand over the participants read before the cut.
        EXPECT_EQ (cut.rin.participantList.size(), 0);
    }

    // Not closed: the last end tag is missing.
    auto text = whole.toString().trimEnd();
    ASSERT_TRUE (text.endsWith ("</rin:RecordingInformationNotification>"));
    // The end tag has 39 characters, so dropping 40 removes all of it and one character before it.
    // The rest stays well formed up to that point, which separates this error from a cut in the
    // middle of a tag.
    auto notClosed = loadRinText (folder, text.dropLastCharacters (40));
    EXPECT_FALSE (notClosed.loaded);
    EXPECT_TRUE (notClosed.error.contains ("not closed")) << notClosed.error;
}

TEST (RinFileSafety, CraftedFilesNeitherCrashNorRunAway)
{
    zarn::test::TemporaryFolder folder;
    const juce::String root = "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">";
    const juce::String end = "</rin:RecordingInformationNotification>";

    // Nested JSON in every embedded JSON text of a 1.1 file.
    const auto deepJson = juce::String::repeatedString ("[", 60000);
    auto deep = loadRinText (folder, root + "<Comment>" + deepJson + "</Comment><ResourceList><SoundRecording><Comment>" + deepJson + "</Comment></SoundRecording></ResourceList><PartyList><Party><PartyReference>P-00003</PartyReference>"
                                                                                                                                      "<PartyId><ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">"
                                 + deepJson + "</ProprietaryId></PartyId></Party></PartyList><ProjectList><Project><Comment>" + deepJson + "</Comment></Project></ProjectList>" + end);
    EXPECT_TRUE (deep.loaded);

    // An entity that grows to gigabytes: any document type declaration is refused.
    auto entities = loadRinText (folder, "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                                     + root + "<Comment>&d;&d;&d;&d;</Comment>" + end);
    EXPECT_FALSE (entities.loaded);
    EXPECT_TRUE (entities.error.contains ("document type")) << entities.error;

    // A long file without line breaks is read in one go.
    auto longLine = loadRinText (folder, root + "<Comment>" + juce::String::repeatedString ("x", 5 * 1024 * 1024) + "</Comment>" + end);
    EXPECT_TRUE (longLine.loaded);

    // A pipe named like a document is refused before it is opened for reading (which would block).
    const auto fifo = folder.getChildFile ("pipe.rin");
    // Nothing writes to this pipe, so opening it for reading would hang the test instead of
    // failing it.
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    auto fromFifo = zarn::loadRinFile (fifo);
    EXPECT_FALSE (fromFifo.loaded);
    EXPECT_TRUE (fromFifo.error.contains ("regular file")) << fromFifo.error;
    // Version detection takes a path of its own and needs the same check before it opens the file.
    EXPECT_EQ (zarn::detectRinSchemaVersion (fifo), "");

    // Bytes that are no UTF-8 (found by fuzzing: version detection read past its buffer).
    const unsigned char invalid[] = { '<', 'r', ' ', 'S', 'c', 'h', 'e', 'm', 'a', 0xf4, 0x90, 0x80, 0x80, 0xc0, 0x80, 0xed, 0xa0, 0x80, 0xff, '\n' };
    // The size is passed along because the array has no terminating zero.
    auto invalidResult = loadRinBytes (folder, invalid, sizeof (invalid));
    EXPECT_FALSE (invalidResult.loaded);
    EXPECT_TRUE (invalidResult.error.contains ("UTF-8")) << invalidResult.error;
    // Reads the file that the load helper is expected to have left in the folder as load.rin.
    EXPECT_EQ (zarn::detectRinSchemaVersion (folder.getChildFile ("load.rin")), "");
}

TEST (RinFileSafety, RootsAndEncodingsOfOtherToolsAreRead)
{
    struct Case
    {
        const char* name;
        juce::String text;
        bool loaded;
    };

    const auto body = juce::String::fromUTF8 ("<PartyList><Party><PartyReference>P-00001</PartyReference><PartyName><FullName>Zo\xc3\xab</FullName></PartyName></Party></PartyList>");
    // The prefix and the kind of quotes do not matter; the namespace, the root's local name and
    // the version do. "rin/12" is refused even though its namespace is the accepted one.
    const Case cases[] = {
        { "another prefix", "<ns2:RecordingInformationNotification xmlns:ns2=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">" + body + "</ns2:RecordingInformationNotification>", true },
        { "default namespace", "<RecordingInformationNotification xmlns=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">" + body + "</RecordingInformationNotification>", true },
        { "version in single quotes on a later line", "<rin:RecordingInformationNotification\n\n\n\n\n\n\n\n\n  xmlns:rin='http://ddex.net/xml/f-rin/11'\n  SchemaVersionId='rin/11'>" + body + "</rin:RecordingInformationNotification>", true },
        { "another namespace", "<rin:RecordingInformationNotification xmlns:rin=\"http://example.com/not-rin\" SchemaVersionId=\"rin/11\">" + body + "</rin:RecordingInformationNotification>", false },
        { "another root", "<rin:SomethingElse xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">" + body + "</rin:SomethingElse>", false },
        { "unknown version", "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/12\">" + body + "</rin:RecordingInformationNotification>", false },
    };

    zarn::test::TemporaryFolder folder;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto result = loadRinText (folder, c.text);
        EXPECT_EQ (result.loaded, c.loaded) << result.error;
        // The error is empty exactly when the file loads, so a refusal without a reason fails
        // here.
        EXPECT_EQ (result.error.isEmpty(), c.loaded);

        if (c.loaded)
        {
            EXPECT_EQ (firstName (result), juce::String::fromUTF8 ("Zo\xc3\xab"));
        }
    }

    const auto document = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + cases[0].text;

    for (const bool bigEndian : { false, true })
    {
        SCOPED_TRACE (bigEndian ? "UTF-16 BE" : "UTF-16 LE");
        juce::MemoryOutputStream bytes;
        // The byte order mark comes out as FE FF here. For little endian the stream is reset and
        // the mark written again as FF FE.
        bytes.writeShortBigEndian ((short) 0xfeff);

        if (! bigEndian)
            bytes.reset(), bytes.writeShort ((short) 0xfeff);

        // Writes one 16-bit unit per character. That holds for this text, which has no character
        // above 0xffff and so needs no surrogate pairs.
        for (auto p = document.getCharPointer(); ! p.isEmpty(); ++p)
            bigEndian ? bytes.writeShortBigEndian ((short) *p) : bytes.writeShort ((short) *p);

        auto result = loadRinBytes (folder, bytes.getData(), bytes.getDataSize());
        EXPECT_TRUE (result.loaded) << result.error;
        EXPECT_EQ (firstName (result), juce::String::fromUTF8 ("Zo\xc3\xab"));
    }

    // ISO-8859-1 as declared: the name is one byte per character.
    juce::MemoryOutputStream latin;
    latin << "<?xml version='1.0' encoding='ISO-8859-1'?>\n"
             "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">"
             "<PartyList><Party><PartyReference>P-00001</PartyReference><PartyName><FullName>Zo";
    // The single byte is written apart from the text. Followed by "<" it is malformed UTF-8, so
    // the name comes out right only if the declared encoding is used.
    latin.writeByte ((char) 0xeb);
    latin << "</FullName></PartyName></Party></PartyList></rin:RecordingInformationNotification>";
    auto latinResult = loadRinBytes (folder, latin.getData(), latin.getDataSize());
    EXPECT_TRUE (latinResult.loaded) << latinResult.error;
    EXPECT_EQ (firstName (latinResult), juce::String::fromUTF8 ("Zo\xc3\xab"));
}

TEST (RinFileSafety, CdataIsKeptWhenProcessingInstructionsAreDropped)
{
    zarn::test::TemporaryFolder folder;
    // The instruction-like text inside the CDATA section is part of the name, while the one after
    // the party list is a real processing instruction. Removing both by plain text search would
    // leave "A  C".
    auto result = loadRinText (folder, "<?xml version=\"1.0\"?><rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">"
                                       "<PartyList><Party><PartyReference>P-00001</PartyReference><PartyName><FullName><![CDATA[A <?b?> C]]></FullName>"
                                       "</PartyName></Party></PartyList><?pi?></rin:RecordingInformationNotification>");
    ASSERT_TRUE (result.loaded) << result.error;
    EXPECT_EQ (firstName (result), "A <?b?> C");
}

TEST (RinFileSafety, ASaveLargerThanTheLoadLimitIsRefusedAndKeepsTheOldFile)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (zarn::saveRinFile (zarn::Rin(), target));
    const auto before = target.loadFileAsString();
    // The margin over the small saved file is 1,024 bytes. The notes alone take 11 characters a
    // thousand times, 11,000 in all, which puts the new document over the limit.
    const auto limit = (juce::int64) before.getNumBytesAsUTF8() + 1024;

    // A document whose file would be over the limit that loading keeps to.
    auto rin = zarn::test::makeRichDocument();
    rin.recording.notes = juce::String::repeatedString ("many notes ", 1000);
    const auto result = zarn::saveRinFile (rin, target, limit);
    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains ("not saved")) << result.getErrorMessage();
    EXPECT_EQ (target.loadFileAsString(), before);
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles, "*"), 1);

    // One within the limit is saved, and opens again under the same limit.
    ASSERT_TRUE (zarn::saveRinFile (zarn::test::makeRichDocument(), target, 64 * 1024));
    EXPECT_TRUE (zarn::loadRinFile (target, 64 * 1024).loaded);
}
