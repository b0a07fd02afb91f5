/*
 * Loads and saves RIN documents through real files in temporary folders and checks what is
 * accepted, what is refused and with which message. Most tests put small texts together from a
 * root tag and a one-party body, write them to disk and look at the load result's flag, error,
 * warnings and artist name. Others call the document reader directly, to pin its decoding apart
 * from the XML step. A refused document must leave an empty result behind, and a failed save must
 * leave the target as it was.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

#include <unistd.h>

namespace
{
// Only the start tag, so each test adds the matching end tag itself. The prefix is not declared
// here, and the documents must load all the same.
const juce::String ownRoot = "<rin:RecordingInformationNotification SchemaVersionId=\"rin/11\">";

// One party whose ProprietaryId namespace lets the origin be recognised, so a document built on it
// loads without warnings. The artist goes in unescaped, which lets tests pass an entity reference
// or a placeholder as the name.
juce::String minimalBody (const juce::String& artist = "Artist")
{
    return "<PartyList><Party><PartyId><ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">MainArtist</ProprietaryId></PartyId>"
           "<PartyReference>P-00001</PartyReference><PartyName><FullName>"
        + artist + "</FullName></PartyName></Party></PartyList>";
}

using zarn::test::loadRinText;
} // namespace

TEST (RinLoad, WhatIsNotLoaded)
{
    struct Case
    {
        const char* name;
        juce::String text;
        bool loaded;
    };

    // Seven comment lines put the root on the eighth line, eight put it on the ninth. Both must
    // load, although the search through the raw text gives up after the eighth.
    juce::String sevenLines, eightLines;

    for (int i = 0; i < 7; ++i)
        sevenLines << "<!-- line -->\n";

    eightLines = sevenLines + "<!-- line -->\n";

    const Case cases[] = {
        { "own file", ownRoot + minimalBody() + "</rin:RecordingInformationNotification>", true },
        { "version on the eighth line", sevenLines + ownRoot + minimalBody() + "</rin:RecordingInformationNotification>", true },
        // The version comes from the root's start tag, wherever it stands.
        { "version on the ninth line", eightLines + ownRoot + minimalBody() + "</rin:RecordingInformationNotification>", true },
        { "rin/12", "<rin:RecordingInformationNotification SchemaVersionId=\"rin/12\"></rin:RecordingInformationNotification>", false },
        { "root without prefix", "<RecordingInformationNotification SchemaVersionId=\"rin/11\">" + minimalBody() + "</RecordingInformationNotification>", false },
        { "other prefix", "<ns2:RecordingInformationNotification SchemaVersionId=\"rin/11\"></ns2:RecordingInformationNotification>", false },
        { "not XML", "SchemaVersionId=\"rin/11\" but no markup at all", false },
        { "broken XML", ownRoot + "<PartyList>", false },
        // JUCE's parser never returns from a processing instruction followed by text (found by fuzzing).
        { "processing instruction before text", ownRoot + "<?x?>text" + minimalBody() + "</rin:RecordingInformationNotification>", true },
        { "empty file", "", false },
    };

    zarn::test::TemporaryFolder folder;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto result = loadRinText (folder, c.text);
        EXPECT_EQ (result.loaded, c.loaded);

        if (c.loaded)
        {
            // No warnings means that the origin was recognised and that nothing in the document
            // was left out.
            EXPECT_EQ (result.warnings, 0);
            EXPECT_EQ (result.rin.recording.artist_name.get(), "Artist");
        }
        else
        {
            // A refusal shows in the loaded flag alone. The warnings stay zero and the document
            // stays empty, so a caller who reads on finds no half-filled data.
            EXPECT_EQ (result.warnings, 0);
            EXPECT_EQ (result.rin.recording.artist_name.get(), "");
            EXPECT_EQ (result.rin.participantList.size(), 0);
        }
    }

    EXPECT_FALSE (zarn::loadRinFile (folder.getChildFile ("missing.rin")).loaded);
    EXPECT_FALSE (zarn::loadRinFile (folder.getFolder()).loaded);
}

TEST (RinLoad, BytesThatAreNotUtf8AreNotParsed)
{
    // JUCE's parser spends minutes on this file (found by fuzzing); it is no UTF-8 text.
    auto result = zarn::loadRinFile (zarn::test::dataFile ("rin/invalid-utf8.rin"));
    EXPECT_FALSE (result.loaded);

    // A byte-order mark is not in the way.
    zarn::test::TemporaryFolder folder;
    auto withBom = folder.getChildFile ("bom.rin");
    juce::MemoryOutputStream out;
    // The bytes EF BB BF are the UTF-8 mark. The file is put together in memory and written as raw
    // data, so that exactly these bytes come first.
    out.writeByte ((char) 0xef);
    out.writeByte ((char) 0xbb);
    out.writeByte ((char) 0xbf);
    out << ownRoot << minimalBody (juce::String::fromUTF8 ("Zo\xc3\xab")) << "</rin:RecordingInformationNotification>";
    withBom.replaceWithData (out.getData(), out.getDataSize());
    auto bomResult = zarn::loadRinFile (withBom);
    EXPECT_TRUE (bomResult.loaded);
    // The letter after "Zo" takes two bytes, so this also shows that dropping the mark doesn't
    // shift or change the text behind it.
    EXPECT_EQ (bomResult.rin.recording.artist_name.get(), juce::String::fromUTF8 ("Zo\xc3\xab"));
}

TEST (RinLoad, Utf8IsCheckedStrictly)
{
    // JUCE's check takes overlong forms and bytes that continue no sequence, and its strings then
    // drop or change characters: an overlong form once cost a document its last byte.
    const struct
    {
        const char* name;
        // The sequence that stands as the artist's name. C1 8F would decode to 0x40 + 0x0F = 0x4F,
        // the letter O, which fits in one byte, so it is overlong. F4 8F BF BF is U+10FFFF, the
        // highest character, and F4 90 80 80 would be U+110000, one past it.
        const char* bytes;
        bool loaded;
    } cases[] = {
        { "two bytes", "Zo\xc3\xab", true },
        { "three bytes", "\xe2\x82\xac", true },
        { "four bytes", "\xf0\x9f\x8e\xb5", true },
        { "highest character", "\xf4\x8f\xbf\xbf", true },
        { "overlong letter", "\xc1\x8f", false },
        { "overlong less-than", "\xc0\xbc", false },
        { "overlong slash in three bytes", "\xe0\x80\xaf", false },
        { "lead byte before a letter", "\xc3Z", false },
        { "continuation byte alone", "Z\x80", false },
        { "surrogate", "\xed\xa0\x80", false },
        { "past the last character", "\xf4\x90\x80\x80", false },
        { "five-byte lead", "\xf8\x88\x80\x80\x80", false },
    };

    zarn::test::TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The at sign marks where the raw bytes go, and it must occur only once in the text. The
        // bytes can't go through a juce::String, which could change a broken sequence before it
        // reached the file.
        const auto text = ownRoot + minimalBody ("@") + "</rin:RecordingInformationNotification>";
        const auto at = text.indexOfChar ('@');
        juce::MemoryOutputStream bytes;
        bytes << text.substring (0, at);
        // No row holds a zero byte, so strlen gives the full length of each sequence.
        bytes.write (c.bytes, std::strlen (c.bytes));
        bytes << text.substring (at + 1);

        auto file = folder.getChildFile ("utf8.rin");
        file.replaceWithData (bytes.getData(), bytes.getDataSize());
        const auto result = zarn::loadRinFile (file);
        EXPECT_EQ (result.loaded, c.loaded) << result.error;

        if (c.loaded)
            EXPECT_EQ (result.rin.recording.artist_name.get(), juce::String::fromUTF8 (c.bytes));
        else
            EXPECT_TRUE (result.error.contains ("not UTF-8")) << result.error;
    }
}

TEST (RinLoad, OriginIsRecognisedByTheFirstPartyOnly)
{
    zarn::test::TemporaryFolder folder;
    // The second party carries the namespace that is recognised elsewhere, but it stands behind a
    // foreign one and so must not decide the origin.
    auto foreignFirst = ownRoot + "<PartyList><Party><PartyId><ProprietaryId Namespace=\"Other\">x</ProprietaryId></PartyId></Party>"
                                  "<Party><PartyId><ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">MainArtist</ProprietaryId></PartyId></Party>"
                                  "</PartyList></rin:RecordingInformationNotification>";
    auto result = loadRinText (folder, foreignFirst);
    ASSERT_TRUE (result.loaded);
    // Compared as a whole, so a further warning bit would fail the test as surely as a missing
    // one.
    EXPECT_EQ (result.warnings, zarn::RinLoadResult::originUnknown | zarn::RinLoadResult::contentNotKept);
    EXPECT_EQ (result.notKept, juce::StringArray ("A ProprietaryId of another system in PartyId is not read"));
}

TEST (RinLoad, ADoctypeNamingALocalFileIsNotFollowed)
{
    zarn::test::TemporaryFolder folder;
    auto secret = folder.getChildFile ("secret.dtd");
    // The entity is defined only in this second file. Its content can reach the document by one
    // way alone, through a parser that opens the file the DOCTYPE names.
    secret.replaceWithText ("<!ENTITY leak \"SECRET-CONTENT\">");

    auto text = "<?xml version=\"1.0\"?>\n<!DOCTYPE rin:RecordingInformationNotification SYSTEM \""
        + secret.getFullPathName() + "\">\n" + ownRoot + minimalBody ("&leak;")
        + "</rin:RecordingInformationNotification>\n";
    auto file = folder.getChildFile ("doctype.rin");
    file.replaceWithText (text);

    // Parsing the file with JUCE's file reader would pull the entity in from the other file.
    auto followed = juce::parseXML (file);
    // Shows first that the trap works. If JUCE's file reader did not resolve the entity, the
    // checks below would pass without proving anything.
    ASSERT_NE (followed, nullptr);
    ASSERT_TRUE (followed->toString().contains ("SECRET-CONTENT"));

    auto result = zarn::loadRinFile (file);
    // Whether the document loads is left open here. What counts is that the other file's content
    // turns up neither in the artist's name nor anywhere else in the tree.
    EXPECT_FALSE (result.rin.recording.artist_name.get().contains ("SECRET"));
    EXPECT_FALSE (result.rin.tree.toXmlString().contains ("SECRET"));
}

TEST (RinLoad, ADoctypeNamingAFifoDoesNotHang)
{
    zarn::test::TemporaryFolder folder;
    auto fifo = folder.getChildFile ("pipe");
    // Opening a pipe for reading waits until some process opens it for writing, and no process
    // does so here.
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    auto file = folder.getChildFile ("fifo.rin");
    // The DOCTYPE gives the pipe by its bare name, as a file beside the document.
    file.replaceWithText ("<?xml version=\"1.0\"?>\n<!DOCTYPE x SYSTEM \"pipe\">\n" + ownRoot + minimalBody ("&leak;")
                          + "</rin:RecordingInformationNotification>\n");

    // Following the DOCTYPE would block here for ever, opening the pipe for reading.
    auto result = zarn::loadRinFile (file);
    EXPECT_FALSE (result.rin.recording.artist_name.get().contains ("SECRET"));
}

TEST (RinLoad, SavingWhereNothingCanBeWrittenFailsAndKeepsTheOldFile)
{
    zarn::test::TemporaryFolder folder;
    auto rin = zarn::test::makeRichDocument();

    // A target below a file, and a target that is a folder.
    auto plainFile = folder.getChildFile ("plain.txt");
    plainFile.replaceWithText ("old");
    // The parent of this target is a plain file, so no folder can be made there and nothing can be
    // written.
    EXPECT_FALSE (zarn::saveRinFile (rin, plainFile.getChildFile ("song.rin")));
    EXPECT_EQ (plainFile.loadFileAsString(), "old");

    auto folderTarget = folder.getChildFile ("song.rin");
    ASSERT_TRUE (folderTarget.createDirectory());
    EXPECT_FALSE (zarn::saveRinFile (rin, folderTarget));
    // A save that cleared its target before writing would have removed the folder.
    EXPECT_TRUE (folderTarget.isDirectory());

    // A folder without write permission (not effective for root, who may write anyway).
    auto locked = folder.getChildFile ("locked");
    ASSERT_TRUE (locked.createDirectory());
    auto target = locked.getChildFile ("song.rin");
    // The old file has to be written before the folder is locked, as it could not be created
    // afterwards.
    ASSERT_TRUE (target.replaceWithText ("old content"));
    // This locks the folder alone and leaves the file in it writable. The save must fail even so,
    // which means that it doesn't simply write over the old file in place.
    ASSERT_TRUE (locked.setReadOnly (true));

    // Asks the system whether writing is really barred, since the permission bits alone don't bind
    // every user.
    if (::access (locked.getFullPathName().toRawUTF8(), W_OK) == 0)
    {
        // The skip leaves the test at once, so the folder is unlocked first; otherwise the
        // temporary folder could not be emptied.
        locked.setReadOnly (false);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }

    // An EXPECT, not an ASSERT, because a failure must still reach the line that unlocks the
    // folder.
    EXPECT_FALSE (zarn::saveRinFile (rin, target));
    EXPECT_EQ (target.loadFileAsString(), "old content");
    locked.setReadOnly (false);
}

TEST (RinLoad, AFileIsCheckedAsOneTextWhereverItsPiecesEnd)
{
    // A file is read in pieces; characters, broken ones and nulls that sit where a piece of
    // 64, 128, 256 or 512 KiB would end are found as in one text.
    using zarn::RinDocumentReader;
    const juce::String nullCharacter = "The file holds a null character; it is no text", notUtf8 = "The file is not UTF-8 text";
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("pieces.rin");

    const struct
    {
        const char* name;
        // A std::string because one row holds a zero byte; its length is given, as a plain literal
        // would end at the zero.
        std::string bytes;
        juce::String error;
    } sequences[] = {
        { "two-byte character", "\xc3\xab", {} },
        { "three-byte character", "\xe2\x82\xac", {} },
        { "four-byte character", "\xf0\x9f\x8e\xb5", {} },
        { "three-byte character cut short", "\xe2\x82Z", notUtf8 },
        { "four-byte character cut short", "\xf0\x9f\x8eZ", notUtf8 },
        { "byte that continues nothing", "\x80", notUtf8 },
        { "overlong form", "\xc0\xaf", notUtf8 },
        { "null after a broken character", std::string ("\xe2Z\0", 3), nullCharacter },
    };

    for (size_t pieceEnd : { 64 * 1024, 128 * 1024, 256 * 1024, 512 * 1024 })
    {
        // Moves the start of the sequence from one to four bytes before the boundary, so that a
        // character of up to four bytes is cut at each place inside it, and also ends exactly at
        // the boundary.
        for (size_t before = 1; before <= 4; ++before)
        {
            for (const auto& sequence : sequences)
            {
                SCOPED_TRACE (juce::String (sequence.name) + " starting " + juce::String ((int) before) + " bytes before " + juce::String ((int) pieceEnd));
                // The 3 is the length of the opening tag, so the sequence starts at pieceEnd -
                // before. With 65536 and 2 there are 65531 letters and the sequence starts at
                // 65534: a three-byte character has two bytes before the boundary and one after
                // it. The 1000 letters behind it make the text run on well past the boundary.
                auto bytes = "<r>" + std::string (pieceEnd - before - 3, 'a') + sequence.bytes + std::string (1000, 'b') + "</r>";
                ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));

                zarn::LargeBuffer text;
                const auto result = RinDocumentReader::readDocument (file, text);
                ASSERT_EQ (result.getErrorMessage(), sequence.error);

                if (sequence.error.isEmpty())
                {
                    // Compared inside EXPECT_TRUE so that a failure doesn't print two texts of up
                    // to half a megabyte.
                    EXPECT_TRUE (std::string_view (text.data(), text.size()) == bytes);
                }
            }
        }
    }
}

TEST (RinLoad, TextIsDecodedOrRefusedWithItsReason)
{
    using zarn::RinDocumentReader;
    const juce::String nullCharacter = "The file holds a null character; it is no text", notUtf8 = "The file is not UTF-8 text";
    // Keeps zero bytes inside a literal by taking its size. The UTF-16 row counts 18: two bytes of
    // mark and eight characters of two bytes each.
    const auto bytes = [] (const char* text, size_t size) { return std::string (text, size); };

    const struct
    {
        const char* name;
        std::string bytes;
        // What the buffer holds afterwards, which is empty where the text is refused. In the
        // ISO-8859-1 row the byte EB becomes C3 AB while the declaration stays as written, so
        // after decoding the declaration no longer tells how the bytes are encoded.
        std::string text;
        juce::String error;
    } cases[] = {
        { "ASCII over several words", "<r>seventeen bytes</r>", "<r>seventeen bytes</r>", {} },
        { "UTF-8 after a word of ASCII", "<r>abcdef Zo\xc3\xab</r>", "<r>abcdef Zo\xc3\xab</r>", {} },
        { "byte-order mark", "\xef\xbb\xbf<r>Zo\xc3\xab</r>", "<r>Zo\xc3\xab</r>", {} },
        { "UTF-16 with its mark", bytes ("\xff\xfe<\0r\0>\0\xeb\0<\0/\0r\0>\0", 18), "<r>\xc3\xab</r>", {} },
        { "ISO-8859-1 as declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xeb</r>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xc3\xab</r>", {} },
        { "null in the first word", bytes ("<r>\0</r>", 8), {}, nullCharacter },
        { "null in a later word", bytes ("<r>abcdefgh\0</r>", 16), {}, nullCharacter },
        { "null in a character", bytes ("<r>\xe2\0\xac</r>", 10), {}, nullCharacter },
        // The null character is named even after bytes that are not UTF-8.
        { "null after a broken character", bytes ("<r>\xc3Z and then \0</r>", 20), {}, nullCharacter },
        { "null in ISO-8859-1", bytes ("<?xml encoding='latin1'?><r>\0</r>", 33), {}, nullCharacter },
        { "broken character", "<r>abcdefgh \xc3Z</r>", {}, notUtf8 },
        { "character cut short at the end", "<r></r>\xe2\x82", {}, notUtf8 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // Decoding changes its argument in place, so each row works on a copy and keeps its bytes
        // for the second run below.
        auto text = c.bytes;
        const auto result = RinDocumentReader::decodeToUtf8 (text);
        EXPECT_EQ (result.getErrorMessage(), c.error);
        // On a refusal this also checks that no partly decoded text is left for a caller to use.
        EXPECT_EQ (text, c.text);

        // The reader's own buffer gives the same.
        auto buffer = zarn::LargeBuffer::copyOf (c.bytes.data(), c.bytes.size());
        const auto bufferResult = RinDocumentReader::decodeToUtf8 (buffer);
        EXPECT_EQ (bufferResult.getErrorMessage(), c.error);
        EXPECT_EQ (std::string (buffer.data(), buffer.size()), c.text);
    }
}

TEST (RinLoad, FilesOfMoreParticipantsThanTheBoundAreRefusedAsTheirPartiesAreRead)
{
    const auto partyOf = [] (const juce::String& reference, const juce::String& more = {}) {
        return "<Party><PartyReference>" + reference + "</PartyReference><PartyName><FullName>N</FullName></PartyName>" + more
            + "</Party>";
    };

    // The DisplayArtist refers to A, which makes the parties with that reference the artist's. The
    // parties under other references count as participants in any case.
    const auto rin11 = [] (const juce::String& parties) {
        return "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">"
               "<PartyList>"
            + parties
            + "</PartyList><ResourceList><SoundRecording><DisplayArtist><PartyReference>A</PartyReference></DisplayArtist>"
              "</SoundRecording></ResourceList></rin:RecordingInformationNotification>";
    };

    const auto rin10 = [] (const juce::String& parties) {
        return "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/rin/10\" SchemaVersionId=\"rin/10\">"
               "<PartyList>"
            + parties + "</PartyList></rin:RecordingInformationNotification>";
    };

    // One detail beyond the name is enough to turn a party of the artist's reference into a
    // participant.
    const auto phone = juce::String ("<PhoneNumber>1</PhoneNumber>");

    const struct
    {
        const char* name;
        juce::String text;
        int participants; // what the file gives when loaded without a bound
    } cases[] = {
        { "parties of another tool", rin11 (partyOf ("Q1") + partyOf ("Q2") + partyOf ("Q3")), 3 },
        // The parties of the artist's reference are participants only when they hold details.
        { "the artist named only", rin11 (partyOf ("A") + partyOf ("A") + partyOf ("Q1") + partyOf ("Q2")), 2 },
        { "the artist with details", rin11 (partyOf ("A", phone) + partyOf ("A", phone) + partyOf ("A", phone)), 3 },
        // The older format leaves out the fixed parties and later parties of a reference.
        { "older format", rin10 (partyOf ("P-00001") + partyOf ("Q1") + partyOf ("Q1") + partyOf ("Q2") + partyOf ("Q3")), 3 },
    };

    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("parties.rin");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_TRUE (file.replaceWithText (c.text));
        const auto unbounded = zarn::loadRinFile (file);
        ASSERT_TRUE (unbounded.loaded) << unbounded.error;
        // Fixes the true count before any bound is tried. In the older-format row, five parties
        // give three participants, since P-00001 and the second Q1 drop out.
        EXPECT_EQ (unbounded.rin.participantList.tree.getNumChildren(), c.participants);

        // The file size limit and the largest int keep the other limits out of the way, so only
        // the last argument can refuse. The bound is inclusive and counts participants, not
        // parties: the row that only names the artist has four parties and must open with a bound
        // of 2.
        const auto atBound = zarn::loadRinFile (file, zarn::RinDocumentReader::maxFileSize, std::numeric_limits<int>::max(), c.participants);
        EXPECT_TRUE (atBound.loaded) << atBound.error;
        EXPECT_EQ (atBound.rin.participantList.tree.getNumChildren(), c.participants);

        // One below the count must refuse. With three participants the bound is 2, and the message
        // names 2 both as the number exceeded and as the most allowed.
        const auto overBound = zarn::loadRinFile (file, zarn::RinDocumentReader::maxFileSize, std::numeric_limits<int>::max(), c.participants - 1);
        EXPECT_FALSE (overBound.loaded);
        EXPECT_EQ (overBound.error, "The file holds more than " + juce::String (c.participants - 1) + " participants; at most " + juce::String (c.participants - 1) + " can be opened here.");
        // The parties read before the bound was reached must not stay in the result.
        EXPECT_EQ (overBound.rin.participantList.tree.getNumChildren(), 0);
    }
}
