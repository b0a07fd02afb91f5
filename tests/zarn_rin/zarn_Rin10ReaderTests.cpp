/*
 * Checks what loading makes of RIN 1.0 files, from one large data file down to bodies of a few
 * elements. The whole-file test compares the loaded document with one built by hand, and the
 * round-trip test compares a loaded document with what comes back after saving it as RIN 1.1; both
 * end in expectSameDocument, which compares the XML of the trees. The two table tests put a body
 * into a 1.0 envelope with loadRin10 and then look at single recording properties or at the
 * one-line text of participantSummary.
 */
#include <gtest/gtest.h>

#include <zarn_TestSupport.h>
#include <zarn_rin/zarn_rin.h>

namespace
{
using zarn::Participant;
using zarn::Role;

// One row of expected role data, filled by position: category, detail, then order index, name and
// role of the studio. The last three default to empty texts, so { "Production", "Producer" } is a
// role without a studio. All five are plain texts, so two values in the wrong order still compile
// and show up only as a mismatch.
struct ExpectedRole
{
    const char* category;
    const char* detail;
    const char* studioOrderIndex = "";
    const char* studioName = "";
    const char* studioRole = "";
};

// A participant without default items; every property not given keeps its default.
Participant makeParticipant (std::initializer_list<std::pair<const char*, juce::var>> properties,
                             std::initializer_list<ExpectedRole> roles)
{
    Participant participant (false);

    // Properties go into the tree by name, past the members of Participant, so a misspelt name
    // compiles and turns up only as an additional attribute when the trees are compared. The
    // nullptr means no undo history.
    for (auto& [name, value] : properties)
        participant.tree.setProperty (name, value, nullptr);

    for (auto& r : roles)
    {
        Role role (r.category, r.detail);
        role.studioRef.order_index = r.studioOrderIndex;
        role.studioRef.name = r.studioName;
        role.studioRef.role = r.studioRole;
        participant.roleList.add (role);
    }

    return participant;
}

// The document tests/data/rin10/whole-reader.rin must give, after the role migration of loading.
zarn::Rin makeExpectedWholeReaderDocument()
{
    zarn::Rin rin;
    auto& recording = rin.recording;
    auto& albumRef = recording.albumRef;
    auto& album = albumRef.album;

    // ValueTree lists its properties in the order they were first set, and the comparison is on
    // the XML text. Moving an assignment in this block can therefore fail the test even though the
    // values are the same.
    recording.artist_name = "Harbour Lights";
    recording.title = "Harbour Lights";
    recording.version = "Radio Edit";
    recording.isrc = "USABC1900001";
    recording.iswc = "T-034.524.680-1";
    albumRef.track_number = "7";
    albumRef.disc_number = "2";
    recording.moods = "Calm";
    recording.lyrics = "Lights on the harbour";
    recording.key_signature = "C minor";
    recording.time_signature = "6/8";
    recording.tempo = "96";
    recording.duration = "00:04:05";
    recording.date_mastered = "2019-05-20";
    recording.original_artist = "The Originals";
    recording.notes = ""; // an array in the comment is no text
    recording.private_notes = "Keep for the label";
    recording.is_explicit = "Yes";
    recording.genre = "Folk";
    album.genre = "Indie Folk";
    album.version = "Deluxe";
    // One release date must reach both the recording and its album; a reader that fills just one
    // of the two fails the comparison.
    recording.release_date = "2019-06-01";
    album.release_date = "2019-06-01";
    album.catalog_id = "QS-0042";
    recording.record_label = "Tidewater Records";
    album.artist_name = "Harbour Lights";
    album.album_title = "Harbour, Vol. 1";
    album.upc_ean = "012345678905";
    album.grid = "A1-2425G-ABC1234002-M";
    // The analog source is expected without sampling rate and bit depth. The mix below has both,
    // with the units as part of the text: "96k" and "24-bit", not 96 and 24.
    recording.source_format = "Analog";
    recording.source_samplerate = "";
    recording.source_bitdepth = "";
    recording.mix_format = "PCM(WAV)";
    recording.mix_samplerate = "96k";
    recording.mix_bitdepth = "24-bit";
    recording.contains_samples = "Yes";

    const juce::String us = "United States of America";
    // expectSameDocument pairs participants by position, so their sequence here is part of what is
    // expected. The order indexes rise with it from 2 to 9; the nameless first entry has none.
    juce::Array<Participant> participants;

    // A contributor entry naming no party; its unknown role keeps its text as a role of the
    // user's own, and its empty studio reference is not linked to the studio without a name.
    participants.add (makeParticipant ({}, { { "", "NotARole" } }));

    // The studio links show how a name is resolved. Two participants below are called Blackbird,
    // with order indexes 6 and 7, and the expected link is to 7, although neither of them has a
    // role "Recording": the session type of the link need not match. "Studio A (B)" keeps the
    // parentheses that belong to its name, and "Mixing" alone is the session type.
    auto ada = makeParticipant ({ { "isni", "0000000121032683" }, { "ipi_cae", "00052210040" }, { "ipn", "10293847" }, { "legal_name", "Ada M. Quill" }, { "other_aliases", "AQ, Quill" }, { "notes", "Lead: vocals" }, { "order_index", "2" }, { "cloud_profile_type", "Professional" }, { "linked_to_cloud_profile", true }, { "name", "Ada Quill" }, { "rights_organization", "ASCAP,PRS" }, { "address1", "1 Quay Street" }, { "address2", "Flat 2" }, { "city", "Nashville" }, { "state", "TN" }, { "post_code", "37203" }, { "country", us }, { "phone", "+1 615 555 0100" }, { "email", "ada@example.com" }, { "birth_date", "1990-04-01" } },
                                { { "Contributor", "Songwriter", "7", "Blackbird", "Recording" },
                                  { "Voice", "Vocals", "8", "Studio A (B)", "Mixing" },
                                  { "Production", "Producer" } });
    // The arguments are order index, name and split. "5" is the order index of the participant
    // "Quill Songs, Inc." below, and the comma in that name must not split it into two publishers.
    // No participant is called "Harbour Music", so that reference has a name and nothing else.
    ada.publisherRefList.add (zarn::PublisherRef ("5", "Quill Songs, Inc.", "50"));
    ada.publisherRefList.add (zarn::PublisherRef ("", "Harbour Music", ""));
    participants.add (ada);

    // "Quinet" is renamed on loading; "Synth Lead" is withdrawn and emptied.
    participants.add (makeParticipant ({ { "order_index", "3" }, { "name", "The Quay Five" } }, { { "Music Group", "Quintet" } }));
    participants.add (makeParticipant ({ { "order_index", "4" }, { "participation_date", "2019-03-04" }, { "name", "Sam Keys" } },
                                       { { "Synthesizer / Sequencer", "" }, { "Brass", "Trumpet" } }));
    participants.add (makeParticipant ({ { "order_index", "5" }, { "name", "Quill Songs, Inc." } },
                                       { { "Organization", "Publishing Company" } }));

    // The third session at Blackbird carries no identifier: it joins the first Blackbird only.
    participants.add (makeParticipant ({ { "participation_date", "2019-03-04" }, { "name", "Blackbird" }, { "address1", "2806 Azalea Place" }, { "country", us }, { "isni", "000000012345678X" }, { "manager", "Mo Lane" }, { "city", "Nashville" }, { "state", "TN" }, { "order_index", "6" } },
                                       { { "Studio", "Tracking" }, { "Studio", "Overdub" } }));
    participants.add (makeParticipant ({ { "participation_date", "2019-03-10" }, { "name", "Blackbird" }, { "isni", "0000000199999999" }, { "order_index", "7" } },
                                       { { "Studio", "Mixing" } }));
    participants.add (makeParticipant ({ { "name", "Studio A (B)" }, { "country", "United Kingdom" }, { "email", "book@studio-a.example" }, { "order_index", "8" } },
                                       { { "Studio", "Pre-Production" } }));
    participants.add (makeParticipant ({ { "order_index", "9" } }, { { "Studio", "Mastering" } }));
    rin.setParticipants (participants);

    juce::Array<zarn::Equipment> equipment;

    // The empty name in the middle is expected to keep its place: an item without a name is
    // neither dropped nor moved to the end, so the list has three items.
    for (auto* name : { "Neve 1073", "", "Studer A800" })
    {
        zarn::Equipment item;
        item.name = name;
        equipment.add (item);
    }

    rin.setEquipment (equipment);
    return rin;
}

// The XML text covers the type, the properties and the children of the tree, so comparing two such
// texts compares the whole subtree, and a failure prints both sides in readable form.
juce::String describe (const juce::ValueTree& tree)
{
    return tree.toXmlString (juce::XmlElement::TextFormat().withoutHeader());
}

// The participants are compared one by one before the whole tree, so that a difference is reported
// with the number of the participant and a short text. The last comparison, of the complete
// document, then catches what lies outside the participants and the recording. ASSERT_EQ leaves
// this function only; the test that called it goes on.
void expectSameDocument (const zarn::Rin& expected, const zarn::Rin& actual)
{
    // With different counts the loop would compare a participant with the default one that
    // juce::Array gives for an index past its end, and report nonsense, so it stops here instead.
    ASSERT_EQ (expected.getParticipants().size(), actual.getParticipants().size());

    for (int i = 0; i < expected.getParticipants().size(); ++i)
    {
        SCOPED_TRACE ("participant " + std::to_string (i));
        EXPECT_EQ (describe (expected.getParticipants()[i].tree), describe (actual.getParticipants()[i].tree));
    }

    EXPECT_EQ (describe (expected.recording.tree), describe (actual.recording.tree));
    EXPECT_EQ (describe (expected.tree), describe (actual.tree));
}
} // namespace

// The warnings are compared as a whole value, not bit by bit. Besides having both role flags set,
// the result must therefore be free of the warning that a file was not written by this system,
// which the small documents below expect as 1.
TEST (Rin10Reader, WholeFileGivesTheExpectedDocumentAndWarnings)
{
    zarn::test::ScopedLogCapture log;
    const auto result = zarn::loadRinFile (zarn::test::dataFile ("rin10/whole-reader.rin"));

    ASSERT_TRUE (result.loaded);
    // Written by this system (its first party carries our namespace); "Quinet" and "Publisher"
    // were renamed, "Synth Lead" withdrawn.
    EXPECT_EQ (result.warnings, zarn::RinLoadResult::rolesRenamed | zarn::RinLoadResult::rolesWithdrawn);
    expectSameDocument (makeExpectedWholeReaderDocument(), result.rin);
}

TEST (Rin10Reader, SavedAsRin11LoadsBackToTheSameDocument)
{
    zarn::test::ScopedLogCapture log;
    zarn::test::TemporaryFolder folder;
    const auto saved = folder.getChildFile ("round-trip.rin");

    // Everything in this file has a place in RIN 1.1.
    auto first = zarn::loadRinFile (zarn::test::dataFile ("rin10/round-trip.rin"));
    ASSERT_TRUE (first.loaded);
    ASSERT_TRUE (zarn::saveRinFile (first.rin, saved));
    // Without this check the last comparison could pass for the wrong reason: a file still written
    // as 1.0 would go through the same reader twice and say nothing about RIN 1.1.
    ASSERT_EQ (zarn::detectRinSchemaVersion (saved), "1.1");

    const auto second = zarn::loadRinFile (saved);
    ASSERT_TRUE (second.loaded);
    expectSameDocument (first.rin, second.rin);
}

namespace
{
// Wraps the body in the root element of a 1.0 file and loads it through the same entry point as a
// real file. The namespace and SchemaVersionId both name version 10. The closing tag of the root
// is added here, so the body has to close whatever else it opens.
zarn::RinLoadResult loadRin10 (const zarn::test::TemporaryFolder& folder, const juce::String& body)
{
    const auto file = folder.getChildFile ("small.rin");
    // The file of an earlier call is overwritten, which lets the rows of a table share one folder
    // as long as they run one after the other.
    file.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/rin/10\" "
                          "SchemaVersionId=\"rin/10\">\n"
                          + body + "\n</rin:RecordingInformationNotification>\n");
    return zarn::loadRinFile (file);
}

// Gives "name [category/detail@studio name/studio role#studio order index, ...]", with "; "
// between participants. The separators stay when a value is empty: a role with nothing in it reads
// "/@/#", and a participant without a name starts with the blank before the bracket, which is why
// some expected texts begin with " [".
juce::String participantSummary (const zarn::Rin& rin)
{
    juce::StringArray lines;

    for (auto& participant : rin.getParticipants())
    {
        juce::StringArray roles;

        for (auto& role : participant.getRoles())
            roles.add (role.category.get() + "/" + role.detail.get() + "@" + role.studioRef.name.get() + "/"
                       + role.studioRef.role.get() + "#" + role.studioRef.order_index.get());

        lines.add (participant.name.get() + " [" + roles.joinIntoString (", ") + "]");
    }

    return lines.joinIntoString ("; ");
}
} // namespace

TEST (Rin10Reader, RecordingFieldsOfSmallDocuments)
{
    struct Case
    {
        const char* name;
        const char* body;
        std::vector<std::pair<const char*, const char*>> recording;
    };

    // The file rows show how the texts are formed. Under WavFile the rate "44.1" becomes "44.1k";
    // under WAVFILE, which matches no known type, the format is empty and the rate stays "44.1". A
    // DSD rate stays "2.8", while its depth "1" becomes "1-bit". The first File is the source and
    // the second the mix, so a single File leaves the mix fields empty. Values are matched by
    // case, as "explicit" and "True" ending in "No" show, but tags are not.
    const Case cases[] = {
        { "no children", "", { { "is_explicit", "No" }, { "contains_samples", "No" }, { "duration", "" }, { "source_format", "" }, { "mix_format", "" }, { "artist_name", "" } } },
        { "texts compared exactly",
          "<ResourceList><SoundRecording><ParentalWarningType>explicit</ParentalWarningType>"
          "<ContainsSamples>True</ContainsSamples></SoundRecording></ResourceList>"
          "<FileList><File><FileType>WAVFILE</FileType><SamplingRate>44.1</SamplingRate></File></FileList>",
          { { "is_explicit", "No" }, { "contains_samples", "No" }, { "source_format", "" }, { "source_samplerate", "44.1" } } },
        { "one file: DSD source, no mix",
          "<FileList><File><FileType>DsdFile</FileType><SamplingRate>2.8</SamplingRate><BitDepth>1</BitDepth></File></FileList>",
          { { "source_format", "DSD" }, { "source_samplerate", "2.8" }, { "source_bitdepth", "1-bit" }, { "mix_format", "" }, { "mix_samplerate", "" }, { "mix_bitdepth", "" } } },
        { "text between files is no file",
          "<FileList>stray<File><FileType>WavFile</FileType><SamplingRate>44.1</SamplingRate></File>stray"
          "<File><FileType>AnaFile</FileType></File></FileList>",
          { { "source_format", "PCM(WAV)" }, { "source_samplerate", "44.1k" }, { "mix_format", "Analog" } } },
        { "the last party of the main artist's reference wins; tags ignore case",
          "<partylist><Party><PartyReference>P-00001</PartyReference><PartyName><FullName>First</FullName></PartyName></Party>"
          "<Other><PartyReference>P-00001</PartyReference><PartyName><FullName>Second</FullName></PartyName></Other></partylist>"
          "<resourcelist><soundrecording><MAINARTIST>P-00001</MAINARTIST></soundrecording></resourcelist>",
          { { "artist_name", "Second" }, { "record_label", "" } } },
        { "a comment that is no JSON object",
          "<Comment>[\"release_date\", \"2019\"]</Comment>",
          { { "release_date", "" }, { "moods", "" }, { "notes", "" } } },
    };

    zarn::test::TemporaryFolder folder;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto result = loadRin10 (folder, c.body);
        // A failed ASSERT leaves the whole test, so the rows after a document that doesn't load
        // are not run.
        ASSERT_TRUE (result.loaded);

        // Only the properties named in the row are looked at. A property the tree lacks reads as
        // an empty text, so an expected "" accepts both a missing and an empty one.
        for (auto& [property, expected] : c.recording)
            EXPECT_EQ (result.rin.recording.tree[property].toString(), juce::String (expected)) << property;
    }
}

TEST (Rin10Reader, ParticipantsOfSmallDocuments)
{
    struct Case
    {
        const char* name;
        const char* body;
        const char* participants;
        // Compared with the complete warning value. 1 stands for a file not written by this
        // system, and the row with the withdrawn featuring role expects 4. The value 1 also
        // decides how the row is loaded, see the loop below.
        int warnings;
    };

    // Opens PartyList and leaves it open, so that a row can add parties of its own; a row loaded
    // behind this text has to supply the closing tag. The party with our namespace is what makes
    // the file count as written by this system.
    const juce::String ours = "<PartyList><Party><PartyReference>P-00001</PartyReference><PartyId>"
                              "<ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">MainArtist</ProprietaryId></PartyId></Party>";

    // In the row with three studios, "Room1 (Recording);Room2 (Mixing);Room3" is split at the
    // semicolons. Room1 goes to the one contributor role, the other two get empty roles of their
    // own, and Room3, having no parentheses, serves as both studio name and session type. In the
    // row with conflicting identifiers, the Overdub session has no ISNI and joins the first Room1,
    // with "A"; the later session with "B" passes over that one and joins the second.
    const Case cases[] = {
        { "not written by us", "", "", 1 },
        { "main artist and label only; a contributor naming the main artist",
          "<Party><PartyReference>P-00002</PartyReference></Party></PartyList>"
          "<ResourceList><SoundRecording><ContributorReference><SoundRecordingContributorReference>P-00001"
          "</SoundRecordingContributorReference><Role>Musician</Role><InstrumentType>Trumpet</InstrumentType>"
          "</ContributorReference></SoundRecording></ResourceList>",
          " [Brass/Trumpet@/#]", 0 },
        { "a featuring role marks the participant, then is withdrawn",
          "<Party><PartyReference>P-00003</PartyReference><PartyName><FullName>Guest</FullName></PartyName></Party></PartyList>"
          "<ResourceList><SoundRecording><ContributorReference><SoundRecordingContributorReference>P-00003"
          "</SoundRecordingContributorReference><InstrumentType>Featuring</InstrumentType></ContributorReference>"
          "</SoundRecording></ResourceList>",
          "Guest [Voice/@/#]", 4 },
        { "studio roles beyond the contributor entries keep empty roles; more entries append",
          "<Party><PartyReference>P-00003</PartyReference><PartyId><ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">"
          "\"Studio\":\"Room1 (Recording);Room2 (Mixing);Room3\"</ProprietaryId></PartyId>"
          "<PartyName><FullName>Eve</FullName></PartyName></Party></PartyList>"
          "<ResourceList><SoundRecording><ContributorReference><SoundRecordingContributorReference>P-00003"
          "</SoundRecordingContributorReference><Role>Engineer</Role></ContributorReference></SoundRecording></ResourceList>",
          "Eve [Engineer/Engineer@Room1/Recording#, /@Room2/Mixing#, /@Room3/Room3#]", 0 },
        { "a studio name that is the empty text links nothing; a named one links",
          "<Party><PartyReference>P-00003</PartyReference><PartyId><ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">"
          "\"Index\":\"1\",\"Studio\":\"Room1 (Mixing)\"</ProprietaryId></PartyId>"
          "<PartyName><FullName>Eve</FullName></PartyName></Party></PartyList>"
          "<ResourceList><SoundRecording>"
          "<ContributorReference><SoundRecordingContributorReference>P-00003</SoundRecordingContributorReference>"
          "<Role>Engineer</Role></ContributorReference>"
          "<ContributorReference><SoundRecordingContributorReference>P-00003</SoundRecordingContributorReference>"
          "<Role>StudioProducer</Role></ContributorReference></SoundRecording></ResourceList>"
          "<SessionList><Session><SessionType>Mixing</SessionType><Comment>{\"index\": 2}</Comment></Session>"
          "<Session><SessionType>Mixing</SessionType><VenueName>Room1</VenueName><Comment>{\"index\": 3}</Comment></Session>"
          "</SessionList>",
          "Eve [Engineer/Engineer@Room1/Mixing#3, Production/Producer@/#];  [Studio/Mixing@/#]; Room1 [Studio/Mixing@/#]", 0 },
        { "sessions with conflicting identifiers stay apart; a later one joins the first that agrees",
          "</PartyList><SessionList>"
          "<Session><SessionType>Tracking</SessionType><VenueName>Room1</VenueName><Comment>{\"isni\": \"A\"}</Comment></Session>"
          "<Session><SessionType>Mixing</SessionType><VenueName>Room1</VenueName><Comment>{\"isni\": \"B\"}</Comment></Session>"
          "<Session><SessionType>Overdub</SessionType><VenueName>Room1</VenueName></Session>"
          "<Session><SessionType>Mastering</SessionType><VenueName>Room1</VenueName><Comment>{\"isni\": \"B\"}</Comment></Session>"
          "<Session><SessionType>Recording</SessionType><VenueName>Room2</VenueName></Session>"
          "</SessionList>",
          "Room1 [Studio/Tracking@/#, Studio/Overdub@/#]; Room1 [Studio/Mixing@/#, Studio/Mastering@/#]; Room2 [/@/#]", 0 },
        { "values the 1.0 table lacks keep their text as roles of the user's own",
          "<Party><PartyReference>P-00003</PartyReference><PartyName><FullName>Pat</FullName></PartyName></Party></PartyList>"
          "<ResourceList><SoundRecording><ContributorReference><SoundRecordingContributorReference>P-00003"
          "</SoundRecordingContributorReference><Role>Producer</Role><InstrumentType>Piano</InstrumentType>"
          "</ContributorReference></SoundRecording></ResourceList>",
          "Pat [/Producer@/#, /Piano@/#]", 0 },
    };

    zarn::test::TemporaryFolder folder;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A row that expects exactly 1 is loaded without our party in front, since that party
        // would prevent the warning. Other rows get it, and so their bodies start inside the open
        // PartyList.
        const auto result = loadRin10 (folder, c.warnings == 1 ? juce::String (c.body) : ours + c.body);
        ASSERT_TRUE (result.loaded);
        EXPECT_EQ (participantSummary (result.rin), juce::String (c.participants));
        EXPECT_EQ (result.warnings, c.warnings);
    }
}
