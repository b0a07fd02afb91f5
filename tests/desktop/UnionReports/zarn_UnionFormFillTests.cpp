/*
 * Checks how both union forms are filled from recordings, from the participants in a loaded file
 * to the rows and JSON of the form. The recordings are built in code, and the first test holds the
 * stored fixture files against them; the two form tests then load those files. They repeat the
 * studio step by hand: pick the participants connected to one studio, turn each into a
 * professional, add the recording's digit and merge rows of the same person. The remaining tests
 * cover the builders, the merge rule and the defaults on small values of their own.
 */
#include "UnionReports/Afm/zarn_UnionFormJson.h"
#include "UnionReports/Sag/zarn_SagFormGeneratorState.h"
#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_ProfessionalCollection.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
// The studio both form tests treat as the chosen one; people connected elsewhere must not reach
// the form.
const juce::String studioName ("Bayside Sound");

// Plain data for makeRecording, filled by position, so the order of the members matters to the
// initialisers below.
struct Person
{
    juce::String name, legalName;
    std::vector<std::pair<const char*, const char*>> roles; // category, detail
    // The empty defaults let an initialiser stop early; what it leaves out is written as empty
    // text.
    juce::String studio {}, address1 {}, address2 {}, city {}, state {}, postCode {}, ssn {}, date {}, featured {}, phone {};
};

/** A recording as the editor keeps it: participants numbered in order, the studios
    participants of their own, every role's studio reference naming its studio's number, name
    and session type. */
zarn::Rin makeRecording (const juce::String& title, const juce::String& track, const juce::String& duration,
                         const std::vector<Person>& people)
{
    zarn::Rin document;
    document.recording.title = title;
    document.recording.artist_name = "The Lanterns";
    document.recording.record_label = "Tidewater Records";
    document.recording.duration = duration;
    document.recording.albumRef.track_number = track;
    document.recording.albumRef.album.album_title = "Harbor Lights";

    std::map<juce::String, std::pair<juce::String, juce::String>> studios; // name: number, session type
    // Raised before use, so the first participant is number 1.
    int number = 0;

    for (const auto& person : people)
    {
        zarn::Participant participant (false);
        participant.order_index = juce::String (++number);
        participant.name = person.name;
        participant.legal_name = person.legalName;
        participant.address1 = person.address1;
        participant.address2 = person.address2;
        participant.city = person.city;
        participant.state = person.state;
        participant.post_code = person.postCode;
        participant.ssn = person.ssn;
        participant.participation_date = person.date;
        participant.is_featured = person.featured;
        participant.phone = person.phone;

        for (const auto& [category, detail] : person.roles)
        {
            zarn::Role role (category, detail);

            // Studios are remembered as they are met, so a studio has to stand before the people
            // who name it. For a name not met yet, the role is added without a studio reference
            // and nothing reports it.
            if (juce::String (category) == "Studio")
                studios[person.name] = { participant.order_index.get(), detail };
            else if (const auto studio = studios.find (person.studio); studio != studios.end())
                role.studioRef.tree.copyPropertiesFrom (zarn::StudioRef (studio->second.first, person.studio, studio->second.second).tree, nullptr);

            // The role is new in each pass, so its tree has no parent yet and can be added to this
            // list.
            participant.roleList.tree.appendChild (role.tree, nullptr);
        }

        document.addParticipant (participant);
    }

    return document;
}

/** The two recordings of the union fixtures: Bayside Sound with Maria, Sam and the producer
    Pat (who has no street), Other Room with Lee; on the second, Maria and another Sam Reed. */
std::vector<std::pair<const char*, zarn::Rin>> unionRecordings()
{
    // The empty braces skip the legal name, the studio and the second address line.
    const Person bayside { "Bayside Sound", {}, { { "Studio", "Tracking" } }, {}, "12 Pier Road", {}, "Oakland", "CA", "94607" };
    const Person otherRoom { "Other Room", {}, { { "Studio", "Mixing" } }, {}, {}, {}, "Berkeley", "CA" };
    // The only person with a date, which is therefore the one the AFM form must end up with.
    const Person maria { "Maria Lopez", "Maria L. Lopez", { { "Voice", "Lead Vocals" } }, "Bayside Sound", "5 Elm Street", "Apt 2", "Berkeley", "CA", "94704", "6789", "2024-03-02", "Yes" };
    // Two roles in different categories, both at the same studio: the voice role brings him into
    // the SAG form, and the AFM row lists both.
    const Person sam { "Sam Reed", {}, { { "Guitar / Fretted", "Electric Guitar" }, { "Voice", "Background Vocals" } }, "Bayside Sound", "77 Hill Avenue", {}, "Oakland", "CA", "94610", "4321" };
    const Person pat { "Pat Kim", {}, { { "Production", "Producer" } }, "Bayside Sound", {}, {}, "Alameda", "CA" };
    const Person lee { "Lee Park", {}, { { "Voice", "Lead Vocals" } }, "Other Room" };
    // The same name and SSN as before but no address, so merging has to keep the address from the
    // first recording.
    Person mariaAgain { "Maria Lopez", "Maria L. Lopez", { { "Voice", "Background Vocals" } }, "Bayside Sound" };
    mariaAgain.ssn = "6789";
    mariaAgain.phone = "555-0100";
    // The same name as the first Sam but another SSN, and no voice role: a separate musician for
    // the AFM form, and nobody for the SAG form.
    Person otherSam { "Sam Reed", {}, { { "Guitar / Fretted", "Electric Guitar" } }, "Bayside Sound" };
    otherSam.ssn = "1111";

    return { { "union/union-track1.rin", makeRecording ("Night Drive", "1", "0:03:25", { bayside, otherRoom, maria, sam, pat, lee }) },
             { "union/union-track2.rin", makeRecording ("Low Tide", "2", "0:04:10", { bayside, mariaAgain, otherSam }) } };
}

/** Whether a role of the participant was performed at the studio. */
bool isConnectedTo (const zarn::Participant& participant, const juce::String& studio)
{
    // One matching role is enough. The names are compared exactly, so a role without a studio
    // reference does not match a named studio.
    for (const auto& role : participant.getRoles())
        if (role.studioRef.name.get() == studio)
            return true;

    return false;
}

// Loads the fixtures in track order, which makes a file's index the digit that marks its recording
// in the professionals' rows.
juce::Array<zarn::Rin> loadFixtures()
{
    juce::Array<zarn::Rin> rins;

    for (const auto* name : { "union/union-track1.rin", "union/union-track2.rin" })
    {
        auto result = zarn::loadRinFile (zarn::test::dataFile (name));
        // ASSERT cannot be used in a function that returns a value. A file that fails is still
        // added, so the indices of the others hold.
        EXPECT_TRUE (result.loaded) << name;
        rins.add (result.rin);
    }

    return rins;
}

// The one-line form of a JSON value, and of a JSON text.
juce::String oneLine (const juce::var& json)
{
    // The order of the properties counts in this text, so comparing two of them checks the order
    // of the fields as well as their values.
    return juce::JSON::toString (json, true);
}

// The expected text is parsed and written again by the same code as the actual value, so spacing
// in the literal makes no difference.
juce::String oneLine (const char* jsonText)
{
    return oneLine (juce::JSON::parse (juce::String::fromUTF8 (jsonText)));
}

// Anything that is not an array, such as a missing property, gives an empty list.
juce::StringArray textsOf (const juce::var& array)
{
    juce::StringArray texts;

    if (auto* items = array.getArray())
        for (const auto& item : *items)
            texts.add (item.toString());

    return texts;
}
} // namespace

TEST (UnionFormFill, TheFixturesAreFilesTheEditorWritesWithTheirStudiosConnected)
{
    zarn::test::TemporaryFolder folder;

    for (const auto& [name, document] : unionRecordings())
    {
        SCOPED_TRACE (name);
        const auto fixture = zarn::test::dataFile (name);

        // ZARN_WRITE_UNION_FIXTURES=1 writes the fixtures again from these recordings.
        if (std::getenv ("ZARN_WRITE_UNION_FIXTURES") != nullptr)
        {
            ASSERT_TRUE (zarn::saveRinFile (document, fixture).wasOk());
        }

        // The same temporary file is overwritten for each recording, and is read back before the
        // next one is written.
        const auto written = folder.getChildFile ("written.rin");
        ASSERT_TRUE (zarn::saveRinFile (document, written).wasOk());
        // Both sides go through the loader, so whatever loading does to a document happens to both
        // and cannot show as a difference.
        const auto fromFixture = zarn::loadRinFile (fixture);
        const auto fromWriter = zarn::loadRinFile (written);
        ASSERT_TRUE (fromFixture.loaded);
        // Tests one bit of the warnings: the load must not report content it could not keep.
        EXPECT_EQ (fromFixture.warnings & zarn::RinLoadResult::contentNotKept, 0);

        // The fixture reads back as what the writer makes of the recording now.
        const auto participants = fromFixture.rin.getParticipants();
        const auto expected = fromWriter.rin.getParticipants();
        // Stops here on a mismatch, because the loop below uses one index for both arrays.
        ASSERT_EQ (participants.size(), expected.size());

        for (int i = 0; i < participants.size(); ++i)
            EXPECT_TRUE (participants[i].tree.isEquivalentTo (expected[i].tree)) << participants[i].tree.toXmlString() << expected[i].tree.toXmlString();

        // Every studio reference names a studio of the document, by its number and name.
        for (const auto& participant : participants)
        {
            for (const auto& role : participant.getRoles())
            {
                const auto studio = role.studioRef.name.get();

                // Studios need no studio of their own, and a role may name none.
                if (participant.isStudio() || studio.isEmpty())
                    continue;

                // Name and number must match on the same participant; a right name with another
                // studio's number would fail.
                const auto found = std::any_of (participants.begin(), participants.end(), [&] (const zarn::Participant& p) {
                    return p.isStudio() && p.name.get() == studio && p.order_index.get() == role.studioRef.order_index.get();
                });
                EXPECT_TRUE (found) << participant.name.get() << " at " << studio;
            }
        }
    }
}

TEST (UnionFormFill, TheSagFormTakesEveryFieldFromTheLoadedFiles)
{
    const auto rins = loadFixtures();
    ASSERT_EQ (rins.size(), 2);

    zarn::SagFormGeneratorState form;
    // The form's own fields come from the first recording alone; the second adds to the lists.
    form.fillFromRecording (rins[0].recording);

    juce::Array<zarn::SagRecording> recordings;
    juce::Array<zarn::SagProfessional> singers;

    for (int i = 0; i < rins.size(); ++i)
    {
        form.rinFiles.add (zarn::RinFile ("/rin/" + juce::String (i) + ".rin", rins[i].recording.albumRef.track_number.get(),
                                          rins[i].recording.albumRef.album.album_title.get()));
        recordings.add (zarn::SagRecording (i, rins[i].recording));

        // Of the second file only Maria passes: its Sam has no voice role. In the first, Lee sings
        // but at the other studio.
        for (const auto& participant : rins[i].getParticipants())
        {
            // The studio step: the vocalists who sang at the chosen studio.
            if (! participant.hasRoleWithCategory ("Voice") || ! isConnectedTo (participant, studioName))
                continue;

            zarn::SagProfessional singer (participant);
            // The row starts with no ids, and the digit must be added before merging: Maria's "0"
            // and "1" then join to "01" in one row.
            singer.recording_ids = singer.recording_ids.get() + juce::String (i);
            zarn::addOrMergeProfessional (singers, singer);
        }
    }

    // The rows are merged in a local array first and handed over at once, so the form does not
    // hold duplicates in between.
    form.recordings.replaceAll (recordings);
    form.professionals.replaceAll (singers);

    EXPECT_EQ (form.artist_name.get(), "The Lanterns");
    EXPECT_EQ (form.release_name.get(), "Harbor Lights");
    EXPECT_EQ (form.record_co.get(), "Tidewater Records");
    // The recording's label goes into record_co, and record_label stays empty for the user.
    EXPECT_EQ (form.record_label.get(), "");

    // The JSON reshapes what the rows hold: ids "01" become [0,1], an SSN of "6789" is written as
    // "XXX-XX-6789", and the duration "0:03:25" gives "03" as its minutes.
    const auto json = form.toJson();
    EXPECT_EQ (oneLine (json["recordings"]),
               oneLine (R"([{"title":"Night Drive","track_number":"1","num_minutes":"03","recording_reference":0},)"
                        R"({"title":"Low Tide","track_number":"2","num_minutes":"04","recording_reference":1}])"));

    // Maria sang on both recordings and is one row; Sam sang on the first only.
    EXPECT_EQ (oneLine (json["professionals"]),
               oneLine (R"([{"name":"Maria L. Lopez","is_featured":true,"address":"5 Elm Street, Apt 2","city":"Berkeley",)"
                        R"("state":"CA","post_code":"94704","ssn":"XXX-XX-6789","recording_ids":[0,1]},)"
                        R"({"name":"Sam Reed","is_featured":false,"address":"77 Hill Avenue","city":"Oakland",)"
                        R"("state":"CA","post_code":"94610","ssn":"XXX-XX-4321","recording_ids":[0]}])"));

    // Both rows carry an address and an SSN, so neither is left out of the two filtered lists.
    EXPECT_EQ (form.getProfessionalsWithAddress().size(), 2);
    EXPECT_EQ (form.getProfessionalsWithSsn().size(), 2);
    EXPECT_EQ (form.rinFiles.size(), 2);
}

TEST (UnionFormFill, TheAfmFormTakesEveryFieldFromTheLoadedFiles)
{
    const auto rins = loadFixtures();
    ASSERT_EQ (rins.size(), 2);

    zarn::UnionFormGeneratorState form;
    // Kept beside the form's fields and passed to makeUnionFormJson at the end of the test.
    form.reportTypeId = zarn::afmB4ReportTypeId;
    form.fillFromRecording (rins[0].recording);

    juce::Array<zarn::UnionProfessional> musicians;

    for (int i = 0; i < rins.size(); ++i)
    {
        form.recordings.add (zarn::UnionRecording (i, rins[i].recording));

        for (const auto& participant : rins[i].getParticipants())
        {
            // The chosen studio supplies the form's city and state and is not a musician itself,
            // hence the continue.
            if (participant.isStudio() && participant.name.get() == studioName)
            {
                form.city = participant.city.get();
                form.state = participant.state.get();
                continue;
            }

            // The studio step: the musicians and producers of the chosen studio.
            if (! (zarn::hasPerformerRole (participant) || zarn::hasProductionRole (participant)) || ! isConnectedTo (participant, studioName))
                continue;

            // Most participants have no date; without this test the next one would overwrite
            // Maria's date with empty text.
            if (participant.participation_date.get().isNotEmpty())
                form.date = participant.participation_date.get();

            zarn::UnionProfessional musician (participant);
            // As on the SAG form, one digit for each recording, added before the merge so that it
            // is carried into an existing row.
            musician.id_of_tunes = musician.id_of_tunes.get() + juce::String (i);
            zarn::addOrMergeProfessional (musicians, musician);
        }
    }

    form.professionals.replaceAll (musicians);

    EXPECT_EQ (form.name_of_artist_or_group.get(), "The Lanterns");
    EXPECT_EQ (form.release_name.get(), "Harbor Lights");
    EXPECT_EQ (form.record_co.get(), "Tidewater Records");
    EXPECT_EQ (form.city.get(), "Oakland");
    EXPECT_EQ (form.state.get(), "CA");
    EXPECT_EQ (form.date.get(), "2024-03-02");

    const auto all = form.professionals.getAll();
    // Maria's two entries make one row; Sam, Pat and the second file's Sam make the other three,
    // in the order they were met.
    ASSERT_EQ (all.size(), 4);

    EXPECT_EQ (all[0].employees_name.get(), "Maria L. Lopez");
    EXPECT_EQ (all[0].home_address.get(), "5 Elm Street, Apt 2");
    EXPECT_EQ (all[0].post_code.get(), "94704");
    EXPECT_EQ (all[0].social_security_number.get(), "6789");
    EXPECT_TRUE (all[0].is_featured.get());
    EXPECT_TRUE (all[0].is_performer.get());
    EXPECT_FALSE (all[0].is_producer.get());
    EXPECT_EQ (all[0].id_of_tunes.get(), "01");
    // A text of "0" by default, not an empty one.
    EXPECT_EQ (all[0].no_of_doubles.get(), "0");

    EXPECT_EQ (all[1].employees_name.get(), "Sam Reed");
    EXPECT_EQ (all[1].id_of_tunes.get(), "0");
    // The roles keep the order they have in the participant.
    EXPECT_EQ (textsOf (all[1].toJson()["roles"]), juce::StringArray ("Electric Guitar", "Background Vocals"));

    EXPECT_EQ (all[2].employees_name.get(), "Pat Kim");
    EXPECT_TRUE (all[2].is_producer.get());
    EXPECT_FALSE (all[2].is_performer.get());
    // Pat has a city and state but no street, and these are not used to fill the street address.
    EXPECT_EQ (all[2].home_address.get(), "");

    // Lee sang at the other studio. The second file's Sam has another SSN: another person.
    EXPECT_EQ (all[3].employees_name.get(), "Sam Reed");
    EXPECT_EQ (all[3].social_security_number.get(), "1111");
    EXPECT_EQ (all[3].id_of_tunes.get(), "1");

    const auto recordings = form.recordings.getAll();
    ASSERT_EQ (recordings.size(), 2);
    EXPECT_EQ (recordings[1].title_of_tunes_pieces.get(), "Low Tide");
    EXPECT_EQ (recordings[1].track_number.get(), "2");
    EXPECT_EQ (recordings[1].no_of_minutes.get(), "04");
    EXPECT_EQ (recordings[1].recording_reference.get(), 1);

    // Maria is the form's first row, yet with this form type the first professional in the JSON
    // has the role Producer, which is Pat's.
    form.form_type = "producer";
    EXPECT_EQ (textsOf (zarn::makeUnionFormJson (form, form.reportTypeId)["professionals"][0]["roles"]), juce::StringArray ("Producer"));
}

TEST (UnionFormFill, BuildersFollowTheParticipantsData)
{
    // No legal name and no first address line, to see what the builders fall back on.
    zarn::Participant participant;
    participant.name = "Stage Name";
    participant.address2 = "Unit 4";
    participant.is_featured = "yes";
    participant.setRoles ({ zarn::Role ("Voice", "Lead Vocals") });

    const zarn::SagProfessional singer (participant);
    // The name stands in for the missing legal name, and the second address line stands alone,
    // without a leading comma.
    EXPECT_EQ (singer.name.get(), "Stage Name");
    EXPECT_EQ (singer.address.get(), "Unit 4");
    // Featured needs the exact text "Yes"; the lower-case "yes" set above does not count.
    EXPECT_FALSE (singer.is_featured.get());
    EXPECT_EQ (singer.recording_ids.get(), "");

    const zarn::UnionProfessional voice (participant);
    EXPECT_TRUE (voice.is_performer.get());
    EXPECT_FALSE (voice.is_producer.get());

    // A professional takes its flags from the roles present when it is built, so a new one is made
    // after each change of roles.
    participant.setRoles ({ zarn::Role ("Production", "Producer") });
    const zarn::UnionProfessional producer (participant);
    EXPECT_FALSE (producer.is_performer.get());
    EXPECT_TRUE (producer.is_producer.get());

    // Categories are matched with their case, so "voice" makes no performer, and a studio role
    // counts for neither flag.
    participant.setRoles ({ zarn::Role ("voice", "Lead Vocals"), zarn::Role ("Studio", "Tracking") });
    const zarn::UnionProfessional neither (participant);
    EXPECT_FALSE (neither.is_performer.get());
    EXPECT_FALSE (neither.is_producer.get());

    struct Case
    {
        const char* duration;
        const char* minutes;
    };
    // The minutes are copied as text with their leading zero, "0:04:10" giving "04"; a duration
    // without a colon gives empty text.
    for (const auto& c : { Case { "0:03:25", "03" }, Case { "0:04:10", "04" }, Case { "325", "" }, Case { "", "" }, Case { "3:25", "25" } })
    {
        SCOPED_TRACE (c.duration);
        zarn::Recording recording;
        recording.duration = c.duration;
        // Both forms have to read the same minutes from one duration.
        EXPECT_EQ (zarn::SagRecording (0, recording).num_minutes.get(), c.minutes);
        EXPECT_EQ (zarn::UnionRecording (0, recording).no_of_minutes.get(), c.minutes);
    }
}

TEST (UnionFormFill, MergingFillsOnlyEmptyValuesAndNeverRepeatsADigit)
{
    // Has an SSN and two recordings but no address, so the merge has something to fill and
    // something to keep.
    zarn::SagProfessional first;
    first.name = "Ana";
    first.ssn = "1234";
    first.recording_ids = "01";

    zarn::SagProfessional second;
    second.name = "Ana";
    second.address = "1 Road";
    second.ssn = "";
    second.is_featured = true;
    second.recording_ids = "12";

    zarn::SagProfessional other;
    other.name = "Ana";
    other.ssn = "9999";

    // An empty SSN does not contradict a known one, so the name decides; two different SSNs mean
    // two people even under one name.
    EXPECT_TRUE (second.isSamePerson (first));
    EXPECT_FALSE (other.isSamePerson (first));

    // The array's element shares its data with first, which is why the merged values can be read
    // from first below.
    juce::Array<zarn::SagProfessional> rows { first };
    zarn::addOrMergeProfessional (rows, second);
    zarn::addOrMergeProfessional (rows, other);

    ASSERT_EQ (rows.size(), 2);
    // "01" and "12" share the digit 1, and only the 2 is appended.
    EXPECT_EQ (first.recording_ids.get(), "012");
    EXPECT_EQ (first.address.get(), "1 Road");
    EXPECT_EQ (first.ssn.get(), "1234");
    // False counts as a value already set, so the true of the merged row does not replace it.
    EXPECT_FALSE (first.is_featured.get());

    // The musicians' four yes/no flags follow the same rule: the row merged into keeps its own.
    auto a = zarn::UnionProfessional();
    a.employees_name = "Bo";
    a.is_performer = true;
    a.is_leader = true;
    a.id_of_tunes = "2";
    auto b = zarn::UnionProfessional();
    b.employees_name = "Bo";
    b.is_producer = true;
    b.is_featured = true;
    b.home_address = "2 Lane";
    b.id_of_tunes = "02";

    a.mergeFrom (b);
    // New digits go at the end without sorting: "2" takes the 0 of "02" and skips its 2, giving
    // "20".
    EXPECT_EQ (a.id_of_tunes.get(), "20");
    EXPECT_EQ (a.home_address.get(), "2 Lane");
    EXPECT_TRUE (a.is_performer.get());
    EXPECT_TRUE (a.is_leader.get());
    EXPECT_FALSE (a.is_producer.get());
    EXPECT_FALSE (a.is_featured.get());
}

TEST (UnionFormFill, NewFormsAndResetsHoldTheirDefaults)
{
    zarn::SagFormGeneratorState sag;
    zarn::UnionFormGeneratorState afm;

    for (auto* tree : { &sag.tree, &afm.tree })
    {
        // Both forms keep their lists as children in the same fixed order; the count is asserted
        // first, before the children are reached by index.
        ASSERT_EQ (tree->getNumChildren(), 4);
        EXPECT_EQ (tree->getChild (0).getType().toString(), "RIN_FILE_LIST");
        EXPECT_EQ (tree->getChild (1).getType().toString(), "RECORDING_LIST");
        EXPECT_EQ (tree->getChild (2).getType().toString(), "SESSION_TIME_LIST");
        EXPECT_EQ (tree->getChild (3).getType().toString(), "PROFESSIONAL_LIST");
        // The session time list is the one that starts with an entry, a blank one, so that the
        // form has a row to show.
        ASSERT_EQ (tree->getChild (2).getNumChildren(), 1);
        EXPECT_EQ (oneLine (zarn::ValueTreeHelpers::getPropertiesAsJSON (tree->getChild (2).getChild (0))),
                   oneLine (R"({"start_time":"","end_time":"","recording_ids":""})"));
    }

    EXPECT_EQ (sag.tree.getNumProperties(), 15);
    EXPECT_EQ (afm.tree.getNumProperties(), 25);
    // -1 stands for no report type until one is set.
    EXPECT_EQ (afm.reportTypeId, -1);
    EXPECT_EQ (afm.tree.getPropertyName (0).toString(), "form_type");
    // The last of the 25 properties, at index 24; with the first one above, this pins both ends of
    // their order.
    EXPECT_EQ (afm.tree.getPropertyName (24).toString(), "memo");

    const zarn::UnionProfessional musician;
    // Flags default to real booleans and the other values to text, in the order given here.
    EXPECT_EQ (oneLine (zarn::ValueTreeHelpers::getPropertiesAsJSON (musician.tree)),
               oneLine (R"({"employees_name":"","home_address":"","city":"","state":"","post_code":"","social_security_number":"",)"
                        R"("is_leader":false,"is_featured":false,"is_producer":false,"is_performer":false,"cartage_type":"",)"
                        R"("scale_type":"","local_union_no":"","card_no":"","no_of_doubles":"0","id_of_tunes":""})"));
    // The tree has one child from the start, although the role list has no entries.
    EXPECT_EQ (musician.tree.getNumChildren(), 1);
    EXPECT_EQ (musician.roleList.size(), 0);

    sag.job_number = "J1";
    sag.recording_type = 3;
    sag.professionals.add (zarn::SagProfessional());
    zarn::SessionTimeInfo extra;
    sag.sessionTimes.add (extra);
    // Held across the reset to show that the list's tree is the same one afterwards. Equality of
    // two ValueTrees means the same underlying object, not equal content, so the reset has to
    // refill the list in place.
    const auto sessionList = sag.sessionTimes.getTree();

    sag.resetToDefaults();
    EXPECT_EQ (sag.job_number.get(), "");
    EXPECT_EQ (sag.recording_type.get(), 0);
    EXPECT_EQ (sag.professionals.size(), 0);
    // Two entries before the reset: one blank entry is left again, not an empty list.
    EXPECT_EQ (sag.sessionTimes.size(), 1);
    EXPECT_EQ (sag.sessionTimes.getTree(), sessionList);

    afm.reportTypeId = 19;
    afm.rpno = "R1";
    afm.resetToDefaults();
    EXPECT_EQ (afm.rpno.get(), "");
    // The reset clears the fields but leaves the chosen report type alone.
    EXPECT_EQ (afm.reportTypeId, 19);
    EXPECT_EQ (afm.sessionTimes.size(), 1);
}
