/*
 * Turns model objects into entry JSON and compares the result with stored fixtures or with short
 * expected values. Most tests start from the same sample document, so a change to that sample or
 * to a writer shows up in several fixtures at once. Single objects such as recordings, albums and
 * participant roles are checked first, then whole documents in their report and upload forms.
 * Small tables cover the values that the writer translates or completes on the way out.
 */
#include <zarn_JsonTestSupport.h>

namespace
{
using namespace zarn;
using zarn::test::matchesJsonFixture;
using zarn::test::oneLineJson;

// Returns the participant by value because the array it comes from is a temporary. With an index
// outside the list, juce::Array yields a default participant instead of failing.
Participant participantAt (const Rin& rin, int index)
{
    return rin.getParticipants()[index];
}

TEST (EntryJsonWriter, RecordingObjects)
{
    const auto rin = test::makeSampleRin();

    EXPECT_TRUE (matchesJsonFixture (RinJson::recordingToEntryJson (rin.recording, false, {}), "entry_recording.json"));
    EXPECT_TRUE (matchesJsonFixture (RinJson::recordingToEntryJson (rin.recording, true, "u-7"), "entry_recording_upload.json"));
}

TEST (EntryJsonWriter, ExplicitFlag)
{
    // Only the exact text "Yes" counts as explicit. Any other text that is not empty, such as
    // "yes", becomes "NotExplicit", while an empty value stays empty so that an unset flag is not
    // reported as a decision.
    const std::pair<const char*, const char*> cases[] = {
        { "Yes", "Explicit" },
        { "No", "NotExplicit" },
        { "yes", "NotExplicit" },
        { "", "" },
    };

    for (const auto& [stored, written] : cases)
    {
        Recording recording;
        recording.is_explicit = stored;
        EXPECT_EQ (RinJson::recordingToEntryJson (recording, false, {})["is_explicit"].toString(), written) << stored;
    }
}

TEST (EntryJsonWriter, UserIdKeepsItsPlaceUnlessDropped)
{
    const auto rin = test::makeSampleRin();
    const auto kept = RinJson::recordingToEntryJson (rin.recording, false, "u-7");
    const auto& keys = kept.getDynamicObject()->getProperties();

    EXPECT_EQ (kept["user_id"].toString(), "u-7");
    // Properties keep the order in which they were added. With primary_image still last, the user
    // id must have been written into its existing place and not appended.
    EXPECT_EQ (keys.getName (keys.size() - 1).toString(), "primary_image");
}

TEST (EntryJsonWriter, AlbumObjects)
{
    const auto rin = test::makeSampleRin();

    EXPECT_TRUE (matchesJsonFixture (RinJson::albumRefToEntryJson (rin.recording.albumRef, false, {}), "entry_album.json"));
    EXPECT_TRUE (matchesJsonFixture (RinJson::albumRefToEntryJson (rin.recording.albumRef, true, "u-7"), "entry_album_upload.json"));
}

TEST (EntryJsonWriter, ReleaseDateCompletion)
{
    struct Case
    {
        const char* stored;
        const char* written;
        const char* flags; // no_month_day, no_day in their written order
    };

    // A date is completed only if it splits into exactly three parts at the dashes, has a year and
    // lacks the month or the day. "2021-3-" gets the day 01 without padding the month, and
    // "2021--15" loses its day because a day without a month means nothing. Two parts, four parts
    // or an empty year leave the text alone and add no flags. A dash inside quotes does not split,
    // so "20-21" in quotes counts as one year.
    const Case cases[] = {
        { "2021--", "2021-01-01", R"("no_month_day": true, "no_day": false)" },
        { "2021-3-", "2021-3-01", R"("no_day": true, "no_month_day": false)" },
        { "2020-05-", "2020-05-01", R"("no_day": true, "no_month_day": false)" },
        { "2021--15", "2021-01-01", R"("no_month_day": true, "no_day": false)" },
        { "2021", "2021", "" },
        { "2021-03-04", "2021-03-04", "" },
        { "", "", "" },
        { "2021-3", "2021-3", "" },
        { "2021---", "2021---", "" },
        { "-3-", "-3-", "" },
        { "\"20-21\"--", "\"20-21\"-01-01", R"("no_month_day": true, "no_day": false)" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        juce::DynamicObject::Ptr object = new juce::DynamicObject();
        object->setProperty ("release_date", c.stored);
        // The var and the pointer share one object, which completeReleaseDate changes in place.
        juce::var album (object.get());

        RinJson::completeReleaseDate (album);

        // The expected text is built by hand so that the order of the flags is checked as well.
        // JSON::toString escapes the quotes in the last case, and the comma is added only when
        // flags follow: "2021" gives {"release_date": "2021"}.
        juce::String expected = "{\"release_date\": " + juce::JSON::toString (juce::String (c.written));
        expected << (juce::String (c.flags).isEmpty() ? "" : ", ") << c.flags << "}";
        EXPECT_EQ (oneLineJson (album), expected);
    }
}

// One row of the fixture table: which participant and role of the sample to write, and in which
// form. The form selects the writer function, and for professionals also its flat or nested
// layout.
struct ParticipantCase
{
    const char* fixture;
    int participant;
    int role;
    enum Form
    {
        flat,
        nested,
        organization
    } form;
};

class EntryJsonParticipants : public ::testing::TestWithParam<ParticipantCase>
{
};

TEST_P (EntryJsonParticipants, MatchFixture)
{
    const auto& c = GetParam();
    // The sample is built anew for each row, so no case can affect another.
    const auto participant = participantAt (test::makeSampleRin(), c.participant);

    const auto written = c.form == ParticipantCase::organization
        ? RinJson::organizationRoleToEntryJson (participant, c.role)
        : RinJson::participantRoleToEntryJson (participant, c.role, c.form == ParticipantCase::flat);

    EXPECT_TRUE (matchesJsonFixture (written, c.fixture));
}

// The rows with role 5 ask for a role past the end of the participant's list. The writer must
// still return an object, and the fixture fixes what it holds.
const ParticipantCase participantCases[] = {
    { "entry_professional_flat.json", 0, 0, ParticipantCase::flat },
    { "entry_professional_flat_past_end.json", 0, 5, ParticipantCase::flat },
    { "entry_professional_nested.json", 0, 0, ParticipantCase::nested },
    { "entry_professional_nested_no_studio.json", 0, 1, ParticipantCase::nested },
    { "entry_professional_nested_past_end.json", 0, 5, ParticipantCase::nested },
    { "entry_studio.json", 1, 1, ParticipantCase::organization },
    { "entry_publisher.json", 3, 0, ParticipantCase::organization },
};

INSTANTIATE_TEST_SUITE_P (EntryJson, EntryJsonParticipants, ::testing::ValuesIn (participantCases));

TEST (EntryJsonWriter, CreditFlags)
{
    struct Case
    {
        const char* credited;
        const char* featured;
        const char* writtenCredited;
        const char* writtenFeatured;
    };

    // The two flags have opposite defaults. Credited is "1" unless the text is exactly "No", and
    // featured is "0" unless it is exactly "Yes", so empty or lower-case values give "1" and "0".
    const Case cases[] = {
        { "Yes", "No", "1", "0" },
        { "No", "Yes", "0", "1" },
        { "", "", "1", "0" },
        { "no", "yes", "1", "0" },
    };

    for (const auto& c : cases)
    {
        Participant participant;
        participant.is_credited = c.credited;
        participant.is_featured = c.featured;
        test::addRole (participant, "Voice", "Lead Vocals");

        const auto written = RinJson::participantRoleToEntryJson (participant, 0, true);
        EXPECT_EQ (written["is_credited"].toString(), c.writtenCredited) << c.credited;
        EXPECT_EQ (written["is_featured"].toString(), c.writtenFeatured) << c.featured;
        // A participant without a hash id gets no such key at all. Publishers and studios read as
        // void here, not as empty arrays.
        EXPECT_FALSE (written.hasProperty ("hashid"));
        EXPECT_TRUE (written["publishers"].isVoid());
        EXPECT_TRUE (written["studios"].isVoid());
    }
}

TEST (EntryJsonWriter, WholeDocumentForReports)
{
    EXPECT_TRUE (matchesJsonFixture (RinJson::rinToEntryJson (test::makeSampleRin(), false, false, {}), "entry_document_report.json"));
}

TEST (EntryJsonWriter, WholeDocumentForUpload)
{
    EXPECT_TRUE (matchesJsonFixture (RinJson::rinToEntryJson (test::makeSampleRin(), true, true, "u-7"), "entry_document_upload.json"));
}

// The first role alone decides the array, and then each role of that participant becomes one entry
// there. The studio's vocal role therefore lands in organizations, and the singer's studio role
// stays in professionals.
TEST (EntryJsonWriter, StudioFirstParticipantGoesToOrganizationsForEveryRole)
{
    Rin rin;
    Participant studio;
    studio.name = "Hall";
    test::addRole (studio, "Studio", "Mixing");
    test::addRole (studio, "Voice", "Lead Vocals");
    Participant singer;
    singer.name = "Sam";
    test::addRole (singer, "Voice", "Lead Vocals");
    test::addRole (singer, "Studio", "Mixing");
    rin.setParticipants ({ studio, singer });

    const auto entry = RinJson::rinToEntryJson (rin, false, false, {});

    ASSERT_EQ (entry["organizations"].size(), 2);
    EXPECT_EQ (entry["organizations"][1]["role"]["name"].toString(), "Lead Vocals");
    ASSERT_EQ (entry["professionals"].size(), 2);
    EXPECT_EQ (entry["professionals"][1]["role"]["name"].toString(), "Mixing");
}

TEST (EntryJsonWriter, EmptyDocument)
{
    const auto entry = RinJson::rinToEntryJson (Rin(), false, false, {});

    // Empty lists are written as arrays, not left out, and a default recording still yields one
    // album.
    EXPECT_EQ (oneLineJson (entry["equipment"]), "[]");
    EXPECT_EQ (oneLineJson (entry["professionals"]), "[]");
    EXPECT_EQ (oneLineJson (entry["organizations"]), "[]");
    EXPECT_EQ (entry["albums"].size(), 1);

    for (const auto* removed : { "notification_type", "recording_date", "is_indie", "has_union_sessions" })
        EXPECT_FALSE (entry.hasProperty (removed)) << removed;
}
} // namespace
