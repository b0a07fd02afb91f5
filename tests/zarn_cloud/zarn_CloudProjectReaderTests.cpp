/*
 * Checks how CloudJson turns a cloud project's JSON into a Rin with its recording, album and
 * participants. Studios and publishers stand in arrays of their own in the JSON; the reader makes
 * participants of them, and the merge steps then fill the references that roles and publisher
 * shares hold by id. Some tests read a whole fixture, others call one step with small inputs, and
 * the last two write a Rin with projectToJson and read it back. Roles and publisher references are
 * compared as one line of text, so a failure shows the whole list at once.
 */
#include <zarn_JsonTestSupport.h>

namespace
{
using namespace zarn;
using zarn::test::jsonFixture;
using zarn::test::oneLineJson;

// Writes each role as category/detail@studio id:order index:name:session role, joined by " | ". A
// role linked to studio 5 reads "Voice/Lead Vocals@5:7:Hall:Tracking"; one without a studio ends
// in "@-1:::".
juce::String describeRoles (const Participant& participant)
{
    juce::StringArray texts;

    for (const auto& role : participant.getRoles())
        texts.add (role.category.get() + "/" + role.detail.get() + "@" + juce::String (role.studioRef.id.get()) + ":"
                   + role.studioRef.order_index.get() + ":" + role.studioRef.name.get() + ":" + role.studioRef.role.get());

    return texts.joinIntoString (" | ");
}

// Writes each reference as id:order index:name:split, such as "4:10:Lane Songs:50.00". A reference
// without a publisher has id 0 here, not the -1 that a role without a studio has.
juce::String describePublisherRefs (const Participant& participant)
{
    juce::StringArray texts;

    for (const auto& ref : participant.getPublisherRefs())
        texts.add (juce::String (ref.id.get()) + ":" + ref.order_index.get() + ":" + ref.name.get() + ":" + ref.split.get());

    return texts.joinIntoString (" | ");
}

TEST (CloudProjectReader, RecordingAlbumAndSessions)
{
    // A fixed zone keeps the expected dates and session times the same on a machine in any time
    // zone. It must be set before the project is read.
    const test::ScopedTimeZone zone ("UTC");
    const auto rin = CloudJson::projectFromJson (jsonFixture ("cloud_project_received.json"));
    const auto& recording = rin.recording;

    EXPECT_EQ (recording.artist_name.get(), "Ada Lane");
    EXPECT_EQ (recording.version.get(), "");
    EXPECT_EQ (recording.tempo.get(), "120");
    EXPECT_EQ (recording.release_date.get(), "2021-03-07");
    EXPECT_EQ (recording.date_mastered.get(), "");
    EXPECT_EQ (recording.is_explicit.get(), "Yes");
    EXPECT_EQ (recording.contains_samples.get(), "No");
    EXPECT_TRUE (recording.is_indie.get());
    EXPECT_TRUE (recording.has_union_sessions.get());
    EXPECT_EQ (recording.moods.get(), "Happy, Calm");
    EXPECT_EQ (recording.recording_date.get(), "2021-02-03");
    EXPECT_EQ (recording.created_at.get(), "2024-01-01T10:00:00.000Z");
    EXPECT_EQ (recording.id.get(), "");

    const auto& album = recording.albumRef.album;
    EXPECT_EQ (album.id.get(), "300");
    EXPECT_EQ (album.album_title.get(), "Roads");
    EXPECT_EQ (album.genre.get(), "");
    EXPECT_EQ (recording.albumRef.track_number.get(), "3");
    EXPECT_EQ (recording.albumRef.disc_number.get(), "1");
    EXPECT_EQ (album.grid.get(), "A12425GABC1234002M");
    EXPECT_EQ (album.project_id.get(), "p-1");
    // The album's date has no leading zero in its month, while the recording's release date above
    // is padded to "2021-03-07"; the two are not interchangeable as text.
    EXPECT_EQ (album.release_date.get(), "2020-5-17");

    ASSERT_EQ (recording.unionSessions.size(), 2);
    EXPECT_EQ (recording.unionSessions[0].studio, 7);
    EXPECT_EQ (recording.unionSessions[0].startTime, WallClockTime (2021, 3, 3, 10, 0));
    // A session without a studio or start time stays in the list, with -1 and the null time in
    // their place.
    EXPECT_EQ (recording.unionSessions[1].studio, -1);
    EXPECT_EQ (recording.unionSessions[1].sessionType, "Mixing");
    EXPECT_TRUE (recording.unionSessions[1].startTime.isNull());
}

TEST (CloudProjectReader, ParticipantsStudiosAndPublishersAreRebuiltAndLinked)
{
    const auto participants = CloudJson::projectFromJson (jsonFixture ("cloud_project_received.json")).getParticipants();

    struct Expected
    {
        juce::int64 id;
        const char *orderIndex, *name, *roles, *publisherRefs;
    };

    // The project's own participants come first, then the studios, then the publishers. Number 8
    // is both a studio and a publisher, yet appears once with both roles. Blue Room has
    // Studio/Overdub because the first participant's role names studio 7 for an overdub session.
    // The third entry has no id (-1) but still gets an order index.
    const Expected expected[] = {
        { 1, "1", "Ada Lane",
          "Synthesizer / Sequencer/Programmer@7:7:Blue Room:Overdub | Voice/Lead Vocals@9:9:Attic:Production | /@-1::: | "
          "Voice/Background Vocals@-1:::",
          "8:8:Room Songs:33.33 | 10:10:Lane Songs:12.50 | 0:::0.00" },
        { 2, "2", "No Number", "", "" },
        { -1, "3", "Also No Number", "", "" },
        { 7, "7", "Blue Room", "Studio/Tracking@-1::: | Studio/Overdub@-1:::", "" },
        { 8, "8", "Room Songs", "Studio/Mixing@-1::: | Organization/Publishing Company@-1:::", "" },
        { 9, "9", "Attic", "Studio/Production@-1:::", "" },
        { 10, "10", "Lane Songs", "Organization/Publishing Company@-1:::", "" },
    };

    // ASSERT stops the test here on a wrong count, so the loop cannot read past the end of the
    // expected table.
    ASSERT_EQ (participants.size(), (int) std::size (expected));

    for (int i = 0; i < participants.size(); ++i)
    {
        const auto& p = participants.getReference (i);
        const auto& e = expected[i];
        SCOPED_TRACE (e.name);

        EXPECT_EQ (p.id.get(), e.id);
        EXPECT_EQ (p.order_index.get(), e.orderIndex);
        EXPECT_EQ (p.name.get(), e.name);
        EXPECT_EQ (describeRoles (p), e.roles);
        EXPECT_EQ (describePublisherRefs (p), e.publisherRefs);
    }

    // Index 5 is the studio Attic and 6 the publisher Lane Songs: their address details are
    // carried over along with their names.
    EXPECT_EQ (participants[5].city.get(), "Leeds");
    EXPECT_EQ (participants[6].city.get(), "London");
}

TEST (CloudProjectReader, ParticipantKeys)
{
    const auto participants = CloudJson::projectFromJson (jsonFixture ("cloud_project_received.json")).getParticipants();
    const auto& ada = participants.getReference (0);
    const auto& noNumber = participants.getReference (1);
    const auto& also = participants.getReference (2);

    // The number is text, so its leading zeros must survive.
    EXPECT_EQ (ada.ssn.get(), "0042");
    EXPECT_EQ (noNumber.ssn.get(), "0123");
    EXPECT_EQ (also.ssn.get(), "0007");
    EXPECT_EQ (ada.is_featured.get(), "Yes");
    // These flags have three states: "Yes", "No" and empty text.
    EXPECT_EQ (noNumber.is_featured.get(), "");
    EXPECT_EQ (ada.is_credited.get(), "No");
    EXPECT_EQ (noNumber.is_credited.get(), "No");
    EXPECT_EQ (also.is_credited.get(), "");
    EXPECT_EQ (ada.birth_date.get(), "1990-1-5");
    EXPECT_FALSE (ada.linked_to_cloud_profile.get());
}

TEST (CloudProjectReader, NotAnObject)
{
    // A null value, a text and an array all give the result of an empty project. The two yes/no
    // fields of the recording then read "No", not empty text.
    for (const auto& value : { juce::var(), juce::var ("text"), juce::JSON::parse ("[1, 2]") })
    {
        const auto rin = CloudJson::projectFromJson (value);
        EXPECT_EQ (rin.recording.title.get(), "");
        EXPECT_EQ (rin.recording.contains_samples.get(), "No");
        EXPECT_EQ (rin.recording.is_explicit.get(), "No");
        EXPECT_FALSE (rin.recording.is_indie.get());
        EXPECT_EQ (rin.recording.albumRef.album.album_title.get(), "");
        EXPECT_TRUE (rin.recording.unionSessions.isEmpty());
        EXPECT_TRUE (rin.getParticipants().isEmpty());
    }
}

Participant withOrderIndex (const juce::String& orderIndex)
{
    Participant participant;
    participant.order_index = orderIndex;
    return participant;
}

// Blank order indexes are numbered upwards from the larger of the start and one more than the
// highest number present; the return value is the next free number. With "10", "", "2", "" and
// start 1, the highest is 10, so the blanks become 11 and 12 and 13 is returned.
TEST (CloudProjectReader, NextOrderIndex)
{
    struct Case
    {
        std::vector<const char*> orderIndexes;
        int start;
        std::vector<const char*> numbered;
        int next;
    };

    // Text is read by its leading digits: "3a" counts as 3, so the blank after it gets 4, and
    // "abc" counts as 0. Texts that are not blank are left as they stand. Without blanks the start
    // itself can come back, as 9 does for "1", "2".
    const Case cases[] = {
        { { "1", "2", "3", "4", "5", "" }, 1, { "1", "2", "3", "4", "5", "6" }, 7 },
        { { "", "" }, 7, { "7", "8" }, 9 },
        { { "abc", "" }, 1, { "abc", "1" }, 2 },
        { { "abc", "" }, 0, { "abc", "1" }, 2 },
        { { "10", "", "2", "" }, 1, { "10", "11", "2", "12" }, 13 },
        { { "3a", "" }, 1, { "3a", "4" }, 5 },
        { { "1", "2" }, 9, { "1", "2" }, 9 },
        { {}, 4, {}, 4 },
    };

    for (const auto& c : cases)
    {
        juce::Array<Participant> participants;

        for (const auto* orderIndex : c.orderIndexes)
            participants.add (withOrderIndex (orderIndex));

        SCOPED_TRACE (c.start);
        // Must run before the loop below, which checks the numbers this call writes into the
        // participants.
        EXPECT_EQ (CloudJson::nextOrderIndex (participants, c.start), c.next);

        for (size_t i = 0; i < c.numbered.size(); ++i)
            EXPECT_EQ (participants[(int) i].order_index.get(), c.numbered[i]) << i;
    }
}

// Makes a studio or publisher as the merge steps expect it: an id to be found by, and one role to
// begin with.
Participant organization (juce::int64 id, const char* orderIndex, const char* name, const char* category, const char* detail)
{
    Participant participant;
    participant.id = id;
    participant.order_index = orderIndex;
    participant.name = name;
    test::addRole (participant, category, detail);
    return participant;
}

TEST (CloudProjectReader, MergeStudios)
{
    // Two studios share id 5 to show that the first one found is used, and one has no id.
    const juce::Array<Participant> studios {
        organization (5, "7", "Hall", "Studio", "Tracking"),
        organization (5, "8", "Hall Twin", "Studio", "Mixing"),
        organization (-1, "9", "No Id", "Studio", "Mixing"),
    };

    Participant singer;
    auto tracking = test::addRole (singer, "Voice", "Lead Vocals", "", "", "Tracking");
    auto overdubOne = test::addRole (singer, "Voice", "Background Vocals", "", "", "Overdub");
    auto overdubTwo = test::addRole (singer, "Voice", "Lead Vocals", "", "", "Overdub");
    auto unknown = test::addRole (singer, "Voice", "Lead Vocals", "x", "kept", "Mixing");
    auto none = test::addRole (singer, "Voice", "Lead Vocals");
    // Setting the id on the returned role also changes the singer, since both refer to the same
    // data.
    tracking.studioRef.id = 5;
    overdubOne.studioRef.id = 5;
    overdubTwo.studioRef.id = 5;
    unknown.studioRef.id = 6;

    // The list holds a copy of singer, but copies share their data, so the links made here are
    // seen through singer below.
    CloudJson::mergeStudios ({ singer }, studios);

    // Roles with id 5 take order index 7 and the name Hall. Id 6 matches no studio, so that role
    // keeps the "x" and "kept" it had, and the role without a studio stays unlinked.
    EXPECT_EQ (describeRoles (singer), "Voice/Lead Vocals@5:7:Hall:Tracking | Voice/Background Vocals@5:7:Hall:Overdub | "
                                       "Voice/Lead Vocals@5:7:Hall:Overdub | Voice/Lead Vocals@6:x:kept:Mixing | "
                                       "Voice/Lead Vocals@-1:::");
    // Hall gains a role for the session type it lacked, Overdub, and only once although two of the
    // singer's roles ask for it. Tracking was there already and is not repeated.
    EXPECT_EQ (describeRoles (studios[0]), "Studio/Tracking@-1::: | Studio/Overdub@-1:::");
    EXPECT_EQ (describeRoles (studios[1]), "Studio/Mixing@-1:::");
    // The singer's role with id -1 does not link to this studio, whose id is also -1: that value
    // means no id.
    EXPECT_EQ (describeRoles (studios[2]), "Studio/Mixing@-1:::");
}

TEST (CloudProjectReader, MergePublishers)
{
    const juce::Array<Participant> publishers {
        organization (4, "10", "Lane Songs", "Organization", "Publishing Company"),
        organization (4, "11", "Lane Twin", "Organization", "Publishing Company"),
    };

    Participant writer;
    test::addPublisherRef (writer, "", "", "50.00").id = 4;
    test::addPublisherRef (writer, "x", "kept", "25.00").id = 3;

    CloudJson::mergePublishers ({ writer }, publishers);

    // As with studios, the first publisher with id 4 is used, and a reference with an unknown id
    // keeps its own texts. The splits are untouched.
    EXPECT_EQ (describePublisherRefs (writer), "4:10:Lane Songs:50.00 | 3:x:kept:25.00");
    // Unlike mergeStudios, linking a publisher adds no role to it.
    EXPECT_EQ (publishers[0].getRoles().size(), 1);
}

TEST (CloudProjectReader, StudiosAndPublishersOfTheProject)
{
    const auto project = jsonFixture ("cloud_project_received.json");

    juce::StringArray studioNames, publisherNames;

    for (const auto& studio : CloudJson::readStudios (project))
        studioNames.add (studio.name.get());

    for (const auto& publisher : CloudJson::readPublishers (project))
        publisherNames.add (publisher.name.get());

    // Room Songs is in both lists, because each is read by itself; joining the two into one
    // participant is left to the reading of the whole project.
    EXPECT_EQ (studioNames.joinIntoString (","), "Blue Room,Room Songs,Attic");
    EXPECT_EQ (publisherNames.joinIntoString (","), "Room Songs,Lane Songs");

    EXPECT_TRUE (CloudJson::readStudios (juce::var()).isEmpty());
    EXPECT_TRUE (CloudJson::participantsFromJson (project, "missing", CloudJson::participantFromJson).isEmpty());
    // The value under "title" is no array, and reads as an empty list just as a missing key does.
    EXPECT_TRUE (CloudJson::participantsFromJson (project, "title", CloudJson::participantFromJson).isEmpty());
}

TEST (CloudProjectReader, AlbumWithoutAlbumObject)
{
    const auto albumRef = CloudJson::albumFromJson (juce::JSON::parse (R"({"title": "x"})"));

    const auto& tree = albumRef.album.tree;

    // Goes over whatever properties the album's tree holds instead of naming them, so a property
    // added later is checked too. The "title" outside an album object must not end up in the
    // album.
    for (int i = 0; i < tree.getNumProperties(); ++i)
        EXPECT_EQ (tree[tree.getPropertyName (i)].toString(), "") << tree.getPropertyName (i).toString();

    EXPECT_EQ (albumRef.track_number.get(), "");
}

TEST (CloudProjectReader, RolesFromJson)
{
    struct Case
    {
        const char* json;
        const char* role;
    };

    // A detail can decide the category, as "Mixing" alone gives Studio/Mixing, and some names are
    // translated, such as "Publisher" to "Publishing Company". An unknown detail or pair leaves
    // both parts empty but keeps the role and its studio. A missing session type becomes
    // Production, a null one stays empty, and studio id 0 means no studio, so its session type is
    // dropped.
    const Case cases[] = {
        { R"({"category": "", "detail": "Programming"})", "Synthesizer / Sequencer/Programmer@-1:::" },
        { R"({"category": "Organization", "detail": "Publisher"})", "Organization/Publishing Company@-1:::" },
        { R"({"category": "Studio", "detail": "Producer"})", "/@-1:::" },
        { R"({"detail": "Not A Role", "studio": {"studioId": 4}})", "/@4:::Production" },
        { R"({"detail": "Mixing", "studio": {"studioId": "5", "sessionType": null}})", "Studio/Mixing@5:::" },
        { R"({"detail": "Mixing", "studio": {"studioId": 0, "sessionType": "Vocal"}})", "Studio/Mixing@-1:::" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        // No studios are merged in this call, so the order index and name of a linked studio stay
        // empty in the expected texts.
        const auto participant = CloudJson::participantFromJson (juce::JSON::parse (juce::String (R"({"roles": [)") + c.json + "]}"));
        EXPECT_EQ (describeRoles (participant), c.role);
    }
}

// What the writer sends comes back through the reader, within what the two forms carry.
TEST (CloudProjectReader, RoundTrip)
{
    const auto source = test::makeSampleRin();
    // Going through text leaves only what JSON can carry, as a real transfer would, instead of
    // handing the writer's objects straight to the reader.
    const auto text = juce::JSON::toString (CloudJson::projectToJson (source), true);
    const auto read = CloudJson::projectFromJson (juce::JSON::parse (text));

    const auto& recording = read.recording;

    for (const auto* key : { "artist_name", "title", "version", "isrc", "genre", "record_label", "tempo", "duration",
                             "private_notes", "hashid", "recording_date", "is_explicit", "contains_samples", "is_indie" })
        EXPECT_EQ (recording.tree[key].toString(), source.recording.tree[key].toString()) << key;

    EXPECT_EQ (recording.release_date.get(), "2021-03-07");
    EXPECT_EQ (recording.moods.get(), "Happy,  Calm");

    const auto& album = recording.albumRef.album;
    const auto& sourceAlbum = source.recording.albumRef.album;

    for (const auto* key : { "album_title", "artist_name", "grid", "upc_ean", "version", "hashid", "release_date" })
        EXPECT_EQ (album.tree[key].toString(), sourceAlbum.tree[key].toString()) << key;

    EXPECT_EQ (album.id.get(), "300");
    EXPECT_EQ (recording.albumRef.track_number.get(), "3");

    const auto participants = read.getParticipants();
    juce::StringArray names;

    for (const auto& p : participants)
        names.add (p.name.get());

    // Studios and publishers are read back after the other participants.
    EXPECT_EQ (names.joinIntoString (","), "Ada Lane,Nobody,Blue Room,Lane Songs");

    const auto& ada = participants.getReference (0);
    const auto sourceAda = source.getParticipants()[0];

    for (const auto* key : { "order_index", "name", "legal_name", "other_aliases", "address1", "city", "state", "post_code",
                             "country", "email", "is_featured", "is_credited" })
        EXPECT_EQ (ada.tree[key].toString(), sourceAda.tree[key].toString()) << key;

    EXPECT_EQ (ada.id.get(), 1);
    EXPECT_EQ (ada.ssn.get(), "6789");
    EXPECT_EQ (ada.birth_date.get(), "1990-01-05");
    EXPECT_EQ (describeRoles (ada), "Voice/Lead Vocals@3:3:Blue Room:Tracking | Synthesizer / Sequencer/Programmer@-1:::");
    // The second reference names no publisher, but its split of 25 is still carried over.
    EXPECT_EQ (describePublisherRefs (ada), "4:4:Lane Songs:50.00 | 0:::25.00");

    EXPECT_EQ (describeRoles (participants[2]), "Studio/Tracking@-1::: | Studio/Mixing@-1:::");
    EXPECT_EQ (participants[2].city.get(), "Berlin");
    EXPECT_EQ (describeRoles (participants[3]), "Organization/Publishing Company@-1:::");
}
} // namespace

namespace
{
// One participant with both roles is written into two arrays, and reading must join the two
// entries again by their id.
TEST (CloudProjectReader, StudioThatIsAlsoAPublisherStaysOneParticipant)
{
    Rin source;
    Participant both;
    // No id is set here; the references read back below show that the order index 2 serves as the
    // id in the JSON.
    both.order_index = "2";
    both.name = "Room Songs";
    test::addRole (both, "Studio", "Mixing");
    test::addRole (both, "Organization", "Publishing Company");
    Participant writer;
    writer.order_index = "1";
    writer.name = "Ada";
    test::addRole (writer, "Contributor", "Songwriter", "2", "Room Songs", "Mixing");
    test::addPublisherRef (writer, "2", "Room Songs", "100");
    source.setParticipants ({ writer, both });

    const auto project = CloudJson::projectToJson (source);
    // Only the writer counts here: Room Songs goes to the studios and publishers arrays instead.
    EXPECT_EQ (project["trelliskParticipants"].size(), 1);
    EXPECT_EQ (project["studios"].size(), 1);
    EXPECT_EQ (project["publishers"].size(), 1);

    const auto participants = CloudJson::participantsFromJson (juce::JSON::parse (juce::JSON::toString (project)));
    // ASSERT guards the access to index 1 below. A third participant would mean that Room Songs
    // had been read twice.
    ASSERT_EQ (participants.size(), 2);
    EXPECT_EQ (participants[1].name.get(), "Room Songs");
    // The writer's Mixing session matches a role the studio has already, so none is added.
    EXPECT_EQ (describeRoles (participants[1]), "Studio/Mixing@-1::: | Organization/Publishing Company@-1:::");
    EXPECT_EQ (describeRoles (participants[0]), "Contributor/Songwriter@2:2:Room Songs:Mixing");
    // The split "100" comes back with two decimals.
    EXPECT_EQ (describePublisherRefs (participants[0]), "2:2:Room Songs:100.00");
}
} // namespace
