/*
 * Checks the JSON that CloudJson writes for a project and for its parts. One test compares a
 * filled project with a stored fixture; the others start from default-constructed models, set the
 * few fields under test and look at the matching keys. Much of what they pin down is the
 * difference between null, an empty string, an empty array and zero, since each empty field has
 * its own form in the output.
 */
#include <zarn_JsonTestSupport.h>

namespace
{
using namespace zarn;
using zarn::test::matchesJsonFixture;
using zarn::test::oneLineJson;

// "createdAt" holds the moment of writing: checked for its form, then fixed for comparison.
void pinCreatedAt (juce::var& object)
{
    // A failed ASSERT leaves only this helper, so the caller still goes on to its comparison, with
    // the time not replaced.
    ASSERT_TRUE (object["createdAt"].toString().matchesWildcard ("*-*-*T*:*:*.*", false));
    object.getDynamicObject()->setProperty ("createdAt", "NOW");
}

TEST (CloudProjectWriter, WholeProject)
{
    // A fixed zone keeps the written times from depending on the machine that runs the test.
    const test::ScopedTimeZone zone ("UTC");
    auto rin = test::makeSampleRin();

    UnionSession session;
    session.studio = 3;
    session.sessionType = "Tracking";
    session.startTime = WallClockTime (2021, 3, 3, 10, 0);
    session.endTime = WallClockTime (2021, 3, 3, 14, 30);
    rin.recording.unionSessions.add (session);

    auto project = CloudJson::projectToJson (rin);
    pinCreatedAt (project);
    // Copying the var copies a reference to the same object, so pinning the time through this copy
    // also changes the album inside the project.
    auto album = project["album"];
    pinCreatedAt (album);

    EXPECT_TRUE (matchesJsonFixture (project, "cloud_project.json"));
}

TEST (CloudProjectWriter, EmptyDocument)
{
    auto project = CloudJson::projectToJson (Rin());

    EXPECT_EQ (oneLineJson (project["trelliskParticipants"]), "[]");
    EXPECT_EQ (oneLineJson (project["participants"]), "[]");

    for (const auto* key : { "studios", "sessions", "publishers", "releaseDate", "moods", "version" })
    {
        // Reading a missing key also gives a void var, so the key's presence has to be checked
        // separately from its null value.
        EXPECT_TRUE (project.hasProperty (key)) << key;
        EXPECT_TRUE (project[key].isVoid()) << key;
    }

    EXPECT_EQ (project["title"].toString(), "");
    // A void var converts to empty text as well; this check tells an empty string from null.
    EXPECT_TRUE (project["title"].isString());
    EXPECT_EQ ((int) project["id"], 0);
    EXPECT_EQ ((int) project["album"]["id"], 300);
    // Pins the number of top-level keys, so a key added or dropped for an empty project is
    // noticed.
    EXPECT_EQ (project.getDynamicObject()->getProperties().size(), 40);
}

TEST (CloudProjectWriter, ReleaseDates)
{
    const std::pair<const char*, const char*> cases[] = {
        { "2021-3-7", R"("2021-03-07")" },
        { "07/03/2021", R"("")" },
        { "", "null" },
    };

    for (const auto& [stored, written] : cases)
    {
        Rin rin;
        rin.recording.release_date = stored;
        rin.recording.albumRef.album.release_date = stored;
        const auto project = CloudJson::projectToJson (rin);

        EXPECT_EQ (oneLineJson (project["releaseDate"]), written) << stored;
        // Properties keep the order in which they were set. The key must hold index 18 whether its
        // value is a date, an empty string or null.
        EXPECT_EQ (project.getDynamicObject()->getProperties().getName (18).toString(), "releaseDate");
        // The album carries the stored text unchanged, so "2021-3-7" stays as it is here while the
        // project's own date becomes "2021-03-07".
        EXPECT_EQ (project["album"]["releaseDate"].toString(), stored);
    }
}

TEST (CloudProjectWriter, SocialLastFourComesOnlyFromTheLastFourCharacters)
{
    // The last four characters are taken first and then read as an integer. "0042" loses its zeros
    // and gives 42, "x-12" does not begin with a number and gives 0, and empty text gives null.
    const std::pair<const char*, const char*> cases[] = {
        { "0042", "42" },
        { "123-45-6789", "6789" },
        { "123456789", "6789" },
        { "12", "12" },
        { "", "null" },
        { "x-12", "0" },
    };

    for (const auto& [ssn, written] : cases)
    {
        Participant participant;
        participant.ssn = ssn;
        EXPECT_EQ (oneLineJson (CloudJson::participantToJson (participant)["socialLastFour"]), written) << ssn;
    }
}

TEST (CloudProjectWriter, ParticipantAddresses)
{
    struct Case
    {
        const char *address1, *address2, *city, *state, *postCode, *expected;
    };

    // Separators appear only between parts that are present: a dash between the address lines, a
    // comma before city and state, a space before the post code. With only a post code, the result
    // is just "62701".
    const Case cases[] = {
        { "1 Main St", "Apt 2", "Springfield", "IL", "62701", "1 Main St - Apt 2, Springfield, IL 62701" },
        { "1 Main St", "Apt 2", "", "", "", "1 Main St - Apt 2" },
        { "", "Apt 2", "Springfield", "", "", "Apt 2, Springfield" },
        { "", "", "Springfield", "", "", "Springfield" },
        { "", "", "Alameda", "CA", "", "Alameda, CA" },
        { "", "", "", "", "62701", "62701" },
        { "", "", "", "", "", "" },
    };

    for (const auto& c : cases)
    {
        Participant participant;
        participant.address1 = c.address1;
        participant.address2 = c.address2;
        participant.city = c.city;
        participant.state = c.state;
        participant.post_code = c.postCode;
        // Set in every case but expected in no result: the country is left out of the formatted
        // address.
        participant.country = "Germany";

        EXPECT_EQ (formatParticipantAddress (participant), c.expected);
    }

    Participant empty;
    // With no address parts the formatter gives empty text, and the written value is null.
    EXPECT_TRUE (CloudJson::participantToJson (empty)["address"].isVoid());
}

TEST (CloudProjectWriter, RolesAndShares)
{
    Participant participant;
    // Three roles give two entries. "Programmer" is written as "Programming" with a category found
    // for it, the role with an empty detail is dropped, and an unknown detail is kept with an
    // empty category.
    test::addRole (participant, "", "Programmer", "3", "Blue Room", "Tracking");
    test::addRole (participant, "Voice", "");
    test::addRole (participant, "", "Not A Role");
    test::addPublisherRef (participant, "", "Nameless", "");
    test::addPublisherRef (participant, "4", "Lane Songs", "33.5");

    EXPECT_EQ (oneLineJson (CloudJson::rolesToJson (participant)),
               R"([{"category": "Synthesizer / Sequencer", "detail": "Programming", "studio": {"studioId": 3, "sessionType": "Tracking"}}, )"
               R"({"category": "", "detail": "Not A Role", "studio": {"studioId": null, "sessionType": null}}])");
    // Unlike a role without detail, a publisher without id and percentage still gets an entry,
    // with both values null.
    EXPECT_EQ (oneLineJson (CloudJson::publisherSharesToJson (participant)),
               R"([{"publisherId": null, "splitPercentage": null}, {"publisherId": 4, "splitPercentage": 33.5}])");

    Participant noDetails;
    test::addRole (noDetails, "Voice", "");
    // When no role has a detail the result is null, not an empty array.
    EXPECT_TRUE (CloudJson::rolesToJson (noDetails).isVoid());
    EXPECT_TRUE (CloudJson::publisherSharesToJson (noDetails).isVoid());

    const juce::Array<Participant> studios { [] {
        Participant studio;
        test::addRole (studio, "Studio", "");
        test::addRole (studio, "Studio", "Mixing");
        return studio;
    }() };
    // Studio roles keep an empty detail as an empty string, where rolesToJson would drop it. The
    // unset studio id is written as 0, although an unset participant id is null.
    EXPECT_EQ (oneLineJson (CloudJson::studiosToJson (studios)),
               R"([{"id": 0, "name": "", "city": "", "state": "", "country": "", "roles": ["", "Mixing"]}])");
}

TEST (CloudProjectWriter, Flags)
{
    Participant participant;
    participant.is_credited = "yes";
    participant.is_featured = "Yes";
    const auto written = CloudJson::participantToJson (participant);

    EXPECT_EQ (oneLineJson (written["isCredited"]), "false");
    EXPECT_EQ (oneLineJson (written["isFeatured"]), "true");
    // This is the type written when the participant has none set.
    EXPECT_EQ (written["type"].toString(), "professional");
    EXPECT_TRUE (written["id"].isVoid());
    EXPECT_TRUE (written["orderIndex"].isVoid());
}

TEST (CloudProjectWriter, UnregisteredRecordLabels)
{
    // The comparison ignores case but not spaces: one trailing space makes a known label count as
    // unregistered. An empty label does not count as unregistered.
    const std::pair<const char*, bool> cases[] = {
        { "", false },
        { "Blue Note Records", false },
        { "BLUE NOTE records", false },
        { "Blue Note Records ", true },
        { "Garage Tapes", true },
    };

    for (const auto& [label, unregistered] : cases)
    {
        Recording recording;
        recording.record_label = label;
        EXPECT_EQ (CloudJson::hasUnregisteredRecordLabel (recording), unregistered) << label;
    }
}
} // namespace
