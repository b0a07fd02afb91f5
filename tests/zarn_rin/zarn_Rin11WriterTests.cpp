/*
 * Saves documents and examines the XML piece by piece: order of sections, references, header,
 * roles and publisher affiliations. Most tests go through writeDocument, which returns the parsed
 * file, and pick out tags or texts that are joined with commas and compared as one string, so
 * order and number count as well as content. Tests that also need the raw text or a second load
 * keep the file in a folder of their own. Reference numbers expected here depend on two parties
 * that are written before any participant.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

using zarn::test::makeParticipant;

namespace
{
// Gives null when saving fails and also when the result isn't well-formed XML, so callers must
// check before using it. The file name matters because it is written into the header. Though rin
// is const, saving sets reference ids in the caller's document.
std::unique_ptr<juce::XmlElement> writeDocument (const zarn::Rin& rin, const juce::String& fileName = "out.rin")
{
    zarn::test::TemporaryFolder folder;
    auto file = folder.getChildFile (fileName);

    if (! zarn::saveRinFile (rin, file))
        return nullptr;

    return juce::parseXML (file.loadFileAsString());
}

// Direct children only, in document order, with a tag listed once for each time it occurs.
juce::StringArray childTags (const juce::XmlElement& element)
{
    juce::StringArray tags;

    for (auto* child : element.getChildIterator())
        tags.add (child->getTagName());

    return tags;
}

// Collects the text of every element the path leads to, in document order, following all branches
// and not just the first: "PartyList/Party/PartyReference" gives one entry for each party. The
// path starts below parent, whose own tag isn't part of it. An element without text adds an empty
// entry, so two of them join to a single comma.
juce::StringArray allTexts (const juce::XmlElement& parent, const juce::String& path)
{
    juce::StringArray texts;
    auto components = juce::StringArray::fromTokens (path, "/", "");
    // A std::function and not auto, because the lambda has to call itself by name.
    std::function<void (const juce::XmlElement&, int)> walk = [&] (const juce::XmlElement& element, int depth) {
        for (auto* child : element.getChildWithTagNameIterator (components[depth]))
        {
            // Only the last tag of the path yields text; the ones before it just lead further
            // down.
            if (depth == components.size() - 1)
                texts.add (child->getAllSubText());
            else
                walk (*child, depth + 1);
        }
    };
    walk (parent, 0);
    return texts;
}
} // namespace

TEST (Rin11Writer, RootAttributesAndSectionOrder)
{
    auto xml = writeDocument (zarn::test::makeRichDocument());
    ASSERT_NE (xml, nullptr);

    EXPECT_EQ (xml->getTagName(), "rin:RecordingInformationNotification");
    juce::StringArray attributes;

    for (int i = 0; i < xml->getNumAttributes(); ++i)
        attributes.add (xml->getAttributeName (i) + "=" + xml->getAttributeValue (i));

    // XML gives no meaning to the order of attributes, but this comparison does fix it, along with
    // their number.
    EXPECT_EQ (attributes.joinIntoString ("\n"),
               "xmlns:rin=http://ddex.net/xml/f-rin/11\n"
               "xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance\n"
               "xsi:schemaLocation=http://ddex.net/xml/f-rin/11 "
               "http://service.ddex.net/xml/rin/11/full-recording-information-notification.xsd\n"
               "SchemaVersionId=rin/11\n"
               "LanguageAndScriptCode=en");

    // The rich document fills all the sections, so this is the full order; the empty document
    // below shows which of them remain without content.
    EXPECT_EQ (childTags (*xml).joinIntoString (","),
               "FileHeader,Comment,PartyList,MusicalWorkList,ResourceList,ProjectList,SessionList,EquipmentList,FileList");
}

TEST (Rin11Writer, EmptyDocumentHasNoEmptySections)
{
    auto xml = writeDocument (zarn::Rin());
    ASSERT_NE (xml, nullptr);

    EXPECT_EQ (childTags (*xml).joinIntoString (","), "FileHeader,PartyList,MusicalWorkList,ResourceList,ProjectList");
    // Two parties are written even without participants, which is why the first participant's
    // reference is P-00003 in the tests that follow.
    EXPECT_EQ (allTexts (*xml, "PartyList/Party/PartyReference").joinIntoString (","), "P-00001,P-00002");
    // A single comma stands for two empty names, not for none.
    EXPECT_EQ (allTexts (*xml, "PartyList/Party/PartyName/FullName").joinIntoString (","), ",");
    EXPECT_EQ (childTags (*xml->getChildByName ("ResourceList")->getChildByName ("SoundRecording")).joinIntoString (","),
               "DisplayArtistName,DisplayArtist,ResourceReference,Title,Comment,SoundRecordingMusicalWorkReference,"
               "SoundRecordingProjectReference");
}

TEST (Rin11Writer, FileHeaderNamesTheFileNotItsPath)
{
    auto xml = writeDocument (zarn::Rin(), "my song.rin");
    // The space in the name must come through unchanged, and none of the temporary folder's path
    // may come with it.
    ASSERT_NE (xml, nullptr);
    auto* header = xml->getChildByName ("FileHeader");
    ASSERT_NE (header, nullptr);

    EXPECT_EQ (childTags (*header).joinIntoString (","), "FileId,FileName,FileCreatedDateTime,SystemType,Version,FileCreator");
    EXPECT_EQ (header->getChildElementAllSubText ("FileName", {}), "my song.rin");
    EXPECT_EQ (header->getChildElementAllSubText ("SystemType", {}), zarn::SystemInfo::getOperatingSystemName());
    EXPECT_EQ (zarn::ValueTreeHelpers::getTextByPath (header, "FileCreator/PartyName/FullName"), "OrvaneVellomar");

    auto fileId = header->getChildElementAllSubText ("FileId", {});
    // A UUID as text: 32 hex digits and 4 hyphens make 36 characters. After groups of 8 and 4
    // digits with their hyphens, index 14 is the version digit, and 4 means a random one. Capital
    // letters would fail the last check.
    EXPECT_EQ (fileId.length(), 36);
    EXPECT_EQ (fileId[14], '4');
    EXPECT_TRUE (fileId.containsOnly ("0123456789abcdef-"));
}

TEST (Rin11Writer, ReferencesAreNumberedInOrderIndexOrder)
{
    zarn::Rin rin;
    // 2, 10 and 1 tell numeric order from text order: sorted as texts, "10" would come before "2".
    auto two = makeParticipant ("2", "Two", {});
    auto ten = makeParticipant ("10", "Ten", {});
    auto one = makeParticipant ("1", "One", {});
    // Its two sessions take the first two session references, and Y's comes third although Y is
    // set before X, since 5 is below 6.
    auto studioX = makeParticipant ("5", "X", { { { "Studio", "Mixing", "", "" } }, { { "Studio", "Tracking", "", "" } } });
    auto studioY = makeParticipant ("6", "Y", { { { "Studio", "Mastering", "", "" } } });
    studioX.reference_id = "kept";
    rin.setParticipants ({ two, studioY, ten, studioX, one });

    // Without names, so the equipment shows that references are given out and empty names still
    // written.
    zarn::Equipment a (zarn::Equipment::createTree(), nullptr), b (zarn::Equipment::createTree(), nullptr);
    rin.setEquipment ({ a, b });
    rin.recording.source_format = "Analog";
    rin.recording.mix_samplerate = "48k";

    auto xml = writeDocument (rin);
    ASSERT_NE (xml, nullptr);

    EXPECT_EQ (allTexts (*xml, "PartyList/Party/PartyReference").joinIntoString (","), "P-00001,P-00002,P-00003,P-00004,P-00005");
    // The two commas at the front are the empty names of the parties before the participants. X
    // and Y are missing because studios with nothing but Studio roles aren't listed as parties.
    EXPECT_EQ (allTexts (*xml, "PartyList/Party/PartyName/FullName").joinIntoString (","), ",,One,Two,Ten");

    // The references land in the caller's document; studios keep theirs.
    EXPECT_EQ (one.reference_id.get(), "P-00003");
    EXPECT_EQ (two.reference_id.get(), "P-00004");
    EXPECT_EQ (ten.reference_id.get(), "P-00005");
    EXPECT_EQ (studioX.reference_id.get(), "kept");

    EXPECT_EQ (allTexts (*xml, "SessionList/Session/SessionReference").joinIntoString (","), "O1,O2,O3");
    EXPECT_EQ (allTexts (*xml, "SessionList/Session/SessionType").joinIntoString (","), "Mixing,Tracking,Mastering");
    // The recording refers to the sessions of both studios, by the same references as in the
    // session list.
    EXPECT_EQ (allTexts (*xml, "ResourceList/SoundRecording/SoundRecordingSessionReference").joinIntoString (","), "O1,O2,O3");
    // Counted from 0, unlike sessions and files, which start at 1.
    EXPECT_EQ (allTexts (*xml, "EquipmentList/Equipment/EquipmentReference").joinIntoString (","), "I0,I1");
    EXPECT_EQ (allTexts (*xml, "EquipmentList/Equipment/EquipmentName").joinIntoString (","), ",");
    // A SamplingRate needs its FileType: the mix's rate without a format stays in the comment.
    EXPECT_EQ (allTexts (*xml, "FileList/File/FileReference").joinIntoString (","), "F1");
    EXPECT_EQ (allTexts (*xml, "FileList/File/FileType").joinIntoString (","), "Analog");
    // The source has a format but no sample rate, so its file is written without this element.
    EXPECT_EQ (allTexts (*xml, "FileList/File/SamplingRate").joinIntoString (","), "");
    EXPECT_TRUE (allTexts (*xml, "ResourceList/SoundRecording/Comment")[0].contains ("\"mix_samplerate\": \"48k\""));
}

TEST (Rin11Writer, SsnIsWrittenAsItsLastFourCharactersOnly)
{
    zarn::test::TemporaryFolder folder;
    auto file = folder.getChildFile ("ssn.rin");

    // Spaces at the ends go first: " 6789 " gives "6789", not "789 ". Two characters are fewer
    // than four, so "89" stays whole.
    for (auto* ssn : { "123-45-6789", "123456789", " 6789 ", "89" })
    {
        SCOPED_TRACE (ssn);
        zarn::Rin rin;
        auto participant = makeParticipant ("1", "Pat", {});
        participant.ssn = ssn;
        rin.setParticipants ({ participant });

        ASSERT_TRUE (zarn::saveRinFile (rin, file));
        auto text = file.loadFileAsString();
        auto expected = juce::String (ssn).trim().getLastCharacters (4);

        // The value sits in JSON inside the XML, so the JSON's quotes appear as entities in the
        // raw text.
        EXPECT_TRUE (text.contains ("&quot;last4&quot;: &quot;" + expected + "&quot;"));

        // The shorter values have nothing to hide. Of the two searches, the first looks for the
        // start of the number without hyphens, the second for the end of the one with them.
        if (juce::String (ssn).trim().length() > 4)
        {
            EXPECT_FALSE (text.contains ("12345"));
            EXPECT_FALSE (text.contains ("45-6789"));
        }

        // The reader can't restore what was cut: after one save and load, the document holds the
        // last four characters for good.
        EXPECT_EQ (zarn::loadRinFile (file).rin.getParticipants()[0].ssn.get(), expected);
    }
}

TEST (Rin11Writer, PublisherAffiliationFollowsTheOrderIndex)
{
    zarn::Rin rin;
    // Sorted by order index, Writer, Other and Pub become P-00003, P-00004 and P-00005, whatever
    // order they are set in below.
    auto writer = makeParticipant ("1", "Writer", { { { "Contributor", "Songwriter", "", "" } } });
    auto other = makeParticipant ("2", "Other", {});
    auto publisher = makeParticipant ("7", "Pub", { { { "Organization", "Publishing Company", "", "" } } });
    publisher.country = "Spain";
    writer.publisherRefList.add (zarn::PublisherRef ("7", "Pub", "25")); // matches an order index
    writer.publisherRefList.add (zarn::PublisherRef ("2", "", "")); // matches an order index
    writer.publisherRefList.add (zarn::PublisherRef ("", "Pub", "10")); // no order index: not written
    writer.publisherRefList.add (zarn::PublisherRef ("9", "", "")); // nothing at all
    rin.setParticipants ({ publisher, other, writer });

    auto xml = writeDocument (rin);
    ASSERT_NE (xml, nullptr);
    // Counted from zero, so 2 is the third party: the writer, after the two that come before the
    // participants.
    auto* party = xml->getChildByName ("PartyList")->getChildElement (2);

    // A reference to nobody is left out rather than written empty, and one to a participant
    // who is no publisher is no publisher affiliation.
    EXPECT_EQ (allTexts (*party, "Affiliation/PartyAffiliateReference").joinIntoString (","), "P-00005");
    // The territory is the publisher's country, Spain as ES, not the writer's, who has none.
    EXPECT_EQ (allTexts (*party, "Affiliation/TerritoryCode").joinIntoString (","), "ES");
    EXPECT_EQ (allTexts (*party, "Affiliation/PercentageOfRightsAssignment").joinIntoString (","), "25");
}

TEST (Rin11Writer, RolesOutsideTheirCategoryAreNotWrittenEmpty)
{
    zarn::Rin rin;
    // Brass has no Drums and Voice has no Songwriter, so looking in the given category alone would
    // find nothing for either.
    auto participant = makeParticipant ("1", "Pat",
                                        { { { "Brass", "Drums", "", "" } }, // wrong category: whole table
                                          { { "", "Hand Claps Solo", "", "" } }, // no DDEX value: kept
                                          { { "Voice", "Songwriter", "", "" } } }); // writer role found elsewhere
    rin.setParticipants ({ participant });

    zarn::test::TemporaryFolder folder;
    auto file = folder.getChildFile ("roles.rin");
    ASSERT_TRUE (zarn::saveRinFile (rin, file));
    auto xml = juce::parseXML (file.loadFileAsString());

    // The first contributor of the recording, which is Pat, the sole participant here.
    auto* contributor = zarn::ValueTreeHelpers::getChildByPath (xml.get(), "ResourceList/SoundRecording/Contributor");
    ASSERT_NE (contributor, nullptr);
    // Drums is found although its category says Brass, and written as the instrument it is.
    EXPECT_EQ (allTexts (*contributor, "InstrumentType").joinIntoString (","), "DrumKit");
    // Roles before instruments; a role without a DDEX value is user-defined.
    EXPECT_EQ (allTexts (*contributor, "Role").joinIntoString (","), "UserDefined,Musician");
    EXPECT_EQ (contributor->getChildByName ("Role")->getStringAttribute ("UserDefinedValue"), "Hand Claps Solo");
    // The songwriter goes to the musical work, not to the recording's contributor, whatever
    // category it was given.
    EXPECT_EQ (allTexts (*xml, "MusicalWorkList/MusicalWork/Contributor/Role").joinIntoString (","), "ComposerLyricist");

    // The XML has split the roles between recording and work and put them in another order, so
    // only a second load can show that categories and order survive.
    auto roles = zarn::loadRinFile (file).rin.getParticipants()[0].getRoles();
    juce::StringArray details;

    for (auto& role : roles)
        details.add (role.category.get() + "/" + role.detail.get());

    // Read back as they were set, in their order.
    EXPECT_EQ (details.joinIntoString (","), "Brass/Drums,/Hand Claps Solo,Voice/Songwriter");
}
