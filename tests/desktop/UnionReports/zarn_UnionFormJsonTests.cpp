/*
 * Checks the JSON request objects built from the SAG and AFM form states, together with the
 * helpers that turn stored text into the values sent. The fill functions load each form with
 * sample rows, and the tests turn the form into JSON and compare it either as a whole, with a
 * fixture file, or one member at a time. Whole objects are compared as one-line text, so member
 * order and the difference between a number and a string count too. Several expectations depend on
 * the sample data, including the order of the professionals, so a change to a fill function can
 * affect more than one test.
 */
#include "UnionReports/Afm/zarn_UnionFormJson.h"
#include "UnionReports/Sag/zarn_SagFormGeneratorState.h"
#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_UnionJsonValues.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
juce::String oneLine (const juce::var& json)
{
    // The true argument puts the whole value on one line, so two values can be compared as plain
    // strings. Strings keep their quotes, which is how 0 and "0" stay different.
    return juce::JSON::toString (json, true);
}

// The one-line form of a JSON text, for comparing with oneLine of a value.
juce::String oneLine (const char* jsonText)
{
    // Parsing and printing again removes spacing differences, so "[0, 1, 3]" matches a value
    // printed without the same spaces. A string literal picks this overload and is read as JSON;
    // to print it as a JSON string it must first be a juce::var.
    return oneLine (juce::JSON::parse (juce::String::fromUTF8 (jsonText)));
}

juce::String expectedFixture (const juce::String& name)
{
    // The fixture is parsed and printed like the actual value, so its layout and indentation don't
    // matter, but the order of its members does.
    return oneLine (juce::JSON::parse (zarn::test::dataFile ("union/" + name).loadFileAsString()));
}

// The row is taken by value, yet the writes reach the form it came from: the hours test sets times
// through getAll()[0] and then reads them back from form.sessionTimes. A copy is therefore a
// handle on the same stored data.
void setSessionTime (zarn::SessionTimeInfo time, const char* start, const char* end, const char* ids)
{
    time.start_time = start;
    time.end_time = end;
    time.recording_ids = ids;
}

// Appends a further row. A new form already holds one blank session row, so callers fill that one
// with setSessionTime first and use this for the rest.
zarn::SessionTimeInfo addSessionTime (zarn::ValueTreeObjectArray<zarn::SessionTimeInfo>& list,
                                      const char* start, const char* end, const char* ids)
{
    zarn::SessionTimeInfo time;
    setSessionTime (time, start, end, ids);
    list.add (time);
    return time;
}

void fillSagForm (zarn::SagFormGeneratorState& form)
{
    form.artist_name = "The Lanterns";
    form.release_name = "Harbor Lights";
    form.job_number = "JOB0100";
    form.record_co = "Tidewater Records";
    form.record_co_address = "12 Pier Road";
    form.record_co_city = "Oakland";
    form.record_co_state = "CA";
    form.record_co_post_code = "94607";
    form.recording_studio = "Bayside Sound";
    form.recording_date = "2024-03-02";
    form.producer = "Pat Kim";
    form.producer_address = "1 Bay Street, Alameda, CA";
    form.producer_phone = "555-0199";
    form.recording_type = 2;

    // References count from 0 while track numbers count from 1. The id texts further down use the
    // same numbers as the references, so "0,1" covers both tunes.
    for (auto [reference, title, track, minutes] : { std::tuple (0, "Night Drive", "1", "03"), std::tuple (1, "Low Tide", "2", "04") })
    {
        zarn::SagRecording recording;
        recording.title = title;
        recording.track_number = track;
        recording.num_minutes = minutes;
        recording.recording_reference = reference;
        form.recordings.add (recording);
    }

    // Session ids are separated by commas, unlike the ids of a professional, which are one digit
    // per character ("01" below).
    setSessionTime (form.sessionTimes.getAll()[0], "10:00am", "1:00pm", "0,1");
    // One row lacks an end time and the next has times but no recordings, so the fixture
    // comparison also covers partly filled sessions.
    addSessionTime (form.sessionTimes, "2:00pm", "", "1");
    addSessionTime (form.sessionTimes, "3:00pm", "5:00pm", "");

    zarn::SagProfessional maria;
    maria.name = "Maria L. Lopez";
    maria.is_featured = true;
    maria.address = "5 Elm Street, Apt 2";
    maria.city = "Berkeley";
    maria.state = "CA";
    maria.post_code = "94704";
    // A full number with dashes here and a bare four digits for the next person exercise both
    // stored forms of the number.
    maria.ssn = "123-45-6789";
    maria.recording_ids = "01";

    zarn::SagProfessional sam;
    sam.name = "Sam Reed";
    sam.address = "77 Hill Avenue";
    sam.city = "Oakland";
    sam.state = "CA";
    sam.post_code = "94610";
    sam.ssn = "4321";
    sam.recording_ids = "0";

    // Only the name is set, so this row shows what is sent for members left at their defaults.
    zarn::SagProfessional lee;
    lee.name = "Lee Park";

    form.professionals.replaceAll ({ maria, sam, lee });
}

// The two flags decide which export a person appears in: the producer export takes those with
// is_producer, the others those with is_performer.
zarn::UnionProfessional musician (const char* name, bool performer, bool producer)
{
    zarn::UnionProfessional professional;
    professional.employees_name = name;
    professional.is_performer = performer;
    professional.is_producer = producer;
    return professional;
}

void fillUnionForm (zarn::UnionFormGeneratorState& form)
{
    form.form_type = "regular";
    form.release_name = "Harbor Lights";
    form.rpno = "RP-0042";
    // The leading space, the leading zero and the place name are deliberate input for the number
    // reading: a similar text, "  0257 (Nashville)", is sent as "257".
    form.afm_local_no = " 0257 (Nashville)";
    form.date = "2024-03-02";
    form.record_co = "Tidewater Records";
    form.label = "Tidewater";
    form.record_co_label_rep = "Dana Wu";
    form.record_co_address_1 = "400 Market Street";
    form.record_co_address_2 = "Suite 5";
    form.record_co_rep_phone = "555-0142";
    // The recording_date member of the request is filled from date, so this text would stand out
    // in the comparison if the wrong field were used.
    form.recording_date = "not sent";
    form.recording_studio = "Bayside Sound";
    form.city = "Oakland";
    form.state = "CA";
    form.production_type = "7";
    form.payment_type = "2";
    form.name_of_artist_or_group = "The Lanterns";
    form.producer_name = "Pat Kim";
    form.producer_address = "Alameda, CA";
    form.industry_project_no = "IP-9";
    form.memo = "Two tunes";

    for (auto [reference, title, track, minutes] : { std::tuple (0, "Night Drive", "1", "03"), std::tuple (1, "Low Tide", "2", "04") })
    {
        zarn::UnionRecording recording;
        recording.title_of_tunes_pieces = title;
        recording.track_number = track;
        recording.no_of_minutes = minutes;
        recording.recording_reference = reference;
        form.recordings.add (recording);
    }

    setSessionTime (form.sessionTimes.getAll()[0], "10:00am", "1:00pm", "0,1");

    auto maria = musician ("Maria L. Lopez", true, false);
    maria.home_address = "5 Elm Street, Apt 2";
    maria.city = "Berkeley";
    maria.state = "CA";
    maria.post_code = "94704";
    maria.social_security_number = "6789";
    maria.is_leader = true;
    maria.is_featured = true;
    maria.cartage_type = "Regular";
    maria.scale_type = "Double";
    maria.local_union_no = "47";
    maria.card_no = "1234";
    maria.no_of_doubles = "1";
    maria.id_of_tunes = "01";
    maria.roleList.add (zarn::Role ("Voice", "Lead Vocals"));

    auto sam = musician ("Sam Reed", true, false);
    sam.home_address = "77 Hill Avenue";
    sam.city = "Oakland";
    sam.state = "CA";
    sam.post_code = "94610";
    sam.social_security_number = "123456789";
    sam.id_of_tunes = "0";
    sam.roleList.add (zarn::Role ("Guitar / Fretted", "Electric Guitar"));
    sam.roleList.add (zarn::Role ("Voice", "Background Vocals"));

    // The one person here who is a producer and not a performer, so the producer export begins
    // with this row and the other exports leave it out.
    auto pat = musician ("Pat Kim", false, true);
    pat.social_security_number = "1111";
    pat.id_of_tunes = "1";
    pat.roleList.add (zarn::Role ("Production", "Producer"));

    // The order matters: the tests compare the names as an ordered list. The last person has only
    // a name and a performer flag, which covers default members.
    form.professionals.replaceAll ({ maria, sam, pat, musician ("Lee Park", true, false) });
}

// Collects one member of each professional in the order sent. If "professionals" is missing or not
// an array the result is an empty list, so the comparison fails without a crash.
juce::StringArray professionalNames (const juce::var& formJson, const char* nameKey)
{
    juce::StringArray names;

    if (auto* professionals = formJson["professionals"].getArray())
        for (const auto& professional : *professionals)
            names.add (professional[nameKey].toString());

    return names;
}
} // namespace

TEST (SagFormJson, AFilledFormGivesTheExpectedRequestObject)
{
    zarn::SagFormGeneratorState form;
    fillSagForm (form);

    EXPECT_EQ (oneLine (form.toJson()), expectedFixture ("sag-form.json"));
}

TEST (SagFormJson, ANewFormSendsEmptyListsAndNoHoursOfEmployment)
{
    const zarn::SagFormGeneratorState form;
    const auto json = form.toJson();

    // The blank session row of a new form is still sent, with an empty id list, while recordings
    // and professionals are empty arrays. The recording type is the number 0, not text.
    EXPECT_EQ (oneLine (json), oneLine ("{\"artist_name\":\"\",\"release_name\":\"\",\"job_number\":\"\",\"record_label\":\"\",\"record_co\":\"\","
                                        "\"record_co_address\":\"\",\"record_co_city\":\"\",\"record_co_state\":\"\",\"record_co_post_code\":\"\","
                                        "\"recording_studio\":\"\",\"recording_date\":\"\",\"producer\":\"\",\"producer_address\":\"\","
                                        "\"producer_phone\":\"\",\"recording_type\":0,\"recordings\":[],"
                                        "\"session_times\":[{\"start_time\":\"\",\"end_time\":\"\",\"recording_ids\":[]}],\"professionals\":[]}"));
}

TEST (SagFormJson, RecordingTypesAreSentAsKeys)
{
    struct Case
    {
        int id;
        juce::var sent;
    };
    // Id 0 goes out as the number 0, and known ids become text keys. Ids outside the table, such
    // as 9 and -3, fall back to "other", the same key as id 6. The expected value is a var so that
    // it can hold either kind.
    const Case cases[] = { { 0, 0 }, { 1, "single" }, { 5, "music_video" }, { 6, "other" }, { 9, "other" }, { -3, "other" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        zarn::SagFormGeneratorState form;
        form.recording_type = c.id;
        EXPECT_EQ (oneLine (form.toJson()["recording_type"]), oneLine (c.sent));
    }
}

TEST (UnionFormJson, AFilledB4FormGivesTheExpectedRequestObject)
{
    zarn::UnionFormGeneratorState form;
    fillUnionForm (form);

    EXPECT_EQ (oneLine (zarn::makeUnionFormJson (form, zarn::afmB4ReportTypeId)), expectedFixture ("afm-b4-form.json"));
}

TEST (UnionFormJson, TheProducerExportOfAB9FormSendsProducersAndB9Keys)
{
    zarn::UnionFormGeneratorState form;
    fillUnionForm (form);
    form.form_type = "producer";
    form.payment_type = "3";

    // Having both flags, this person must appear in the producer export and in the performer lists
    // checked below.
    auto both = musician ("Both Roles", true, true);
    form.professionals.add (both);

    const auto json = zarn::makeUnionFormJson (form, zarn::afmB9ReportTypeId);

    EXPECT_EQ (professionalNames (json, "employees_name"), juce::StringArray ("Pat Kim", "Both Roles"));
    EXPECT_EQ (json["payment_type"].toString(), "symphonic_3_hours");
    EXPECT_EQ (json["production_type"].toString(), "mp_soundtrack");
    // Only the detail of a role is sent: the role stored as "Production" and "Producer" becomes
    // "Producer". Index 0 is Pat Kim, because performers without the producer flag have been
    // filtered out.
    EXPECT_EQ (oneLine (json["professionals"][0]["roles"]), oneLine ("[\"Producer\"]"));
    EXPECT_EQ (json["professionals"][0]["social_security_number"].toString(), "XXX-XX-1111");

    // Just the exact lower-case "producer" selects producers. An empty, unknown or differently
    // capitalised form type gives the performers, and Pat Kim drops out.
    for (const auto* formType : { "regular", "", "Producer", "anything" })
    {
        SCOPED_TRACE (formType);
        form.form_type = formType;
        EXPECT_EQ (professionalNames (zarn::makeUnionFormJson (form, zarn::afmB9ReportTypeId), "employees_name"),
                   juce::StringArray ("Maria L. Lopez", "Sam Reed", "Lee Park", "Both Roles"));
    }
}

TEST (UnionFormJson, StoredChoicesAreSentAsTheServiceKeys)
{
    struct Case
    {
        const char* field;
        const char* stored;
        int reportType;
        const char* sent;
    };
    // The local number is read from the start of the text: leading spaces and zeros go, "Other"
    // gives "0", and a value too large stops at 2147483647. Empty text stays empty and does not
    // become "0". Payment keys depend on the report type: id 2 has one for 18 but none for 19. Ids
    // without a row, such as production type 10, give empty text.
    const Case cases[] = {
        { "afm_local_no", "47 (Los Angeles)", 18, "47" },
        { "afm_local_no", "  0257 (Nashville)", 19, "257" },
        { "afm_local_no", "Other", 18, "0" },
        { "afm_local_no", "99999999999", 18, "2147483647" },
        { "afm_local_no", "", 18, "" },
        { "payment_type", "3", 18, "symphonic_3_hours" },
        { "payment_type", "3", 19, "symphonic_3_hours" },
        { "payment_type", "2", 18, "non_symphonic_special" },
        { "payment_type", "2", 19, "" },
        { "payment_type", "8", 18, "low_budget_recording" },
        { "payment_type", "7", 42, "chamber" },
        { "payment_type", "", 18, "" },
        { "payment_type", "x", 18, "" },
        { "production_type", "7", 19, "mp_soundtrack" },
        { "production_type", "1", 18, "original_session" },
        { "production_type", "10", 18, "" },
        { "production_type", "", 18, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.field) + " " + c.stored + " " + juce::String (c.reportType));
        zarn::UnionFormGeneratorState form;
        // Setting the property by name lets one table drive different fields, since the stored
        // property and the JSON member share their name.
        form.tree.setProperty (c.field, c.stored, nullptr);
        const auto json = zarn::makeUnionFormJson (form, c.reportType);
        // A missing or void member also turns into "" with toString, so the empty cases would pass
        // without this type check.
        EXPECT_TRUE (json[c.field].isString());
        EXPECT_EQ (json[c.field].toString(), c.sent);
    }
}

TEST (UnionFormJson, ANewFormSendsEveryMemberAsText)
{
    zarn::UnionFormGeneratorState form;
    form.date = "2024-05-06";
    const auto json = zarn::makeUnionFormJson (form, zarn::afmB4ReportTypeId);

    EXPECT_EQ (json["recording_date"].toString(), "2024-05-06");
    EXPECT_EQ (oneLine (json["recordings"]), "[]");
    EXPECT_EQ (oneLine (json["professionals"]), "[]");
    EXPECT_TRUE (json["hours_of_employment"].isString());
    EXPECT_EQ (json["hours_of_employment"].toString(), "");

    // A void member would be written as null in the request, so every unset field has to arrive as
    // an empty string, number or array.
    for (const auto& member : json.getDynamicObject()->getProperties())
        EXPECT_FALSE (member.value.isVoid()) << member.name.toString();
}

TEST (UnionFormJson, SocialSecurityNumbersLeaveOnlyAsTheirLastFourDigits)
{
    struct Case
    {
        const char* stored;
        const char* sent;
    };
    // The last four digits are kept behind a fixed prefix: "12345" gives "XXX-XX-2345". Fewer than
    // four are sent as they are, and text without digits gives an empty string, not a bare prefix.
    // An already masked number comes out unchanged, so masking twice does no harm.
    const Case cases[] = {
        { "1234", "XXX-XX-1234" },
        { "123456789", "XXX-XX-6789" },
        { "123-45-6789", "XXX-XX-6789" },
        { "XXX-XX-6789", "XXX-XX-6789" },
        { "12345", "XXX-XX-2345" },
        { "123", "XXX-XX-123" },
        { "", "" },
        { "n/a", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);

        // Both kinds of professional are checked with the same cases, because each has its own
        // toJson and its own member name for the number.
        zarn::SagProfessional singer;
        singer.ssn = c.stored;
        EXPECT_EQ (singer.toJson()["ssn"].toString(), c.sent);

        auto player = musician ("P", true, false);
        player.social_security_number = c.stored;
        EXPECT_EQ (player.toJson()["social_security_number"].toString(), c.sent);
    }
}

TEST (UnionFormJson, MaskingALoggedBodyReachesNestedSsnMembers)
{
    auto body = juce::JSON::parse (R"({"report_requested": 18, "union_form": {"social_security_number": "123456789",
        "professionals": [{"ssn": "987-65-4321", "name": "A"}, {"social_security_number": 1234}]}})");

    // Changes the body itself, going down through objects and arrays. It finds text under both
    // member names, "ssn" and "social_security_number", and leaves other members such as
    // report_requested and name alone.
    zarn::UnionJsonValues::maskSsnMembers (body);

    EXPECT_EQ (oneLine (body), oneLine (R"({"report_requested":18,"union_form":{"social_security_number":"XXX-XX-6789",)"
                                        R"("professionals":[{"ssn":"XXX-XX-4321","name":"A"},{"social_security_number":1234}]}})"));
}

TEST (UnionFormJson, RowValuesAreSentAsTheServiceReadsThem)
{
    zarn::SessionTimeInfo time;
    // Split at commas, this gives five entries: 2, an empty one, x, 10 and the quoted "3,4".
    // Entries that aren't numbers become 0 instead of being dropped, and the comma inside the
    // quotes does not split, so the result is [2,0,0,10,0].
    setSessionTime (time, "9:00am", "", " 2,,x, 10,\"3,4\"");
    EXPECT_EQ (oneLine (time.toJson()), oneLine (R"({"start_time":"9:00am","end_time":"","recording_ids":[2,0,0,10,0]})"));
    EXPECT_EQ (time.getHoursText(), "");

    zarn::SagProfessional singer;
    singer.recording_ids = "013";
    EXPECT_EQ (oneLine (singer.toJson()["recording_ids"]), oneLine ("[0, 1, 3]"));

    auto player = musician ("P", true, false);
    // Here each character is one id, so "0a4" gives 0, 0 and 4: the letter becomes 0 and keeps its
    // place. This form has no way to write an id above 9.
    player.id_of_tunes = "0a4";
    // Cartage and scale types are sent in lower case, however the stored choice is capitalised.
    player.cartage_type = "Regular";
    player.scale_type = "DOUBLE";
    const auto json = player.toJson();
    EXPECT_EQ (oneLine (json["id_of_tunes"]), oneLine ("[0, 0, 4]"));
    EXPECT_EQ (json["cartage_type"].toString(), "regular");
    EXPECT_EQ (json["scale_type"].toString(), "double");
}

TEST (UnionFormJson, HoursOfEmploymentJoinOnlyCompleteSessionTimes)
{
    zarn::UnionFormGeneratorState form;
    EXPECT_EQ (zarn::hoursOfEmploymentText (form.sessionTimes), "");

    setSessionTime (form.sessionTimes.getAll()[0], "10:00am", "1:00pm", "");
    EXPECT_EQ (zarn::hoursOfEmploymentText (form.sessionTimes), "10:00am-1:00pm");

    // A row with only a start or only an end is skipped completely, without leaving a stray comma
    // or hyphen between the complete ranges.
    addSessionTime (form.sessionTimes, "1:30pm", "", "");
    addSessionTime (form.sessionTimes, "", "4:00pm", "");
    addSessionTime (form.sessionTimes, "2:00pm", "5:00pm", "");
    EXPECT_EQ (zarn::hoursOfEmploymentText (form.sessionTimes), "10:00am-1:00pm,2:00pm-5:00pm");
    EXPECT_EQ (zarn::makeUnionFormJson (form, 18)["hours_of_employment"].toString(), "10:00am-1:00pm,2:00pm-5:00pm");
}

TEST (FormValueTables, LookupsFindRowsByIdOrGiveAnEmptyEntry)
{
    EXPECT_EQ (zarn::b4PaymentTypeTable().size(), 8);
    EXPECT_EQ (zarn::b9PaymentTypeTable().size(), 3);
    EXPECT_EQ (zarn::b4ProductionTypeTable().size(), 9);
    // The same id can have different wording per report: 3 is "Symphonic" for B9 and "Symphonic (3
    // hours)" for B4, so the table has to match the form.
    EXPECT_EQ (zarn::findFormValueEntry (zarn::b9PaymentTypeTable(), 3).display, "Symphonic");
    EXPECT_EQ (zarn::findFormValueEntry (zarn::b4PaymentTypeTable(), 3).display, "Symphonic (3 hours)");
    EXPECT_EQ (zarn::findFormValueEntry (zarn::b4ProductionTypeTable(), 7).display, "Motion Picture Soundtrack");

    // Id 2 exists for B4 but not for B9. The lookup then returns an entry with id 0 and empty
    // texts, so callers can read its key without checking first.
    const auto missing = zarn::findFormValueEntry (zarn::b9PaymentTypeTable(), 2);
    EXPECT_EQ (missing.id, 0);
    EXPECT_EQ (missing.key, "");
    EXPECT_EQ (missing.display, "");

    EXPECT_EQ (zarn::sagRecordingTypeEntry (5).display, "Music Video Move-Over");
    // Unlike the general lookup, this one never comes back empty for an unknown id: 77 gives the
    // row with id 6, which is why such types are sent as "other".
    EXPECT_EQ (zarn::sagRecordingTypeEntry (77).id, 6);
}
