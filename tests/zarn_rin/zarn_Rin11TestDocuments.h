/*
 * Builds RIN documents in memory for the tests, and loads documents from raw bytes or text. The
 * builders make participants from roles, link them, set them on a Rin in one go and return it
 * without touching the disk. The links are plain texts, an order index or a studio's name and
 * role, and must agree at both ends, so changing one end means changing the other. The loaders
 * write a file into the caller's temporary folder first, because loadRinFile reads from a file.
 */
#pragma once

#include <zarn_rin/zarn_rin.h>

#include "zarn_TestSupport.h"

namespace zarn::test
{
/** A participant with a name, an order index and roles (category, detail, studio name, studio role). */
inline Participant makeParticipant (const juce::String& orderIndex, const juce::String& name,
                                    std::initializer_list<std::array<const char*, 4>> roles)
{
    Participant participant (false);
    participant.order_index = orderIndex;
    participant.name = name;
    juce::Array<Role> list;

    // Roles keep the order they are given in, which tests that read them back one by one depend
    // on.
    for (auto& r : roles)
    {
        Role role (r[0], r[1]);
        role.studioRef.name = r[2];
        role.studioRef.role = r[3];
        list.add (role);
    }

    participant.setRoles (list);
    return participant;
}

/** A document with every property the RIN 1.1 format carries set. */
inline Rin makeRichDocument()
{
    Rin rin;
    auto& recording = rin.recording;
    recording.artist_name = "The Harbour Lights";
    // The ampersand and angle brackets must be escaped in XML, or the file would not parse.
    recording.title = "Night & Day <Live>";
    recording.version = "Radio Edit";
    recording.isrc = "USABC2100001";
    recording.iswc = "T-034.524.680-1";
    recording.source_format = "PCM(WAV)";
    recording.source_bitdepth = "24-bit";
    recording.source_samplerate = "96k";
    // Format, bit depth and sample rate of the mix all differ from those of the source, so a
    // mix-up of the two would show.
    recording.mix_format = "DSD";
    recording.mix_bitdepth = "1-bit";
    recording.mix_samplerate = "2.8";
    recording.contains_samples = "No";
    // Differs from the album's genre below, as the two artist names do, so that a value taken from
    // the wrong one is noticed.
    recording.genre = "Rock";
    recording.moods = "Calm, Warm";
    recording.record_label = "Quayside Records";
    recording.is_explicit = "Yes";
    recording.key_signature = "C#m";
    recording.time_signature = "6/8";
    recording.tempo = "96";
    recording.date_mastered = "2021-03-08";
    // Month and day have no leading zeros here, unlike in the other dates of this document.
    recording.recording_date = "2021-2-1";
    recording.release_date = "2021-04-09";
    recording.original_artist = "Someone Else";
    // Quotes and a line break need escaping wherever the text ends up in JSON, not just in XML.
    recording.notes = "Public \"notes\"\nwith a line break";
    recording.private_notes = "Private notes";
    recording.duration = "01:02:03";
    recording.lyrics = "First line\nSecond line";
    recording.notification_type = "Update";
    recording.is_indie = true;
    recording.has_union_sessions = true;

    UnionSession session;
    // The order index of Studio A below, whose roles include the "Tracking" session named on the
    // next line.
    session.studio = 4;
    session.sessionType = "Tracking";
    session.startTime = WallClockTime (2021, 2, 2, 10, 0);
    session.endTime = WallClockTime (2021, 2, 2, 14, 30);
    recording.unionSessions.add (session);

    auto& albumRef = recording.albumRef;
    albumRef.track_number = "3";
    albumRef.disc_number = "1";
    auto& album = albumRef.album;
    album.album_title = "Harbour Nights";
    album.artist_name = "The Harbour Lights & Friends";
    album.catalog_id = "CAT-001";
    album.genre = "Pop";
    album.grid = "A12425GABC1234002M";
    album.upc_ean = "012345678905";
    album.version = "Deluxe";
    album.release_date = "2021-05-01";
    album.project_id = "42";

    // Covers the kinds of role side by side: a writer and an instrument without a studio, an
    // instrument in Studio A's Tracking session and a producer in its Mixing session.
    auto alice = makeParticipant ("1", "Alice Example",
                                  { { { "Contributor", "Songwriter", "", "" } },
                                    { { "Drums", "Drums", "Studio A", "Tracking" } },
                                    { { "Brass", "Trumpet", "", "" } },
                                    { { "Production", "Producer", "Studio A", "Mixing" } } });
    alice.legal_name = "Alice Q. Example";
    // The quotes keep the inner comma from parting the name: these are two aliases, not three.
    alice.other_aliases = "Al, \"Ali, the Drummer\"";
    alice.isni = "0000000121032683";
    alice.ipi_cae = "00052210040";
    alice.ipn = "10001";
    alice.address1 = "1 Main Street";
    alice.address2 = "Flat 2";
    alice.city = "Berlin";
    alice.state = "Berlin";
    alice.post_code = "10115";
    alice.country = "Germany";
    alice.rights_organization = "GEMA, PRS";
    alice.participation_date = "2021-01-02";
    alice.country_of_performance = "Germany";
    alice.email = "alice@example.com";
    alice.phone = "+49 30 1234";
    alice.manager = "Mo Manager";
    alice.attorney = "Ann Attorney";
    alice.notes = "Plays loud";
    alice.birth_date = "1990-01-05";
    // Four characters long, because the writer keeps just the last four; a longer value would not
    // come back whole.
    alice.ssn = "6789";
    alice.is_union_member = true;
    alice.is_featured = "Yes";
    alice.is_credited = "Yes";
    // Must match the order index and name of the publisher made below. The affiliation is found by
    // the order index, so renumbering the publisher alone would lose it.
    alice.publisherRefList.add (PublisherRef ("3", "Harbour Publishing", "50"));

    auto bob = makeParticipant ("2", "Bob Engineer", { { { "Engineer", "Mixing Engineer", "Studio A", "Mixing" } } });
    // Bob has No where Alice has Yes, so both answers occur in the document.
    bob.is_featured = "No";
    bob.is_credited = "No";
    bob.linked_to_cloud_profile = true;
    bob.email = "bob@example.com";

    auto publisher = makeParticipant ("3", "Harbour Publishing", { { { "Organization", "Publishing Company", "", "" } } });
    publisher.city = "London"; // a party's address, country included, is written only with a city
    publisher.country = "United Kingdom";

    // One role for each session: the names Tracking and Mixing are what the studio roles of Alice
    // and Bob refer to.
    auto studio = makeParticipant ("4", "Studio A", { { { "Studio", "Tracking", "", "" } }, { { "Studio", "Mixing", "", "" } } });
    studio.address1 = "5 Studio Road";
    studio.country = "United States of America";
    studio.isni = "0000000000000001";
    studio.manager = "Sam";
    studio.attorney = "Lex";
    studio.address2 = "Unit 3";
    studio.city = "Nashville";
    studio.state = "TN";
    studio.post_code = "37203";
    studio.email = "studio@example.com";
    studio.notes = "Great room";

    // Gives each role that names a studio that studio's order index. No names are compared, as
    // Studio A is the sole studio here; a second one would need that. The braces copy the
    // participants, so this relies on the copies sharing their trees with alice and bob.
    for (auto& participant : { alice, bob })
        for (auto& role : participant.getRoles())
            if (role.studioRef.name.get().isNotEmpty())
                role.studioRef.order_index = studio.order_index.get();

    // Set in the order 4, 2, 1, 3, so a writer that didn't sort by order index would be found out.
    rin.setParticipants ({ studio, bob, alice, publisher });

    Equipment first (Equipment::createTree(), nullptr);
    first.name = "Pro Tools";
    Equipment second (Equipment::createTree(), nullptr);
    second.name = "Logic Pro";
    rin.setEquipment ({ first, second });
    return rin;
}

/** A document built as code or an import may build it, whose participants have no order index
    of their own: none (by default), or all the same one. A drummer played at a studio that is
    its own engineer too, and at the second of two studios of one name. */
inline Rin makeDocumentWithoutOwnOrderIndexes (const juce::String& sharedOrderIndex = {})
{
    Rin rin;
    rin.recording.artist_name = "Artist";
    // The roles name their studios by text alone and carry no order index of a studio. "Studio A"
    // fits one participant, "Same Room" fits two.
    auto drummer = makeParticipant (sharedOrderIndex, "Pat", { { { "Drums", "Drums", "Studio A", "Tracking" } }, { { "Contributor", "Songwriter", "Same Room", "Mixing" } } });
    auto studio = makeParticipant (sharedOrderIndex, "Studio A", { { { "Studio", "Tracking", "", "" } }, { { "Engineer", "Recording Engineer", "Studio A", "Tracking" } } });
    studio.phone = "+49 30 1234";
    auto firstRoom = makeParticipant (sharedOrderIndex, "Same Room", { { { "Studio", "Mixing", "", "" } } });
    auto secondRoom = makeParticipant (sharedOrderIndex, "Same Room", { { { "Studio", "Mixing", "", "" } } });
    // The one thing that sets the two rooms apart; treating them as one because of their name
    // would lose or misplace it.
    secondRoom.city = "Hamburg";
    rin.setParticipants ({ drummer, studio, firstRoom, secondRoom });
    return rin;
}

/** Loads the bytes as a RIN file, written as "load.rin" in the folder. */
inline RinLoadResult loadRinBytes (const TemporaryFolder& folder, const void* data, size_t size)
{
    // The name is fixed, so a second call with the same folder replaces the file of the first.
    const auto file = folder.getChildFile ("load.rin");
    // With a size of zero JUCE deletes the file instead of writing an empty one, so loadRinFile
    // then gets a path with no file behind it.
    file.replaceWithData (data, size);
    return loadRinFile (file);
}

/** Loads the UTF-8 bytes of the text, as they are, as a RIN file. */
inline RinLoadResult loadRinText (const TemporaryFolder& folder, const juce::String& text)
{
    // The size counts bytes, not characters, and leaves out the terminating null, so no stray zero
    // byte ends up in the file.
    return loadRinBytes (folder, text.toRawUTF8(), text.getNumBytesAsUTF8());
}
} // namespace zarn::test
