/*
 * Compares whole written files with stored expected ones, and checks what saving does to the
 * document itself. A builder makes a small or an edge-case document, saveRinFile writes it, and
 * the text is compared once line ends are evened out and the header's changing values are masked.
 * Any change in the writer's output, even in order or spacing, therefore fails here and needs the
 * expected files renewed. The last test saves a document with an undo manager and takes the
 * numbering back.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include "zarn_RinSchemaCheck.h"
#include <zarn_TestSupport.h>

namespace
{
zarn::Rin makeSmallDocument()
{
    zarn::Rin rin;
    rin.recording.artist_name = "Pat & The Band";
    rin.recording.title = "Small";
    // Unpadded on purpose of the comparison: the expected file fixes how three minutes and five
    // seconds are written.
    rin.recording.duration = "0:3:5";
    rin.recording.is_explicit = "No";

    // "Room" and "Tracking" tie this role to the studio below by name; no order index of the
    // studio is set in it.
    auto singer = zarn::test::makeParticipant ("1", "Pat", { { { "Voice", "Lead Vocals", "Room", "Tracking" } }, { { "Contributor", "Songwriter", "", "" } } });
    singer.country = "Canada";
    singer.city = "Toronto";
    auto room = zarn::test::makeParticipant ("2", "Room", { { { "Studio", "Tracking", "", "" } } });
    rin.setParticipants ({ room, singer });

    zarn::Equipment daw (zarn::Equipment::createTree(), nullptr);
    daw.name = "DAW";
    rin.setEquipment ({ daw });
    return rin;
}

// The header's texts that change from run to run.
juce::String maskHeader (juce::String text)
{
    for (auto* tag : { "FileId", "FileCreatedDateTime", "SystemType", "Version" })
    {
        // With abc as the FileId at the very start of a text, start is 0, the opening tag takes 8
        // characters and end is 11, so 11 - 0 - 8 = 3 characters give way to one star. Only the
        // first element of each name is masked; a later Version would be compared as it is.
        auto open = juce::String ("<") + tag + ">";
        auto start = text.indexOf (open);
        auto end = text.indexOf (start, juce::String ("</") + tag + ">");

        // A tag that isn't found leaves the text alone, and the comparison then shows the
        // difference.
        if (start >= 0 && end > start)
            text = text.replaceSection (start + open.length(), end - start - open.length(), "*");
    }

    return text;
}

// Appends to the participant's tree directly, with no publisher name set, so that any split text
// can be tried. The participant must already have its list of publisher references, as there is
// nothing to append to otherwise.
void addPublisherRef (zarn::Participant& participant, const juce::String& orderIndex, const juce::String& split)
{
    auto reference = zarn::PublisherRef::createDefaultTree();
    reference.setProperty (zarn::IDs::order_index, orderIndex, nullptr);
    reference.setProperty (zarn::IDs::split, split, nullptr);
    participant.tree.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST).appendChild (reference, nullptr);
}

// What the writer must get exactly right: markup, control, forbidden and non-ASCII characters
// in texts, attributes and the embedded JSON; publisher splits as numbers, as texts, twice for
// one publisher and for a publisher that isn't there; roles the contributors can't give back;
// studios sharing a name; equal and missing order indexes out of order; a participant tree
// without lists.
zarn::Rin makeEdgeCaseDocument()
{
    using zarn::test::makeParticipant;

    zarn::Rin rin;
    auto& recording = rin.recording;
    // Holds a two-byte and a four-byte character. fromUTF8 is needed because juce::String takes a
    // plain char pointer as ASCII. A hex escape runs on over any hex digits after it; here an r
    // and a quote end them.
    recording.artist_name = juce::String::fromUTF8 ("Bj\xc3\xb6rk & \"The\" <Band> \xf0\x9f\x8e\xb8");
    // A vertical tab may not occur in XML 1.0, not even escaped.
    recording.title = "Title\vwith a vertical tab";
    recording.albumRef.track_number = "7b";
    recording.tempo = "fast";
    recording.genre = "Rock";
    recording.albumRef.album.genre = "Pop";
    recording.albumRef.album.artist_name = "Album Artist";
    recording.lyrics = "la\nla\r\nla & <b>";
    recording.notification_type = "Final";
    recording.notes = "public \t notes";
    recording.private_notes = juce::String::fromUTF8 ("\xe4\xb8\xad\xe6\x96\x87");
    recording.mix_format = "MP3";
    recording.source_bitdepth = "24-bit";

    // Two studios are called "Studio A", but only this one has the Tracking and Mixing sessions
    // the singer's roles name. The other has the lower order index, so taking the first studio of
    // that name by number would pick the wrong one.
    auto studioA = makeParticipant ("3", "Studio A", { { { "Studio", "Tracking", "", "" } }, { { "Studio", "Mixing", "", "" } } });
    studioA.country = "Germany";
    studioA.notes = "quote \" back \\ slash";
    auto studioB = makeParticipant ("1", "Studio A", { { { "Studio", "My Own Session", "", "" } } });
    studioB.country = "Atlantis";
    auto studioC = makeParticipant ("9", "Studio C", { { { "Studio", "Overdub", "", "" } }, { { "Engineer", "Mixing Engineer", "", "" } } });

    auto singer = makeParticipant ("2", "Singer", { { { "Voice", "Lead Vocals", "Studio A", "Tracking" } }, { { "Contributor", "Songwriter", "", "" } }, { { "Drums", "Drums", "Studio A", "Mixing" } }, { { "Brass", "Trumpet", "Studio C", "Overdub" } } });
    // Commas inside single and double quotes belong to the alias: three aliases, not five.
    singer.other_aliases = "Alias A, \"Alias, B\", 'C, D'";
    singer.rights_organization = "ASCAP, \"BMI, Inc\"";
    singer.country = "Canada";
    singer.city = "Toronto";
    // The spaces must go before the last four characters are taken, or the result would be "789 ".
    singer.ssn = " 123-45-6789 ";
    singer.is_union_member = true;
    singer.linked_to_cloud_profile = true;
    singer.email = "s@example.com";
    singer.is_featured = "Yes";
    singer.is_credited = "No";
    singer.notes = juce::String::fromUTF8 ("notes \x01 control \x7f delete \xe2\x82\xac");

    auto publisher = makeParticipant ("5", "Pub Co", { { { "Organization", "Publishing Company", "", "" } } });
    auto otherPublisher = makeParticipant ("6", "Pub Two", { { { "Organization", "Publishing Company", "", "" } } });
    otherPublisher.country = "Atlantis";
    addPublisherRef (singer, "5", "50");
    addPublisherRef (singer, "6", "half");
    addPublisherRef (singer, "6", "rest");
    addPublisherRef (singer, "5", "");
    // No participant has order index 42, so this reference leads nowhere.
    addPublisherRef (singer, "42", "nobody");

    // Shares order index 4 with the next participant, so the expected file also fixes which of two
    // equals comes first.
    auto instrumentFirst = makeParticipant ("4", "Player", { { { "Drums", "Drums", "", "" } }, { { "Voice", "Lead Vocals", "", "" } }, { { "Brass", "Musician", "", "" } } });
    auto userDefined = makeParticipant ("4", "Same Order", { { { "Voice", "Throat Singing Deluxe", "Studio C", "Overdub" } }, { { "", "", "", "" } } });
    auto writer = makeParticipant ("10", "Writer", { { { "Contributor", "Composer", "", "" } }, { { "Contributor", "Lyricist", "", "" } } });

    rin.setParticipants ({ writer, studioA, singer, publisher, otherPublisher, instrumentFirst, userDefined,
                           makeParticipant ("", "No Order", {}), studioB, studioC });

    // Built by hand because makeParticipant sets roles. It has to stay the last child of the list:
    // the test of the party references finds it by that position.
    juce::ValueTree bare (zarn::IDs::PARTICIPANT);
    bare.setProperty (zarn::IDs::order_index, "8", nullptr);
    bare.setProperty (zarn::IDs::name, "Bare", nullptr);
    rin.participantList.tree.appendChild (bare, nullptr);

    zarn::Equipment microphone (zarn::Equipment::createTree(), nullptr);
    microphone.name = "Mic";
    microphone.tree.setProperty ("equipment_type", "Microphone", nullptr);
    rin.setEquipment ({ microphone });
    return rin;
}
} // namespace

TEST (Rin11WriterOutput, SmallDocumentIsWrittenExactly)
{
    zarn::test::TemporaryFolder folder;
    auto file = folder.getChildFile ("small.rin");
    ASSERT_TRUE (zarn::saveRinFile (makeSmallDocument(), file));

    auto written = file.loadFileAsString();
    // The pair of checks belongs together: the first wants a CRLF at all, the second takes out
    // every CRLF and allows no line feed to remain. "a\r\nb\nc" would pass the first and fail the
    // second.
    EXPECT_TRUE (written.contains ("\r\n"));
    EXPECT_FALSE (written.replace ("\r\n", "").contains ("\n"));

    // The stored file may have either kind of line end after a checkout, so both sides are brought
    // to plain line feeds. It has stars in the masked places already, as only the written text is
    // masked.
    auto expected = zarn::test::dataFile ("rin/small-expected.rin").loadFileAsString().replace ("\r\n", "\n");
    EXPECT_EQ (maskHeader (written.replace ("\r\n", "\n")).toStdString(), expected.toStdString());
}

TEST (Rin11WriterOutput, EdgeCaseDocumentIsWrittenExactly)
{
    zarn::test::TemporaryFolder folder;
    auto file = folder.getChildFile ("edges.rin");
    ASSERT_TRUE (zarn::saveRinFile (makeEdgeCaseDocument(), file));

    auto written = file.loadFileAsString().replace ("\r\n", "\n");
    auto expected = zarn::test::dataFile ("rin/edge-cases-expected.rin").loadFileAsString().replace ("\r\n", "\n");
    EXPECT_EQ (maskHeader (written).toStdString(), expected.toStdString());

    // Comes after the exact comparison, so that this still runs where the schema isn't available.
    zarn::test::RinSchemaCheck schema;
    ZARN_SKIP_WITHOUT_RIN_SCHEMA (schema)
    EXPECT_VALID_RIN11 (schema, file);
    ASSERT_TRUE (zarn::saveRinFile (makeSmallDocument(), file));
    EXPECT_VALID_RIN11 (schema, file);
}

TEST (Rin11WriterOutput, SavingChangesNothingButThePartyReferences)
{
    juce::UndoManager undoManager;
    // The document is built first and joined to the undo manager afterwards, so the steps of
    // building it aren't among those that can be undone.
    zarn::Rin rin (makeEdgeCaseDocument().tree, &undoManager);
    // createCopy makes a deep copy. A plain copy of the ValueTree would share its data and change
    // along with the document.
    const auto before = rin.tree.createCopy();

    zarn::test::TemporaryFolder folder;
    ASSERT_TRUE (zarn::saveRinFile (rin, folder.getChildFile ("edges.rin")));

    // A participant without lists is written without any being added to it.
    const auto bare = rin.participantList.tree.getChild (rin.participantList.tree.getNumChildren() - 1);
    EXPECT_EQ (bare.getNumChildren(), 0);
    // Two parties come before the participants, and studios aren't counted. Then follow No Order,
    // Singer, Player, Same Order, Pub Co and Pub Two as 3 to 8, so this one, with order index 8,
    // is the ninth.
    EXPECT_EQ (bare[zarn::IDs::reference_id].toString(), "P-00009");

    // The numbering is one step the user can take back, which gives the document as it was.
    EXPECT_FALSE (rin.tree.isEquivalentTo (before));
    ASSERT_TRUE (undoManager.undo());
    EXPECT_TRUE (rin.tree.isEquivalentTo (before));
}
