/*
 * Turns entry JSON into the model objects and checks the fields that come out. The input is a
 * stored fixture or a short literal, which goes through one of the RinJson readers, and the
 * results are read from typed properties or straight from the underlying value trees. The last
 * test closes the loop: it writes a sample document, reads it back and writes it again, so it
 * depends on the writer as well as the reader.
 */
#include <zarn_JsonTestSupport.h>

namespace
{
using namespace zarn;
using zarn::test::jsonFixture;
using zarn::test::oneLineJson;

TEST (EntryJsonReader, RecordingWithItsAlbum)
{
    const auto recording = RinJson::recordingFromEntryJson (jsonFixture ("entry_received.json"));

    EXPECT_EQ (recording.title.get(), "Night Drive");
    EXPECT_EQ (recording.id.get(), "91");
    EXPECT_EQ (recording.is_public.get(), "1");
    // Keys of the entry that are not properties of a recording must not leak into its tree. Album
    // data belongs in albumRef, which is checked below.
    EXPECT_FALSE (recording.tree.hasProperty ("tags"));
    EXPECT_FALSE (recording.tree.hasProperty ("albums"));
    EXPECT_TRUE (recording.unionSessions.isEmpty());

    const auto& albumRef = recording.albumRef;
    const auto& album = albumRef.album;
    EXPECT_EQ (albumRef.track_number.get(), "3");
    EXPECT_EQ (albumRef.disc_number.get(), "1");
    EXPECT_EQ (album.album_title.get(), "Roads");
    EXPECT_EQ (album.release_date.get(), "2020-01-01");
    EXPECT_EQ (album.grid.get(), "A12425GABC1234002M");
    EXPECT_EQ (album.upc_ean.get(), "0123456789012");
    EXPECT_EQ (album.version.get(), "Deluxe");
    EXPECT_EQ (album.tree["id"], juce::var ("44"));
    EXPECT_EQ (album.tree["is_searchable"], juce::var ("1"));
    EXPECT_EQ (album.tree["is_viewable"], juce::var ("0"));
    // The title is stored on the album's own tree, not on the reference that carries the track and
    // disc numbers.
    EXPECT_FALSE (albumRef.tree.hasProperty ("album_title"));
}

TEST (EntryJsonReader, ExplicitFlagIsReadBack)
{
    // Only the exact words "Explicit" and "NotExplicit" are translated. Other text passes through
    // unchanged, so "explicit" in lower case stays "explicit" and an empty value stays empty.
    const std::pair<const char*, const char*> cases[] = {
        { "Explicit", "Yes" },
        { "NotExplicit", "No" },
        { "Yes", "Yes" },
        { "explicit", "explicit" },
        { "", "" },
    };

    for (const auto& [written, read] : cases)
    {
        juce::DynamicObject::Ptr entry = new juce::DynamicObject();
        entry->setProperty ("is_explicit", written);
        EXPECT_EQ (RinJson::recordingFromEntryJson (juce::var (entry.get())).is_explicit.get(), read) << written;
    }
}

TEST (EntryJsonReader, AlbumsThatAreMissingOrEmpty)
{
    // An empty array, a value of the wrong type and a missing key must all leave a default album.
    // Comparing the property count with a fresh default tree catches stray properties that the
    // title check would miss.
    for (const auto* json : { R"({"albums": []})", R"({"albums": "Roads"})", R"({})" })
    {
        const auto recording = RinJson::recordingFromEntryJson (juce::JSON::parse (json));
        EXPECT_EQ (recording.albumRef.album.album_title.get(), "") << json;
        EXPECT_EQ (recording.albumRef.album.tree.getNumProperties(), Album::createDefaultTree().getNumProperties()) << json;
    }

    // Here the album object is passed directly, without an "albums" array around it. The JSON
    // number 2 is read back as the text "2".
    const auto single = RinJson::albumRefFromEntryJson (juce::JSON::parse (R"({"album_title": "Solo", "track_number": 2})"));
    EXPECT_EQ (single.album.album_title.get(), "Solo");
    EXPECT_EQ (single.track_number.get(), "2");
}

TEST (EntryJsonReader, Participants)
{
    const auto rin = RinJson::rinFromEntryJson (jsonFixture ("entry_received.json"));
    const auto participants = rin.getParticipants();
    ASSERT_EQ (participants.size(), 4);

    const auto& ada = participants.getReference (0);
    EXPECT_EQ (ada.name.get(), "Ada Lane");
    EXPECT_EQ (ada.is_credited.get(), "No");
    EXPECT_EQ (ada.is_featured.get(), "Yes");
    // Aliases become one comma-separated text, and a repeated alias is kept.
    EXPECT_EQ (ada.other_aliases.get(), "A, B, A");
    EXPECT_EQ (ada.hashid.get(), "p1");

    const auto refs = ada.getPublisherRefs();
    ASSERT_EQ (refs.size(), 1);
    EXPECT_EQ (refs[0].name.get(), "Lane Songs");
    EXPECT_EQ (refs[0].split.get(), "50");
    // The reader leaves the id at -1, the value a newly built PublisherRef also has.
    EXPECT_EQ (refs[0].id.get(), -1);

    const auto roles = ada.getRoles();
    ASSERT_EQ (roles.size(), 1);
    EXPECT_EQ (roles[0].detail.get(), "");
    EXPECT_EQ (roles[0].studioRef.name.get(), "Blue Room");
    EXPECT_EQ (roles[0].studioRef.order_index.get(), "3");
    EXPECT_EQ (roles[0].studioRef.role.get(), "Tracking");

    EXPECT_EQ (participants[1].is_credited.get(), "Yes");
    EXPECT_EQ (participants[1].is_featured.get(), "No");
    // A flag value with no Yes or No meaning is kept as it is instead of being forced to one of
    // them.
    EXPECT_EQ (participants[2].is_credited.get(), "maybe");
    EXPECT_EQ (participants[2].is_featured.get(), "Yes");
    EXPECT_EQ (participants[2].other_aliases.get(), "");
    EXPECT_EQ (participants[3].name.get(), "Blue Room");
    EXPECT_EQ (participants[3].getRoles().size(), 0);

    juce::StringArray equipment;

    for (const auto& item : rin.getEquipment())
        equipment.add (item.name.get());

    EXPECT_EQ (equipment.joinIntoString (","), "Console A,Mic B");
}

TEST (EntryJsonReader, EquipmentOfOtherKinds)
{
    EXPECT_TRUE (RinJson::equipmentFromEntryJson ("Console A").isEmpty());
    EXPECT_TRUE (RinJson::equipmentFromEntryJson (juce::var()).isEmpty());
    // An array element that is not a string is still used, with its text form as the name: 1 gives
    // "1".
    EXPECT_EQ (RinJson::equipmentFromEntryJson (juce::JSON::parse ("[1, \"x\"]"))[0].name.get(), "1");

    Rin rin;
    // The key exists but holds an object where an array is expected, so no participant is added.
    RinJson::addParticipantsFromEntryJson (rin, juce::JSON::parse (R"({"professionals": {"name": "x"}})"), "professionals");
    EXPECT_TRUE (rin.getParticipants().isEmpty());
}

// Works on a deep copy, because copies of a juce::var share one DynamicObject and removing keys
// would otherwise change the caller's document. The argument must hold an object; a key that is
// absent is simply ignored.
juce::var withoutKeys (const juce::var& object, std::initializer_list<const char*> keys)
{
    auto copy = object.clone();

    for (const auto* key : keys)
        copy.getDynamicObject()->removeProperty (key);

    return copy;
}

// A document written as an entry and read back gives the same entry again, apart from what the
// entry form does not carry back: the role names of the participants.
TEST (EntryJsonReader, RoundTrip)
{
    const auto first = RinJson::rinToEntryJson (test::makeSampleRin(), false, true, {});
    // Going through text makes the reader see parsed values, as it would with a received document,
    // not the writer's own objects.
    const auto rin = RinJson::rinFromEntryJson (juce::JSON::parse (juce::JSON::toString (first)));
    const auto second = RinJson::rinToEntryJson (rin, false, true, {});

    // The participant arrays are left out of the text comparison and checked field by field below.
    const std::initializer_list<const char*> participantArrays { "professionals", "organizations" };
    EXPECT_EQ (oneLineJson (withoutKeys (second, participantArrays)), oneLineJson (withoutKeys (first, participantArrays)));

    const auto participants = rin.getParticipants();
    const auto& written = *first["professionals"].getArray();
    ASSERT_EQ (participants.size(), written.size() + first["organizations"].size());

    // Professionals are read before organizations, so index i means the same participant in the
    // written array and in the list read back.
    for (int i = 0; i < written.size(); ++i)
    {
        SCOPED_TRACE (i);
        const auto& object = written.getReference (i);
        const auto& tree = participants.getReference (i).tree;

        for (const auto& [key, value] : object.getDynamicObject()->getProperties())
        {
            // Nested values have no plain property to compare with. Of these, the publishers get
            // their own check below.
            if (value.isArray() || value.isObject())
                continue;

            // The entry holds these flags as "1" or "0" while the tree holds "Yes" or "No", so a
            // written "1" is expected back as "Yes".
            const auto expected = key.toString() == "is_credited" || key.toString() == "is_featured"
                ? juce::String (value.toString() == "1" ? "Yes" : "No")
                : value.toString();
            EXPECT_EQ (tree[key].toString(), expected) << key.toString();
        }

        const auto refs = participants.getReference (i).getPublisherRefs();
        // A participant without publishers passes too, since size() of a var that is not an array
        // is 0.
        ASSERT_EQ (refs.size(), object["publishers"].size());

        // The id and ref_id properties exist only in the tree, so they are removed before the two
        // objects are compared as text.
        for (int r = 0; r < refs.size(); ++r)
            EXPECT_EQ (oneLineJson (withoutKeys (ValueTreeHelpers::getPropertiesAsJSON (refs[r].tree), { "id", "ref_id" })),
                       oneLineJson (object["publishers"][r]));
    }
}
} // namespace
