/*
 * Saves RIN documents, loads them again and holds the files against the RIN 1.1 schema. Documents
 * come from builders in code or from fixture files, pass through saveRinFile into a temporary
 * folder, and are judged by the file's text, by the schema, or by what loadRinFile makes of them.
 * Tests that need the schema skip themselves when it isn't there; the round trip of odd values
 * compares texts and values only, so it runs without it. The document of odd values serves two
 * tests: in one it must be written valid, in the other none of its values may be lost.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include "zarn_RinSchemaCheck.h"
#include <zarn_TestSupport.h>

namespace
{
// The fixtures that stand for valid RIN 1.1 files, ours and other tools'.
const char* const validFixtures[] = { "rin/foreign-11.rin", "rin/sessions.rin", "rin/sound-recording.rin",
                                      "rin/parties.rin", "rin/withdrawn-role.rin", "rin/other-tool-details.rin",
                                      "rin/other-tool-rich.rin" };

// Fixtures of every kind the reader takes, valid or not, whose content the writer then writes.
const char* const readableFixtures[] = { "rin/foreign-11.rin", "rin/sessions.rin", "rin/sound-recording.rin",
                                         "rin/parties.rin", "rin/withdrawn-role.rin", "rin/other-tool-details.rin",
                                         "rin10/multi-role.rin", "rin10/round-trip.rin", "rin10/whole-reader.rin" };

// Makes a participant with a single role that names no studio: the last two of the role's four
// texts, studio name and studio role, stay empty.
zarn::Participant participant (const juce::String& orderIndex, const juce::String& name, const juce::String& category,
                               const juce::String& detail)
{
    return zarn::test::makeParticipant (orderIndex, name, { { { category.toRawUTF8(), detail.toRawUTF8(), "", "" } } });
}

// A document whose values the schema does not take as they are: user-defined session types
// and countries, numbers and durations that are not numbers, a publisher who publishes nothing.
zarn::Rin makeDocumentOfOddValues()
{
    // Starting from the rich document keeps ordinary values next to the odd ones. That document
    // uses the order indexes 1 to 4, so the participants added below go on from 5; an index used
    // twice would make a publisher reference to it ambiguous.
    auto rin = zarn::test::makeRichDocument();
    auto& recording = rin.recording;
    recording.source_bitdepth = "24 bit";
    recording.source_samplerate = "k";
    recording.mix_bitdepth = "many";
    recording.mix_samplerate = "fast";
    recording.duration = "aa:bb:cc";

    auto studio = participant ("5", "Garage", "Studio", "Kitchen Session");
    // The studio has this country without a city, the drummer below has it with one, so a country
    // the schema doesn't know is tried both ways.
    studio.country = "Atlantis";
    auto drummer = participant ("6", "Dee Drummer", "Drums", "Drums");
    drummer.country = "Atlantis";
    drummer.city = "Sunken City";
    drummer.rights_organization = "Deep Society";
    auto singer = participant ("7", "Sid Singer", "Voice", "Lead Vocals");
    // Order index 6 is the drummer's, so this reference does find a participant, but one without
    // the role of a publishing company.
    singer.publisherRefList.add (zarn::PublisherRef ("6", "Dee Drummer", "100"));

    auto participants = rin.getParticipants();
    // Adding to the array leaves the document as it is until the whole list is set again on the
    // next line.
    participants.addArray (juce::Array<zarn::Participant> { studio, drummer, singer });
    rin.setParticipants (participants);
    return rin;
}
} // namespace

TEST (Rin11Schema, FixturesOfValidFilesAreValid)
{
    zarn::test::RinSchemaCheck schema;
    ZARN_SKIP_WITHOUT_RIN_SCHEMA (schema)

    for (auto* name : validFixtures)
        EXPECT_VALID_RIN11 (schema, zarn::test::dataFile (name));
}

TEST (Rin11Schema, EveryFileTheWriterMakesIsValid)
{
    zarn::test::RinSchemaCheck schema;
    ZARN_SKIP_WITHOUT_RIN_SCHEMA (schema)
    zarn::test::TemporaryFolder folder;

    // Takes one document through save, check, load, save and check. A failed ASSERT leaves this
    // lambda only, so the documents after it are still tried, and the trace tells which one a
    // failure belongs to.
    const auto check = [&] (const zarn::Rin& rin, const juce::String& name) {
        SCOPED_TRACE (name.toStdString());
        // Fixture names hold a slash, which a file name can't: "rin/sessions.rin" becomes
        // "rinsessions.rin.rin". The folder's name stays in it, so fixtures from rin and rin10
        // can't overwrite each other.
        const auto file = folder.getChildFile (juce::File::createLegalFileName (name) + ".rin");
        ASSERT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        EXPECT_VALID_RIN11 (schema, file);

        // What was read back from our own file is written valid again.
        auto again = zarn::loadRinFile (file);
        ASSERT_TRUE (again.loaded) << again.error;
        const auto second = folder.getChildFile (file.getFileNameWithoutExtension() + "-again.rin");
        ASSERT_TRUE (zarn::saveRinFile (again.rin, second).wasOk());
        EXPECT_VALID_RIN11 (schema, second);
    };

    check (zarn::Rin(), "empty document");
    check (zarn::test::makeRichDocument(), "rich document");
    check (makeDocumentOfOddValues(), "odd values");
    check (zarn::test::makeDocumentWithoutOwnOrderIndexes(), "no order indexes");
    check (zarn::test::makeDocumentWithoutOwnOrderIndexes ("1"), "one order index for all");

    for (auto* name : readableFixtures)
    {
        auto result = zarn::loadRinFile (zarn::test::dataFile (name));
        // EXPECT, not ASSERT, so that one fixture that fails to load is reported without ending
        // the loop over the others.
        EXPECT_TRUE (result.loaded) << name;
        check (result.rin, name);
    }
}

TEST (Rin11Schema, ValuesTheSchemaCannotHoldComeBackAsTheyWere)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("odd.rin");
    // Built once for all durations: each pass changes the duration alone and overwrites the same
    // file.
    auto rin = makeDocumentOfOddValues();

    // The first three aren't plain hours, minutes and seconds: letters, a negative hour, two parts
    // instead of three. The last is well formed and shows that an ordinary duration takes the same
    // way unharmed.
    for (auto* duration : { "aa:bb:cc", "-1:00:00", "1:2", "01:02:03" })
    {
        SCOPED_TRACE (duration);
        rin.recording.duration = duration;
        ASSERT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        const auto text = file.loadFileAsString();
        // This searches the whole file, so it holds only while no participant here has a role
        // without a DDEX value, as such a role is written with this attribute.
        EXPECT_FALSE (text.contains ("UserDefinedValue"));

        // A publisher affiliation names publishers only: the drummer is none.
        EXPECT_EQ (text.indexOf ("<Type>MusicPublisher</Type>"), text.lastIndexOf ("<Type>MusicPublisher</Type>"));
        EXPECT_TRUE (text.contains ("<Type>MusicPublisher</Type>"));

        auto result = zarn::loadRinFile (file);
        ASSERT_TRUE (result.loaded) << result.error;
        const auto& recording = result.rin.recording;
        // Compared as text: "1:2" must come back as "1:2", neither padded nor filled up to three
        // parts.
        EXPECT_EQ (recording.duration.get(), juce::String (duration) == "01:02:03" ? "01:02:03" : duration);
        EXPECT_EQ (recording.source_bitdepth.get(), "24 bit");
        EXPECT_EQ (recording.source_samplerate.get(), "k");
        EXPECT_EQ (recording.mix_bitdepth.get(), "many");
        EXPECT_EQ (recording.mix_samplerate.get(), "fast");

        // Looked up by name, so the checks don't depend on the order in which the participants
        // come back.
        std::map<juce::String, zarn::Participant> byName;

        for (auto& participant : result.rin.getParticipants())
            byName.emplace (participant.name.get(), participant);

        // These two must stop the test, since at() throws for a name that isn't in the map.
        ASSERT_EQ (byName.count ("Garage"), 1u);
        ASSERT_EQ (byName.count ("Dee Drummer"), 1u);
        const auto& garage = byName.at ("Garage");
        // The unknown session type must come back once and under its own text, not beside a
        // substitute the schema would take.
        ASSERT_EQ (garage.getRoles().size(), 1);
        EXPECT_EQ (garage.getRoles()[0].category.get(), "Studio");
        EXPECT_EQ (garage.getRoles()[0].detail.get(), "Kitchen Session");
        EXPECT_EQ (garage.country.get(), "Atlantis");
        EXPECT_EQ (byName.at ("Dee Drummer").country.get(), "Atlantis");
        EXPECT_EQ (byName.at ("Dee Drummer").city.get(), "Sunken City");
    }
}

// A duration stored with a part left empty (as boxes left empty were once joined) is the
// Duration it means, written valid, not only the text in the comment.
TEST (Rin11Schema, ADurationWithAnEmptyPartIsWrittenAsItsDuration)
{
    zarn::test::RinSchemaCheck schema;
    ZARN_SKIP_WITHOUT_RIN_SCHEMA (schema)
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("duration.rin");

    // Parts count from the left as hours, minutes and seconds, and an empty one is zero: "0:45:"
    // is 45 minutes, "::30" is 30 seconds. In "2::5.5" the half second is dropped, giving 05.
    const std::pair<const char*, const char*> cases[] = {
        { "0:3:42", "PT00H03M42S" },
        { "0:45:", "PT00H45M00S" },
        { ":3:42", "PT00H03M42S" },
        { "1::", "PT01H00M00S" },
        { "::30", "PT00H00M30S" },
        { "2::5.5", "PT02H00M05S" },
    };

    for (const auto& [stored, written] : cases)
    {
        SCOPED_TRACE (stored);
        // A new document for each case, so nothing an earlier save put into it, such as reference
        // ids, is carried along.
        auto rin = zarn::test::makeRichDocument();
        rin.recording.duration = stored;
        ASSERT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        const auto text = file.loadFileAsString();
        EXPECT_TRUE (text.contains (juce::String ("<Duration>") + written + "</Duration>")) << text;
        EXPECT_VALID_RIN11 (schema, file);

        // Read back from the Duration, not from a note holding the stored text.
        EXPECT_EQ (zarn::loadRinFile (file).rin.recording.duration.get(), zarn::RinText::durationFromIso (written));
    }
}
