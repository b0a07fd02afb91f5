/*
 * These tests load recording documents with the RIN 1.1 reader and check the state that comes out:
 * participants, recording, album, equipment, warnings and the list of what was not kept. Most go
 * through a whole load, from a fixture or from XML written in the test, and so cover decoding and
 * linking together. Two call a single step directly, the parsing of a party's extra data and the
 * linking of references, to pin rules that a whole document would blur. Roles are compared as one
 * line of text, so a test sees their order, their studio links and any surplus role at once.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

namespace
{
// Returns the whole load result, not just the document, so that a test can also check the warnings
// and the list of content not kept. The name is relative to the rin folder of the test data.
zarn::RinLoadResult loadFixture (const char* name)
{
    return zarn::loadRinFile (zarn::test::dataFile (juce::String ("rin/") + name));
}

// Writes each role as category/detail, followed by @name(role)#index when it refers to a studio,
// and joins them in list order. A linked role gives "Drums/Drums @Studio B(Mixing)#11". A role
// with nothing in it gives "/", while a participant without roles gives an empty string, so the
// two cases stay distinct.
juce::String describeRoles (const zarn::Participant& participant)
{
    juce::StringArray texts;

    for (auto& role : participant.getRoles())
    {
        auto text = role.category.get() + "/" + role.detail.get();

        // The session role alone does not count as a reference. A reference whose name and order
        // index are both empty is left out of the text even if its role is still set.
        if (role.studioRef.name.get().isNotEmpty() || role.studioRef.order_index.get().isNotEmpty())
            text << " @" << role.studioRef.name.get() << "(" << role.studioRef.role.get() << ")#" << role.studioRef.order_index.get();

        texts.add (text);
    }

    return texts.joinIntoString (", ");
}
} // namespace

TEST (Rin11Reader, Parties)
{
    // The capture has to exist before the load, since the line checked at the end of this test is
    // logged while the file is read.
    zarn::test::ScopedLogCapture log;
    auto result = loadFixture ("parties.rin");
    ASSERT_TRUE (result.loaded);

    // What the state can't hold: a plain name after the first, a society's territory other
    // than the party's country, another system's identifier.
    EXPECT_EQ (result.warnings, zarn::RinLoadResult::contentNotKept);
    EXPECT_EQ (result.notKept.joinIntoString ("\n"), "A second PartyName in Party is not read\n"
                                                     "The TerritoryCode of an Affiliation is not read (3 times)\n"
                                                     "A ProprietaryId of another system in PartyId is not read");

    auto& recording = result.rin.recording;
    EXPECT_EQ (recording.artist_name.get(), "Main Act");
    EXPECT_EQ (recording.record_label.get(), "Label Co");

    // The label holds a share (the writer's publisher affiliation names it): it is a publisher
    // participant too, after the others.
    auto participants = result.rin.getParticipants();
    // This must be an ASSERT: the code below takes references into the array by index, which needs
    // the elements to exist. Those references point into this local array, not into the document.
    ASSERT_EQ (participants.size(), 3);
    EXPECT_EQ (participants[2].name.get(), "Label Co");
    EXPECT_EQ (participants[2].order_index.get(), "3");
    EXPECT_EQ (describeRoles (participants[2]), "Organization/Publishing Company");

    auto& publisher = participants.getReference (0);
    EXPECT_EQ (publisher.name.get(), "Publisher Ltd");
    EXPECT_EQ (publisher.order_index.get(), "1");
    EXPECT_EQ (publisher.manager.get(), "");
    EXPECT_EQ (publisher.city.get(), "Nowhere");
    EXPECT_EQ (publisher.country.get(), "");

    auto& person = participants.getReference (1);
    EXPECT_EQ (person.reference_id.get(), "P-00003");
    EXPECT_EQ (person.order_index.get(), "2");
    EXPECT_EQ (person.isni.get(), "0000000121032683");
    EXPECT_EQ (person.name.get(), "Plain Name");
    EXPECT_EQ (person.legal_name.get(), "Legal Name");
    // Several values share one text property, joined by a comma and a space. The rights
    // organizations further down follow the same form.
    EXPECT_EQ (person.other_aliases.get(), "Stage One, Stage Two");
    EXPECT_EQ (person.email.get(), "cloud@example.com");
    EXPECT_TRUE (person.linked_to_cloud_profile.get());
    EXPECT_EQ (person.participation_date.get(), "2020-01-01");
    EXPECT_EQ (person.manager.get(), "M");
    EXPECT_EQ (person.attorney.get(), "A");
    EXPECT_EQ (person.notes.get(), "N");
    EXPECT_EQ (person.country_of_performance.get(), "France");
    EXPECT_EQ (person.ssn.get(), "4321");
    EXPECT_TRUE (person.is_union_member.get());
    EXPECT_EQ (person.rights_organization.get(), "SACEM, PRS");
    EXPECT_EQ (person.address1.get(), "Line 1");
    EXPECT_EQ (person.address2.get(), "Line 2");
    EXPECT_EQ (person.city.get(), "Paris");
    EXPECT_EQ (person.country.get(), "France");
    EXPECT_EQ (person.phone.get(), "+33 1");
    EXPECT_EQ (person.birth_date.get(), "1980-02-03");

    auto publishers = person.getPublisherRefs();
    ASSERT_EQ (publishers.size(), 2);
    EXPECT_EQ (publishers[0].name.get(), "Publisher Ltd");
    // The order index is what ties a share to its publisher. The values 1 and 3 here are those of
    // Publisher Ltd and Label Co in the participant list above, so the second share points at the
    // entry made for the label.
    EXPECT_EQ (publishers[0].order_index.get(), "1");
    EXPECT_EQ (publishers[0].split.get(), "40");
    EXPECT_EQ (publishers[1].name.get(), "Label Co");
    EXPECT_EQ (publishers[1].order_index.get(), "3");

    // One role per "studios" entry; none of the studios is in the file, so the references are emptied.
    EXPECT_EQ (describeRoles (person), "/, /, /, /");

    // The unknown territory code is logged on one line, cut short.
    auto lines = log.lines();
    auto found = std::find_if (lines.begin(), lines.end(), [] (const juce::String& line) { return line.contains ("No country found"); });
    // Stops the test when no such line was logged, because the next check dereferences the
    // iterator.
    ASSERT_NE (found, lines.end());
    EXPECT_EQ (*found, "Country::getCountryForCode - No country found for code: ZZ injected line that goes on and on and on and on and on and on...");
}

TEST (Rin11Reader, StudiosEntriesOfTheExtras)
{
    zarn::Participant participant (false);
    // The last bracket pair gives the session role and the text before it the name, so "X (East)
    // (Mix)" splits into "X (East)" and "Mix". Without brackets the whole text serves as both name
    // and role, a missing closing bracket is tolerated, and null still yields a role, with an
    // empty reference. No linking runs here, so the references keep their names and have no order
    // index yet.
    zarn::rin1p1::readPartyExtras (R"json({"studios": ["Studio A (Mixing)", "X (East) (Mix)", "Studio A", "Open (End", null]})json", participant);
    EXPECT_EQ (describeRoles (participant),
               "/ @Studio A(Mixing)#, / @X (East)(Mix)#, / @Studio A(Studio A)#, / @Open(End)#, /");
}

// Linking looks studios up by name and session type, and publishers by name and role, through
// an index of the first participant of each: many of one name and a role added while linking
// must give what a walk over the list in order gives.
TEST (Rin11Reader, ReferencesLinkToTheFirstParticipantOfTheNameWithTheRole)
{
    using zarn::test::makeParticipant;
    // The arguments are the order index, the name and the roles, each role being category, detail,
    // studio name and session type. The order of the entries matters, because the first match has
    // to win.
    std::vector<zarn::Participant> list {
        makeParticipant ("1", "S", { { { "Studio", "Tracking", "", "" } } }),
        makeParticipant ("2", "S", { { { "Studio", "Tracking", "", "" } } }),
        makeParticipant ("3", "S", { { { "Studio", "Tracking", "", "" } }, { { "Studio", "Mixing", "", "" } } }),
        makeParticipant ("4", "S", { { { "Studio", "Mixing", "", "" } } }),
        makeParticipant ("5", "Engineer", { { { "Engineer", "Mixing Engineer", "S", "Mixing" } }, { { "Engineer", "Mastering Engineer", "S", "Mastering" } }, { { "Engineer", "Recording Engineer", "S", "" } }, { { "Engineer", "Assistant", "T", "Mixing" } } }),
        makeParticipant ("6", "Label", {}),
        makeParticipant ("7", "Label", {}),
        makeParticipant ("8", "Writer", {}),
        makeParticipant ("9", "Writer", {}),
    };

    // This is the entry with order index 7, as the vector counts from zero. The label before it
    // has the same name, so a search by name alone would stop at the wrong one.
    list[6].reference_id = "P-LABEL";

    // The first writer's share names the second label by its party, which makes that label a
    // publisher; the second writer's share then finds it by name and role.
    const auto addShare = [] (zarn::Participant& participant, bool linked) {
        // Both labels bear this name, so it cannot tell them apart. Only the party reference or
        // the role can.
        zarn::PublisherRef reference ("", "Label", "50");
        reference.role = "Publishing Company";

        if (linked)
            reference.tree.setProperty (zarn::rin1p1::linkedPartyReference(), "P-LABEL", nullptr);

        // A ValueTree is a handle to shared data, so appending to the child found here changes the
        // participant itself. A tree can have only one parent, which is why each call builds a
        // reference of its own.
        participant.tree.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST).appendChild (reference.tree, nullptr);
    };

    addShare (list[7], true);
    addShare (list[8], false);

    // The copies share their data with the participants in the list, so what linking changes
    // through them shows up in the checks on the list below.
    std::vector<juce::ValueTree> trees;

    for (auto& participant : list)
        trees.push_back (participant.tree);

    zarn::rin1p1::XmlDecoder::linkReferences (trees);

    // Mixing links to 3, the first S with that role, as 1 and 2 only have Tracking. No S has
    // Mastering and nobody is called T, so those two references are emptied while the roles stay.
    // A reference without a session type takes the first S, which is 1.
    EXPECT_EQ (describeRoles (list[4]), "Engineer/Mixing Engineer @S(Mixing)#3, Engineer/Mastering Engineer, "
                                        "Engineer/Recording Engineer @S()#1, Engineer/Assistant");
    // The label gained this role during linking, having started with none. The other label of the
    // same name must stay without roles.
    EXPECT_EQ (describeRoles (list[6]), "Organization/Publishing Company");
    EXPECT_EQ (describeRoles (list[5]), "");

    // Both shares must end at 7, the first through the party reference and the second through name
    // and role. A result of 6 would mean that the name alone had decided.
    for (auto* writer : { &list[7], &list[8] })
    {
        const auto shares = writer->getPublisherRefs();
        ASSERT_EQ (shares.size(), 1);
        EXPECT_EQ (shares[0].order_index.get(), "7");
    }
}

TEST (Rin11Reader, SoundRecordingAndMusicalWork)
{
    auto result = loadFixture ("sound-recording.rin");
    ASSERT_TRUE (result.loaded);

    auto& recording = result.rin.recording;
    EXPECT_EQ (recording.artist_name.get(), "Display Artist");
    EXPECT_EQ (recording.isrc.get(), "GBABC2000001");
    EXPECT_EQ (recording.title.get(), "The Title");
    EXPECT_EQ (recording.albumRef.track_number.get(), "7");
    EXPECT_EQ (recording.duration.get(), "00:03:45");
    EXPECT_EQ (recording.is_explicit.get(), "No");
    EXPECT_EQ (recording.genre.get(), "");
    // A date without a day is kept as it is, not filled up to a full date.
    EXPECT_EQ (recording.date_mastered.get(), "2021-03");
    EXPECT_EQ (recording.version.get(), "V2");
    EXPECT_EQ (recording.albumRef.disc_number.get(), "2");
    EXPECT_TRUE (recording.is_indie.get());
    EXPECT_FALSE (recording.has_union_sessions.get());
    EXPECT_TRUE (recording.unionSessions.isEmpty());
    EXPECT_EQ (recording.release_date.get(), "2020-01-05");
    EXPECT_EQ (recording.iswc.get(), "T-034.524.680-1");
    EXPECT_EQ (recording.lyrics.get(), "La la");

    // The main artist's party is credited (a lead vocalist): a participant too, after the others.
    auto participants = result.rin.getParticipants();
    ASSERT_EQ (participants.size(), 6);
    EXPECT_EQ (participants[5].name.get(), "Party Artist");
    EXPECT_EQ (describeRoles (participants[5]), "Voice/Lead Vocals");

    // Roles keep the order in which they were written, so each keeps its studio.
    auto& player = participants.getReference (0);
    // The middle role has no studio. If roles and studios slipped by one place, Studio B would
    // land on the songwriter and not on the drums.
    EXPECT_EQ (describeRoles (player),
               "Production/Producer @Studio A(Tracking)#10, Contributor/Songwriter, Drums/Drums @Studio B(Mixing)#11");
    // These flags are text, not booleans, because they have three states: "Yes", "No" and empty
    // when the file does not say. The participants below cover the other two.
    EXPECT_EQ (player.is_featured.get(), "Yes");
    EXPECT_EQ (player.is_credited.get(), "No");

    // Instrument values read as instruments, a Role value as the contributor role.
    auto& groups = participants.getReference (1);
    EXPECT_EQ (describeRoles (groups),
               "Contributor/Choir, Music Group/Choir Group, Music Group/Orchestra Group, Other Instrument/Unknown");
    EXPECT_EQ (groups.is_featured.get(), ""); // no flag given
    EXPECT_EQ (groups.is_credited.get(), "Yes");

    auto& lone = participants.getReference (2);
    EXPECT_EQ (describeRoles (lone), "Other Instrument/Musician");
    EXPECT_EQ (lone.is_featured.get(), "No");

    // Studios are participants too, listed after the contributors. The numbers 10 and 11 in the
    // role text above are order indexes, not positions in this array.
    EXPECT_EQ (participants[3].name.get(), "Studio A");
    EXPECT_EQ (participants[4].name.get(), "Studio B");
}

TEST (Rin11Reader, SessionsProjectEquipmentAndFiles)
{
    zarn::test::ScopedLogCapture log;
    auto result = loadFixture ("sessions.rin");
    ASSERT_TRUE (result.loaded);
    // The warnings are bit flags compared as a whole, so an unexpected extra warning fails the
    // test just as a missing one does.
    EXPECT_EQ (result.warnings, zarn::RinLoadResult::originUnknown | zarn::RinLoadResult::contentNotKept);

    auto studios = result.rin.getParticipants();
    ASSERT_EQ (studios.size(), 3);

    auto& room = studios.getReference (0);
    EXPECT_EQ (room.name.get(), "The Room");
    EXPECT_EQ (room.order_index.get(), "5");
    // One participant holds both session types: sessions that agree on studio name and order index
    // share an entry and add their roles to it.
    EXPECT_EQ (describeRoles (room), "Studio/Mixing, Studio/Mastering");
    EXPECT_EQ (room.address1.get(), "1 Road");
    EXPECT_EQ (room.country.get(), "Germany");
    EXPECT_EQ (room.isni.get(), "1");
    EXPECT_EQ (room.post_code.get(), "P");
    EXPECT_EQ (room.notes.get(), "5");

    // Same name, another studio order index: a studio of its own.
    auto& sameName = studios.getReference (1);
    EXPECT_EQ (sameName.name.get(), "The Room");
    EXPECT_EQ (sameName.order_index.get(), "6");
    EXPECT_EQ (describeRoles (sameName), "Studio/Tracking");
    EXPECT_EQ (sameName.manager.get(), "");

    // Studio names are compared with case, so this spelling makes a third studio. Its "/" is one
    // role with empty category and detail, not the absence of roles.
    auto& otherCase = studios.getReference (2);
    EXPECT_EQ (otherCase.name.get(), "the room");
    EXPECT_EQ (describeRoles (otherCase), "/");

    auto equipment = result.rin.getEquipment();
    ASSERT_EQ (equipment.size(), 2);
    EXPECT_EQ (equipment[0].name.get(), "Desk");
    // An equipment entry without a name still counts and keeps its place in the list.
    EXPECT_EQ (equipment[1].name.get(), "");

    auto& recording = result.rin.recording;
    auto& album = recording.albumRef.album;
    EXPECT_EQ (album.project_id.get(), "");
    EXPECT_EQ (album.artist_name.get(), "Album Artist");
    EXPECT_EQ (album.album_title.get(), "Album");
    EXPECT_EQ (album.genre.get(), "");
    EXPECT_EQ (album.upc_ean.get(), "0123");
    EXPECT_EQ (album.grid.get(), "A1");
    EXPECT_EQ (album.version.get(), "Deluxe");
    EXPECT_EQ (album.release_date.get(), "2020-01-05");

    // The first File of the source gives all of the source; the others are named.
    EXPECT_EQ (recording.source_format.get(), "PCM(WAV)");
    EXPECT_EQ (recording.source_bitdepth.get(), "24-bit");
    EXPECT_EQ (recording.source_samplerate.get(), "44.1k");
    // Each of these fields stands alone. The mix has only a sample rate, and its format and bit
    // depth stay empty instead of being taken from the source.
    EXPECT_EQ (recording.mix_format.get(), "");
    EXPECT_EQ (recording.mix_bitdepth.get(), "");
    EXPECT_EQ (recording.mix_samplerate.get(), "48");
    EXPECT_EQ (result.notKept.joinIntoString ("\n").toStdString(),
               "A File that is neither the original source nor the final mix is not read\n"
               "Only the first File of the original source is read");
}

TEST (Rin11Reader, RolesFromOtherToolsAreKept)
{
    auto result = loadFixture ("withdrawn-role.rin");
    ASSERT_TRUE (result.loaded);

    // A 1.1 file keeps withdrawn and older role names and reports the withdrawn one.
    EXPECT_EQ (result.warnings, zarn::RinLoadResult::rolesWithdrawn);
    // Both names survive as the detail of a role with an empty category, so the text is not lost
    // even though no category is assigned.
    EXPECT_EQ (describeRoles (result.rin.getParticipants()[0]), "/Korg, /Sound Design");
}

TEST (Rin11Reader, SectionsAreFoundIgnoringCaseButNotWithAPrefix)
{
    zarn::test::TemporaryFolder folder;
    auto result = zarn::test::loadRinText (folder, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                   "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">"
                                                   "<partylist><Party><PartyId><ProprietaryId Namespace=\"PADPIDA0000ZARN01X\">MainArtist</ProprietaryId>"
                                                   "</PartyId><PartyReference>P-00001</PartyReference><PartyName><FullName>Main Act</FullName></PartyName>"
                                                   "</Party></partylist><rin:MusicalWorkList><MusicalWork><Lyrics>never read</Lyrics></MusicalWork>"
                                                   "</rin:MusicalWorkList></rin:RecordingInformationNotification>");
    // Streaming the error into the assertion shows why the load failed.
    ASSERT_TRUE (result.loaded) << result.error;
    // The lower-case partylist was read, and its party became the recording's artist through the
    // MainArtist identifier. The lyrics stay empty because the section holding them has a prefix
    // on its name.
    EXPECT_EQ (result.rin.recording.artist_name.get(), "Main Act");
    EXPECT_EQ (result.rin.recording.lyrics.get(), "");
}

TEST (Rin11Reader, WhatIsNotReadIsNamedInDocumentOrderAroundAndInsideTheParties)
{
    // Parties of every kind the reader meets: read, named only, in another case, and one that
    // is no party; between and around them elements of other sections left out.
    zarn::test::TemporaryFolder folder;
    auto result = zarn::test::loadRinText (folder, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                   "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">"
                                                   "<Before/>"
                                                   "<PartyList>"
                                                   "<Party><PartyReference>P-1</PartyReference><PartyName><FullName>One</FullName></PartyName><Gender/></Party>"
                                                   "<Aside/>"
                                                   "<party><PartyReference>P-2</PartyReference><PartyName><FullName>Two</FullName></PartyName>"
                                                   "<PostalAddress><CityName>A</CityName></PostalAddress><PostalAddress><CityName>B</CityName></PostalAddress></party>"
                                                   "<Party><PartyReference>P-3</PartyReference><PartyName><FullName>Three</FullName><Shade/></PartyName><Gender/></Party>"
                                                   "</PartyList>"
                                                   "<Between/>"
                                                   "<ResourceList><SoundRecording><Mood/><Contributor><ContributorPartyReference>P-1</ContributorPartyReference>"
                                                   "</Contributor></SoundRecording></ResourceList>"
                                                   "<After/>"
                                                   "</rin:RecordingInformationNotification>");
    ASSERT_TRUE (result.loaded) << result.error;
    // The party in lower case counts like the others, and only the first of the three is credited
    // as a contributor. Being listed is enough to become a participant.
    EXPECT_EQ (result.rin.getParticipants().size(), 3);
    // Equal messages merge into one line with a count, placed where the first occurred: Gender
    // appears in the first and third party but is listed before Aside. Messages use the spelling
    // of the file, hence "in party" for the lower-case element.
    EXPECT_EQ (result.notKept.joinIntoString ("\n").toStdString(),
               "The element Before is not read\n"
               "The element Gender in Party is not read (2 times)\n"
               "The element Aside in PartyList is not read\n"
               "Only the first PostalAddress in party is read\n"
               "The element Shade in PartyName is not read\n"
               "The element Between is not read\n"
               "The element Mood in SoundRecording is not read\n"
               "The element After is not read");
}
