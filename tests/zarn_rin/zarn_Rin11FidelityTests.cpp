/*
 * Checks that a document keeps its content through saving as RIN 1.1 and loading, however many
 * times that is repeated, and that files of other tools are read with what has no place in the
 * document reported. Tests that start from a document hand it to saveAndLoad, find participants
 * again with findByName and compare their roles as text with describeRoles. Where the written
 * elements themselves matter, savedXml gives the parsed file, and savedWithoutHeader a text in
 * which two saves can be compared. Other tests start from a file and look at the loaded result,
 * its warnings and its list of what was not kept.
 */
#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

namespace
{
// "category/detail@studio(session type)" for each role, ", "-separated.
juce::String describeRoles (const zarn::Participant& participant)
{
    juce::StringArray parts;

    for (auto& role : participant.getRoles())
    {
        auto text = role.category.get() + "/" + role.detail.get();

        // The studio part depends on the name alone: a role with a session type or an order index
        // but no studio name shows neither. The order index is never part of the text, so tests
        // that must tell two studios of one name apart compare it separately. A role without
        // category and detail reads "/@Studio A(Tracking)".
        if (role.studioRef.name.get().isNotEmpty())
            text << "@" << role.studioRef.name.get() << "(" << role.studioRef.role.get() << ")";

        parts.add (text);
    }

    return parts.joinIntoString (", ");
}

// A copy, not a pointer: the array passed in is often a temporary.
std::unique_ptr<zarn::Participant> findByName (const juce::Array<zarn::Participant>& participants, const juce::String& name)
{
    // The first participant of that name wins, so this can't tell two participants of one name
    // apart; tests with such pairs go through the list or compare order indexes.
    for (auto& participant : participants)
        if (participant.name.get() == name)
            return std::make_unique<zarn::Participant> (participant);

    // Tests use this result in both directions: mostly to stop when a participant got lost, but
    // also to show that a party did not become a participant.
    return nullptr;
}

// Gives the studio one "Studio" role for each session type, in the order given: { "Mixing",
// "Tracking" } becomes "Studio/Mixing, Studio/Tracking".
zarn::Participant makeStudio (const juce::String& orderIndex, const juce::String& name, std::initializer_list<const char*> sessionTypes)
{
    zarn::Participant studio (false);
    studio.order_index = orderIndex;
    studio.name = name;
    juce::Array<zarn::Role> roles;

    for (auto* type : sessionTypes)
        roles.add (zarn::Role ("Studio", type));

    studio.setRoles (roles);
    return studio;
}

// Saves and loads the document the given number of times; the last load's result.
zarn::RinLoadResult saveAndLoad (zarn::Rin rin, int times)
{
    zarn::test::TemporaryFolder folder;
    zarn::RinLoadResult result;

    for (int i = 0; i < times; ++i)
    {
        // Each round writes a file of its own. With one shared name, a save that failed would
        // leave the earlier file in place, and loading that would hide the failure.
        const auto file = folder.getChildFile ("save" + juce::String (i) + ".rin");
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // A failed round is recorded and the loop goes on.
        EXPECT_TRUE (zarn::saveRinFile (rin, file));
        result = zarn::loadRinFile (file);
        EXPECT_TRUE (result.loaded) << result.error;
        // The next round saves what this one loaded, not the document passed in, so a small change
        // made by each round adds up and becomes visible.
        rin = result.rin;
    }

    return result;
}

// The file is read into memory before the temporary folder goes away, so the returned element
// doesn't depend on it. The result is null when the text is no well-formed XML.
std::unique_ptr<juce::XmlElement> savedXml (const zarn::Rin& rin)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("written.rin");
    EXPECT_TRUE (zarn::saveRinFile (rin, file));
    return juce::parseXML (file.loadFileAsString());
}

// The file the document is saved as, without its header (which changes from save to save).
std::string savedWithoutHeader (const zarn::Rin& rin)
{
    auto xml = savedXml (rin);
    // The true deletes the element as well as unlinking it. What remains must agree character by
    // character for two saves to count as the same.
    xml->removeChildElement (xml->getChildByName ("FileHeader"), true);
    return xml->toString().toStdString();
}
} // namespace

TEST (Rin11Fidelity, EveryRoleKeepsItsStudioAcrossSaves)
{
    // Each role is category, detail, studio name and session type, in that order. An
    // initializer_list doesn't own its elements; these stay alive because the lists are written in
    // the same declaration as the array that holds the rows.
    struct Case
    {
        const char* name;
        std::initializer_list<std::array<const char*, 4>> roles;
    };

    // The rows vary where the writer roles stand among the others and which roles have a studio.
    // What is expected isn't written out: it is the text of the participant itself, so sequence,
    // category, detail and studio must all come back as they were.
    const Case cases[] = {
        { "writer role with a studio", { { "Contributor", "Songwriter", "Studio A", "Mixing" }, { "Drums", "Drums", "", "" } } },
        { "writer role after a performer", { { "Drums", "Drums", "", "" }, { "Contributor", "Songwriter", "", "" } } },
        { "instrument before a role", { { "Guitar / Fretted", "Guitar", "Studio A", "Tracking" }, { "Production", "Producer", "", "" } } },
        { "four roles", { { "Production", "Producer", "Studio A", "Mixing" }, { "Contributor", "Composer", "Studio A", "Tracking" }, { "Drums", "Drums", "", "" }, { "Contributor", "Songwriter", "Studio A", "Mixing" } } },
        { "role without detail", { { "", "", "Studio A", "Tracking" }, { "Drums", "Drums", "", "" } } },
        // Writer roles take the slots without a studio first, then those with one.
        { "writer roles with and without studios among performers",
          { { "Contributor", "Composer", "Studio A", "Tracking" }, { "Drums", "Drums", "", "" }, { "Contributor", "Songwriter", "", "" }, { "Contributor", "Lyricist", "Studio A", "Mixing" }, { "Production", "Producer", "Studio A", "Mixing" } } },
        { "writer roles before performers with studios",
          { { "Contributor", "Composer", "", "" }, { "Contributor", "Lyricist", "", "" }, { "Drums", "Drums", "Studio A", "Tracking" }, { "Production", "Producer", "Studio A", "Mixing" } } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        zarn::Rin rin;
        rin.recording.artist_name = "Artist";
        auto person = zarn::test::makeParticipant ("1", "Pat", c.roles);
        // The studio has both session types that the rows name, and an order index different from
        // Pat's.
        rin.setParticipants ({ person, makeStudio ("2", "Studio A", { "Mixing", "Tracking" }) });
        // Taken as text before the first save, so nothing that happens to the document afterwards
        // can change what is expected.
        const auto expected = describeRoles (person);

        // Each count starts again from the original document. Roles that change places on every
        // save would look right after 2 and 4 rounds, which is why 1 is tried too; a gradual loss
        // may need the higher counts to show.
        for (const int saves : { 1, 2, 4 })
        {
            SCOPED_TRACE (saves);
            auto result = saveAndLoad (rin, saves);
            auto loaded = findByName (result.rin.getParticipants(), "Pat");
            ASSERT_NE (loaded, nullptr);
            EXPECT_EQ (describeRoles (*loaded), expected);
        }
    }
}

// The readers mark the role lists they took from the party extras while they read; a loaded
// document's role lists hold their roles only, as the editor's own do.
TEST (Rin11Fidelity, LoadedRoleListsCarryNoMarksOfTheReaders)
{
    auto result = saveAndLoad (zarn::test::makeRichDocument(), 1);
    const auto participants = result.rin.participantList.tree;
    // Without participants the loop below would check nothing and the test would pass.
    ASSERT_GT (participants.getNumChildren(), 0);

    for (const auto& participant : participants)
    {
        const auto roles = participant.getChildWithName (zarn::IDs::ROLE_LIST);
        SCOPED_TRACE (participant[zarn::IDs::name].toString());
        // A participant without a role list gives an invalid tree, which has no properties either.
        // Asking for children first keeps the next check from passing on such a tree.
        EXPECT_GT (roles.getNumChildren(), 0);
        EXPECT_EQ (roles.getNumProperties(), 0);
    }
}

TEST (Rin11Fidelity, TextSurvivesExactly)
{
    auto rin = zarn::test::makeRichDocument();
    // Both symbols take four bytes in UTF-8, so they lie beyond the 16-bit range and would break
    // wherever text is handled or escaped in 16-bit units.
    const auto emoji = juce::String::fromUTF8 ("Take \xf0\x9f\x8e\xb8 two \xf0\x9f\x98\x80");
    rin.recording.notes = emoji;
    // A tab is allowed in XML, but a parser may turn it into a blank when it stands unescaped in
    // an attribute, so it is tested along with the symbols.
    rin.recording.private_notes = emoji + "\ttab";
    // This assigns through a copy taken from a returned array. It reaches the document only
    // because a Participant refers to the shared tree instead of holding its own values; the check
    // on Alice below depends on that. Index 2 is Alice Example in the rich document.
    rin.getParticipants()[2].notes = emoji;

    auto result = saveAndLoad (rin, 2);
    EXPECT_EQ (result.rin.recording.notes.get(), emoji);
    EXPECT_EQ (result.rin.recording.private_notes.get(), emoji + "\ttab");
    auto alice = findByName (result.rin.getParticipants(), "Alice Example");
    ASSERT_NE (alice, nullptr);
    EXPECT_EQ (alice->notes.get(), emoji);
}

TEST (Rin11Fidelity, CharactersXmlForbidsBecomeSpaces)
{
    auto rin = zarn::test::makeRichDocument();
    // One forbidden character stands between words and one at the end. Each must become exactly
    // one blank, so the title comes back as "Line Tab " with the blank at its end, which also
    // shows that the text is not trimmed on the way.
    rin.recording.title = juce::String ("Line") + juce::String::charToString (0x0b) + "Tab" + juce::String::charToString (0x01);
    rin.recording.artist_name = juce::String ("Form") + juce::String::charToString (0x0c) + "feed";

    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("controls.rin");
    ASSERT_TRUE (zarn::saveRinFile (rin, file));
    // The raw text is searched because XML 1.0 forbids these characters as numeric references too.
    // 11, 1 and 12 are the decimal forms of 0x0b, 0x01 and 0x0c set above.
    const auto text = file.loadFileAsString();
    EXPECT_FALSE (text.contains ("&#11;"));
    EXPECT_FALSE (text.contains ("&#1;"));
    EXPECT_FALSE (text.contains ("&#12;"));

    auto result = zarn::loadRinFile (file);
    ASSERT_TRUE (result.loaded);
    EXPECT_EQ (result.rin.recording.title.get(), "Line Tab ");
    EXPECT_EQ (result.rin.recording.artist_name.get(), "Form feed");
}

TEST (Rin11Fidelity, TextsThatAreNoNumbersAreKeptOutsideTheNumberElements)
{
    auto rin = zarn::test::makeRichDocument();
    // Three texts for three number elements: "A1" is no integer for SequenceNumber, "fast" no
    // decimal for Tempo, and "50%" no decimal for the percentage because of its sign.
    rin.recording.albumRef.track_number = "A1";
    rin.recording.tempo = "fast";
    rin.getParticipants()[2].getPublisherRefs()[0].split = "50%";

    auto xml = savedXml (rin);
    auto* sound = xml->getChildByName ("ResourceList")->getChildByName ("SoundRecording");
    EXPECT_EQ (sound->getChildByName ("SequenceNumber"), nullptr);
    EXPECT_EQ (sound->getChildByName ("Tempo"), nullptr);
    // This searches the whole file and not just Alice's party, so it holds only while no other
    // participant of the rich document has a numeric split.
    EXPECT_FALSE (xml->toString().contains ("PercentageOfRightsAssignment"));

    // The second round saves what was read back from the place outside the number elements, so
    // that way must work in both directions. The publisher's name must survive as well, although
    // the split beside it has no element.
    auto result = saveAndLoad (rin, 2);
    EXPECT_EQ (result.rin.recording.albumRef.track_number.get(), "A1");
    EXPECT_EQ (result.rin.recording.tempo.get(), "fast");
    auto alice = findByName (result.rin.getParticipants(), "Alice Example");
    ASSERT_NE (alice, nullptr);
    ASSERT_EQ (alice->getPublisherRefs().size(), 1);
    EXPECT_EQ (alice->getPublisherRefs()[0].split.get(), "50%");
    EXPECT_EQ (alice->getPublisherRefs()[0].name.get(), "Harbour Publishing");
}

TEST (Rin11Fidelity, PublisherAffiliationsNameTheirPublisherOrAreLeftOut)
{
    auto rin = zarn::test::makeRichDocument();
    // Order index 2 is Bob, but only by position; 9 names nobody.
    auto alice = rin.getParticipants()[2];
    // The reference is added to a copy of Alice and reaches the document through the tree they
    // share. With it Alice has two publisher references, but only the one to a publisher that
    // exists may be written.
    alice.publisherRefList.add (zarn::PublisherRef ("9", "Nobody", "10"));

    auto xml = savedXml (rin);
    int affiliations = 0;

    for (auto* party : xml->getChildByName ("PartyList")->getChildIterator())
    {
        for (auto* affiliation : party->getChildWithTagNameIterator ("Affiliation"))
        {
            // Affiliation is used for other kinds of membership too, and those need not point to a
            // party in the list, so just the publisher ones are examined.
            if (affiliation->getChildElementAllSubText ("Type", {}) != "MusicPublisher")
                continue;

            ++affiliations;
            const auto reference = affiliation->getChildElementAllSubText ("PartyAffiliateReference", {});
            // Checked apart from the search below: a missing element reads as an empty text, so an
            // empty reference would match a party that has no PartyReference, and the search would
            // call it found.
            EXPECT_TRUE (reference.isNotEmpty());
            bool exists = false;

            for (auto* other : xml->getChildByName ("PartyList")->getChildIterator())
                exists = exists || other->getChildElementAllSubText ("PartyReference", {}) == reference;

            EXPECT_TRUE (exists) << reference;
        }
    }

    // The loop is content with a file that has no publisher affiliation at all. The count closes
    // that gap and also shows that the reference to order index 9 was left out.
    EXPECT_EQ (affiliations, 1);
}

TEST (Rin11Fidelity, UserDefinedValuesAreWrittenTheStandardWayAndReadBack)
{
    zarn::Rin rin;
    rin.recording.artist_name = "Artist";
    // Pat's first role is user-defined in two ways, by its detail and by the session type at the
    // studio, while the second is a standard one. The studio below has the same session type, and
    // both participants have a country that has no code.
    auto person = zarn::test::makeParticipant ("1", "Pat", { { { "Production", "Vibe Curator", "Hall", "Porch Session" } }, { { "Contributor", "Songwriter", "", "" } } });
    person.city = "Sunken City";
    person.country = "Atlantis";
    auto hall = makeStudio ("2", "Hall", { "Porch Session" });
    hall.country = "Atlantis";
    rin.setParticipants ({ person, hall });

    auto xml = savedXml (rin);
    const auto text = xml->toString();
    // A role may be user-defined; a territory code and a session type may not: a country
    // without a code is left out (kept in the extras), a session type of the user's own is
    // "UserDefined" with its text in the session's Comment.
    EXPECT_FALSE (text.contains ("<TerritoryCode/>")) << text;
    EXPECT_FALSE (text.contains ("UserDefinedValue=\"Atlantis\"")) << text;
    EXPECT_TRUE (text.contains ("UserDefinedValue=\"Vibe Curator\">UserDefined</Role>")) << text;
    EXPECT_TRUE (text.contains ("<SessionType>UserDefined</SessionType>")) << text;
    EXPECT_FALSE (text.contains ("UserDefinedValue=\"Porch Session\"")) << text;

    // The file has no territory element for Atlantis and no attribute for the session type, so
    // their return here shows that the other places they were written to are read. Two rounds show
    // that they are also written again from a loaded document.
    auto result = saveAndLoad (rin, 2);
    auto loaded = findByName (result.rin.getParticipants(), "Pat");
    ASSERT_NE (loaded, nullptr);
    EXPECT_EQ (describeRoles (*loaded), describeRoles (person));
    auto studio = findByName (result.rin.getParticipants(), "Hall");
    ASSERT_NE (studio, nullptr);
    EXPECT_EQ (describeRoles (*studio), "Studio/Porch Session");
    EXPECT_EQ (studio->country.get(), "Atlantis");
    EXPECT_EQ (loaded->country.get(), "Atlantis");
}

TEST (Rin11Fidelity, WriterFollowsTheElementOrderAndTypeRules)
{
    auto rin = zarn::test::makeRichDocument();
    rin.recording.genre = ""; // a SubGenre would need its GenreText
    rin.recording.source_format = ""; // a BitDepth would need its FileType
    rin.recording.albumRef.track_number = "A1";
    // A decimal is allowed in Tempo, so "96.5" has to be written there, whereas the track number
    // "A1" above may not appear in SequenceNumber.
    rin.recording.tempo = "96.5";
    // The instrument comes before the other role in Gil's list, but in a Contributor element a
    // Role must not follow an InstrumentType. The writer has to turn the two round, and the reader
    // has to restore the order of the list.
    auto guitarist = zarn::test::makeParticipant ("5", "Gil", { { { "Guitar / Fretted", "Guitar", "", "" } }, { { "Production", "Producer", "", "" } } });
    auto participants = rin.getParticipants();
    participants.add (guitarist);
    // Changing a field of a returned participant reaches the document, but adding to the returned
    // array doesn't, so the extended list has to be set again.
    rin.setParticipants (participants);

    auto xml = savedXml (rin);
    ASSERT_NE (xml, nullptr);

    const auto isInteger = [] (const juce::String& t) { return t.isNotEmpty() && t.trimCharactersAtStart ("+-").containsOnly ("0123456789"); };
    // Comparing the first and the last dot allows at most one: in "96.5" both are at index 2, in
    // "96" both are -1, and in "1.2.3" they are 1 and 3, which is refused.
    const auto isDecimal = [] (const juce::String& t) { return t.isNotEmpty() && t.trimCharactersAtStart ("+-").containsOnly ("0123456789.")
                                                            && t.indexOfChar ('.') == t.lastIndexOfChar ('.'); };

    // A std::function because the lambda calls itself, which needs a name whose type is known
    // before the body. It walks the tree from the root down and applies to each element the rules
    // that belong to its tag. It captures by reference and so must not outlive this test.
    std::function<void (const juce::XmlElement&)> check = [&] (const juce::XmlElement& element) {
        const auto tag = element.getTagName();
        SCOPED_TRACE (tag.toStdString());

        if (tag == "Contributor")
        {
            // Once an instrument was seen, any later Role of the same contributor is an error. The
            // flag is local to the element, so contributors don't affect each other.
            bool instrumentSeen = false;

            for (auto* child : element.getChildIterator())
            {
                if (child->hasTagName ("InstrumentType"))
                    instrumentSeen = true;
                else if (child->hasTagName ("Role"))
                {
                    EXPECT_FALSE (instrumentSeen) << "a Role after an InstrumentType";
                }
            }
        }

        if (tag == "Genre" && element.getChildByName ("SubGenre") != nullptr)
        {
            EXPECT_NE (element.getChildByName ("GenreText"), nullptr);
        }

        if (tag == "File" && (element.getChildByName ("BitDepth") != nullptr || element.getChildByName ("SamplingRate") != nullptr))
        {
            EXPECT_NE (element.getChildByName ("FileType"), nullptr);
        }

        // Integers and decimals are kept apart: "24" passes here, "24-bit" and "96.5" don't. The
        // document holds bit depths with their unit, so the unit has to be gone from the element.
        if (tag == "SequenceNumber" || tag == "BitDepth")
        {
            EXPECT_TRUE (isInteger (element.getAllSubText())) << element.getAllSubText();
        }

        if (tag == "Tempo" || tag == "PercentageOfRightsAssignment" || tag == "SamplingRate")
        {
            EXPECT_TRUE (isDecimal (element.getAllSubText())) << element.getAllSubText();
        }

        if (tag == "PartyAffiliateReference")
        {
            EXPECT_TRUE (element.getAllSubText().isNotEmpty());
        }

        if (element.hasAttribute ("SequenceNumber"))
        {
            EXPECT_TRUE (isInteger (element.getStringAttribute ("SequenceNumber")));
        }

        // getAllSubText joins the texts of the descendants, so this also catches a parent whose
        // whole text is that word. A session type of the user's own is written without the
        // attribute, so a document checked here must not contain one.
        if (element.getAllSubText() == "UserDefined")
        {
            EXPECT_TRUE (element.hasAttribute ("UserDefinedValue"));
        }

        // Text is a child of its own in a juce::XmlElement and has no tag to check, so just the
        // real elements are followed.
        for (auto* child : element.getChildIterator())
            if (! child->isTextElement())
                check (*child);
    };

    check (*xml);

    // The rich document itself: a Role after InstrumentTypes made it invalid once saved.
    auto richXml = savedXml (zarn::test::makeRichDocument());
    check (*richXml);

    // What the elements left out carried comes back, and the file order of the roles is undone.
    auto result = saveAndLoad (rin, 2);
    // No File element could carry these two values while the source format is empty, nor could a
    // Genre element carry the album's "Pop" without the recording's genre. They come back from
    // elsewhere in the file, with their units.
    EXPECT_EQ (result.rin.recording.source_bitdepth.get(), "24-bit");
    EXPECT_EQ (result.rin.recording.source_samplerate.get(), "96k");
    EXPECT_EQ (result.rin.recording.albumRef.album.genre.get(), "Pop");
    EXPECT_EQ (result.rin.recording.albumRef.track_number.get(), "A1");
    EXPECT_EQ (result.rin.recording.tempo.get(), "96.5");
    auto gil = findByName (result.rin.getParticipants(), "Gil");
    ASSERT_NE (gil, nullptr);
    EXPECT_EQ (describeRoles (*gil), "Guitar / Fretted/Guitar, Production/Producer");
}

TEST (Rin11Fidelity, WhatAnotherToolWroteIsReadOrReported)
{
    auto result = zarn::loadRinFile (zarn::test::dataFile ("rin/foreign-11.rin"));
    ASSERT_TRUE (result.loaded) << result.error;
    auto& recording = result.rin.recording;
    EXPECT_EQ (recording.title.get(), "Low Tide");
    EXPECT_EQ (recording.record_label.get(), "Tidewater Music");

    // The label and the main artist of this file do nothing else in it, so they end up in the
    // fields of the recording alone. TheArtistAndTheLabelWhoHoldMoreStayParticipants covers the
    // opposite case.
    const auto participants = result.rin.getParticipants();
    EXPECT_EQ (findByName (participants, "Tidewater Music"), nullptr) << "the label is no participant";
    EXPECT_EQ (findByName (participants, "Lantern Choir"), nullptr) << "nor is the main artist";

    auto drummer = findByName (participants, "Tom Drummer");
    ASSERT_NE (drummer, nullptr);
    EXPECT_EQ (describeRoles (*drummer), "Drums/Drums@Boathouse Studio(Tracking)");

    auto writer = findByName (participants, "Rosa Writer");
    ASSERT_NE (writer, nullptr);
    // Searches for the detail together with its slash and leaves open which category the role was
    // given, if any.
    EXPECT_TRUE (describeRoles (*writer).contains ("/Whistling Coach")) << describeRoles (*writer);
    ASSERT_EQ (writer->getPublisherRefs().size(), 1);
    EXPECT_EQ (writer->getPublisherRefs()[0].name.get(), "Quill Publishing");
    EXPECT_EQ (writer->getPublisherRefs()[0].split.get(), "37.5");

    auto studio = findByName (participants, "Boathouse Studio");
    ASSERT_NE (studio, nullptr);
    // The text above compares the studio by name; this shows that the role also carries the order
    // index the studio got on loading.
    EXPECT_EQ (drummer->getRoles()[0].studioRef.order_index.get(), studio->order_index.get());

    auto equipment = result.rin.getEquipment();
    ASSERT_EQ (equipment.size(), 1);
    EXPECT_EQ (equipment[0].name.get(), "Ribbon 44");

    // The bit is tested by itself, since the file may well cause other warnings too. The list
    // names what was dropped, and the two searches below pick single entries out of it without
    // fixing their full wording.
    EXPECT_TRUE ((result.warnings & zarn::RinLoadResult::contentNotKept) != 0);
    EXPECT_TRUE (result.notKept.joinIntoString ("\n").contains ("sound recording")) << result.notKept.joinIntoString ("\n");
    EXPECT_TRUE (result.notKept.joinIntoString ("\n").contains ("DataCarrierList"));

    // Saved and read again, the equipment type and the studio work stay.
    EXPECT_TRUE (savedXml (result.rin)->toString().contains ("<EquipmentType>Microphone</EquipmentType>"));
    // The second file is written by this system and holds only what the document could keep, so
    // the flag for lost content must be gone.
    auto again = saveAndLoad (result.rin, 1);
    auto drummerAgain = findByName (again.rin.getParticipants(), "Tom Drummer");
    ASSERT_NE (drummerAgain, nullptr);
    EXPECT_EQ (describeRoles (*drummerAgain), "Drums/Drums@Boathouse Studio(Tracking)");
    EXPECT_EQ (again.warnings & zarn::RinLoadResult::contentNotKept, 0);
}

// The number and the names are checked separately. The order of the three roles is left open,
// while the count shows that none was merged with another or read twice.
TEST (Rin10Fidelity, AContributorKeepsAllItsRolesAndInstruments)
{
    auto result = zarn::loadRinFile (zarn::test::dataFile ("rin10/multi-role.rin"));
    ASSERT_TRUE (result.loaded) << result.error;
    auto ivy = findByName (result.rin.getParticipants(), "Ivy Many");
    ASSERT_NE (ivy, nullptr);
    const auto roles = describeRoles (*ivy);
    EXPECT_EQ (ivy->getRoles().size(), 3) << roles;
    EXPECT_TRUE (roles.contains ("Trumpet")) << roles;
    EXPECT_TRUE (roles.contains ("Producer")) << roles;
    EXPECT_TRUE (roles.contains ("Vocals")) << roles;
}

TEST (Rin11Fidelity, WhatTheUserSetSurvivesAnyNumberOfSaves)
{
    zarn::Rin rin;
    rin.recording.artist_name = "Artist";

    // An address without a city, an empty featured value, a reference to the second of two
    // publishers of one name.
    auto person = zarn::test::makeParticipant ("1", "Pat", { { { "Contributor", "Songwriter", "", "" } } });
    // The city is left unset on purpose, so that street, post code and country have to survive
    // without it and the city has to come back empty instead of being filled from another field.
    person.address1 = "1 Quay Street";
    person.post_code = "37203";
    person.country = "Germany";
    person.is_featured = "";
    auto first = zarn::test::makeParticipant ("2", "Same Name", { { { "Organization", "Publishing Company", "", "" } } });
    auto second = zarn::test::makeParticipant ("3", "Same Name", { { { "Organization", "Publishing Company", "", "" } } });
    // The two publishers share name and role; the order index and this identifier are what tells
    // them apart. Pat's reference is to order index 3, and a reader that resolved it by name would
    // arrive at the first one, with 2.
    second.isni = "0000000000000003";
    person.publisherRefList.add (zarn::PublisherRef ("3", "Same Name", "100"));
    rin.setParticipants ({ person, first, second });

    for (int saves = 1; saves <= 3; ++saves)
    {
        SCOPED_TRACE (saves);
        // Starts from the original document on each pass, so the loop tries chains of one, two and
        // three rounds and the trace tells at which length a value was lost.
        auto result = saveAndLoad (rin, saves);
        auto loaded = findByName (result.rin.getParticipants(), "Pat");
        ASSERT_NE (loaded, nullptr);
        EXPECT_EQ (loaded->address1.get(), "1 Quay Street");
        EXPECT_EQ (loaded->post_code.get(), "37203");
        EXPECT_EQ (loaded->country.get(), "Germany");
        EXPECT_EQ (loaded->city.get(), "");
        EXPECT_EQ (loaded->is_featured.get(), "");
        ASSERT_EQ (loaded->getPublisherRefs().size(), 1);
        EXPECT_EQ (loaded->getPublisherRefs()[0].order_index.get(), "3");
        EXPECT_EQ (loaded->getPublisherRefs()[0].split.get(), "100");
    }
}

// The file below gives each party its part by reference: PSolo is the display artist, the composer
// of the work, a guitarist on the recording and the holder of a publisher affiliation, and PLabel
// is both that publisher and the project's label. A reader that takes these two out of the
// participants because they are the artist and the label would lose the rest.
TEST (Rin11Fidelity, TheArtistAndTheLabelWhoHoldMoreStayParticipants)
{
    // Another tool's file: the solo artist writes and plays, the label also publishes and
    // holds the writer's share; parties numbered P-00001, ... without those meanings.
    const juce::String text = R"(<?xml version="1.0" encoding="UTF-8"?>
<rin:RecordingInformationNotification xmlns:rin="http://ddex.net/xml/f-rin/11" SchemaVersionId="rin/11" LanguageAndScriptCode="en">
<FileHeader><FileId>F</FileId><FileCreatedDateTime>2024-01-01T00:00:00Z</FileCreatedDateTime><SystemType>S</SystemType><Version>1</Version><FileCreator><PartyName><FullName>T</FullName></PartyName></FileCreator></FileHeader>
<PartyList>
<Party><PartyId><ISNI>0000000000000001</ISNI></PartyId><PartyReference>PSolo</PartyReference><PartyName><FullName>Sol Solo</FullName></PartyName>
<Affiliation><PartyAffiliateReference>PLabel</PartyAffiliateReference><Type>MusicPublisher</Type><TerritoryCode>Worldwide</TerritoryCode><PercentageOfRightsAssignment>100</PercentageOfRightsAssignment></Affiliation><IsOrganization>false</IsOrganization></Party>
<Party><PartyId/><PartyReference>PLabel</PartyReference><PartyName><FullName>Label Co</FullName></PartyName><IsOrganization>true</IsOrganization></Party>
<Party><PartyId/><PartyReference>P-00001</PartyReference><PartyName><FullName>Dee Drummer</FullName></PartyName><IsOrganization>false</IsOrganization></Party>
<Party><PartyId/><PartyReference>P-00002</PartyReference><PartyName><FullName>Kim Keys</FullName></PartyName><IsOrganization>false</IsOrganization></Party>
</PartyList>
<MusicalWorkList><MusicalWork><MusicalWorkReference>W1</MusicalWorkReference><Contributor><MusicalWorkContributorReference>PSolo</MusicalWorkContributorReference><Role>Composer</Role></Contributor></MusicalWork></MusicalWorkList>
<ResourceList><SoundRecording><DisplayArtistName>Sol Solo</DisplayArtistName><DisplayArtist><PartyReference>PSolo</PartyReference><ArtisticRole>MainArtist</ArtisticRole></DisplayArtist><ResourceReference>A1</ResourceReference>
<SoundRecordingMusicalWorkReference>W1</SoundRecordingMusicalWorkReference>
<Contributor><ContributorPartyReference>PSolo</ContributorPartyReference><Role>Musician</Role><InstrumentType>Guitar</InstrumentType></Contributor>
<Contributor><ContributorPartyReference>P-00001</ContributorPartyReference><Role>Musician</Role><InstrumentType>DrumKit</InstrumentType></Contributor>
</SoundRecording></ResourceList>
<ProjectList><Project><ProjectReference>J1</ProjectReference><ProjectLabelReference>PLabel</ProjectLabelReference></Project></ProjectList>
</rin:RecordingInformationNotification>
)";
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("other-tool.rin");
    file.replaceWithText (text);
    auto result = zarn::loadRinFile (file);
    ASSERT_TRUE (result.loaded) << result.error;
    EXPECT_EQ (result.rin.recording.artist_name.get(), "Sol Solo");
    EXPECT_EQ (result.rin.recording.record_label.get(), "Label Co");

    const auto participants = result.rin.getParticipants();
    auto solo = findByName (participants, "Sol Solo");
    ASSERT_NE (solo, nullptr);
    // The composer role comes from the musical work and the guitar from the sound recording, and
    // both must end up with one participant. The Role "Musician" beside the instrument gives no
    // role of its own.
    EXPECT_EQ (describeRoles (*solo), "Contributor/Composer, Guitar / Fretted/Guitar");
    EXPECT_EQ (solo->isni.get(), "0000000000000001");
    ASSERT_EQ (solo->getPublisherRefs().size(), 1);
    EXPECT_EQ (solo->getPublisherRefs()[0].name.get(), "Label Co");
    EXPECT_EQ (solo->getPublisherRefs()[0].split.get(), "100");

    auto label = findByName (participants, "Label Co");
    ASSERT_NE (label, nullptr);
    // No contributor entry names the label, so this role can't have been read as one. It follows
    // from the affiliation that uses the label as a music publisher.
    EXPECT_EQ (describeRoles (*label), "Organization/Publishing Company");

    // P-00001 and P-00002 name nobody special in another tool's file.
    auto drummer = findByName (participants, "Dee Drummer");
    ASSERT_NE (drummer, nullptr);
    EXPECT_EQ (describeRoles (*drummer), "Drums/Drums");
    // Kim Keys is named by nothing else in the file. The party is kept even so, as a participant
    // that has done nothing yet.
    EXPECT_NE (findByName (participants, "Kim Keys"), nullptr);
}

TEST (Rin11Fidelity, StudiosKeepTheirOtherRolesAndReferencesKeepTheirStudio)
{
    zarn::Rin rin;
    rin.recording.artist_name = "Artist";

    // A studio that is its own recording engineer, with a person's details; two studios of
    // one name, the drummer's role at the second.
    auto studio = zarn::test::makeParticipant ("2", "Studio A",
                                               { { { "Studio", "Tracking", "", "" } },
                                                 { { "Engineer", "Recording Engineer", "Studio A", "Tracking" } } });
    studio.phone = "+49 30 1234";
    studio.legal_name = "Studio A GmbH";
    studio.ipi_cae = "00052210040";
    // The studio's engineer role refers back to the studio itself. The index is set through a copy
    // of the role and reaches the participant by the shared tree, as does Pat's below.
    studio.getRoles()[1].studioRef.order_index = "2";
    auto secondRoom = makeStudio ("4", "Same Room", { "Mixing" });
    secondRoom.city = "Hamburg";
    auto pat = zarn::test::makeParticipant ("1", "Pat", { { { "Drums", "Drums", "Same Room", "Mixing" } } });
    // Both rooms have the same name and the same session type, so the order index is the one thing
    // in this role that picks the second. A link made again by name would come back as "3".
    pat.getRoles()[0].studioRef.order_index = "4";
    rin.setParticipants ({ pat, studio, makeStudio ("3", "Same Room", { "Mixing" }), secondRoom });

    for (int saves = 1; saves <= 3; ++saves)
    {
        SCOPED_TRACE (saves);
        auto result = saveAndLoad (rin, saves);
        const auto participants = result.rin.getParticipants();
        // Four is the number put in: fewer would mean that the rooms were merged, more that the
        // studio was read once as a studio and once as an engineer.
        EXPECT_EQ (participants.size(), 4);

        auto loadedStudio = findByName (participants, "Studio A");
        ASSERT_NE (loadedStudio, nullptr);
        EXPECT_EQ (describeRoles (*loadedStudio), "Studio/Tracking, Engineer/Recording Engineer@Studio A(Tracking)");
        EXPECT_EQ (loadedStudio->getRoles()[1].studioRef.order_index.get(), "2");
        EXPECT_EQ (loadedStudio->phone.get(), "+49 30 1234");
        EXPECT_EQ (loadedStudio->legal_name.get(), "Studio A GmbH");
        EXPECT_EQ (loadedStudio->ipi_cae.get(), "00052210040");

        auto loadedPat = findByName (participants, "Pat");
        ASSERT_NE (loadedPat, nullptr);
        EXPECT_EQ (describeRoles (*loadedPat), "Drums/Drums@Same Room(Mixing)");
        EXPECT_EQ (loadedPat->getRoles()[0].studioRef.order_index.get(), "4");
    }

    // Saved, loaded and saved again, the file is the same.
    const auto first = savedWithoutHeader (rin);
    EXPECT_EQ (savedWithoutHeader (saveAndLoad (rin, 1).rin), first);
    EXPECT_EQ (savedWithoutHeader (saveAndLoad (rin, 3).rin), first);
}

TEST (Rin11Fidelity, StudioLinksSurviveParticipantsWithoutOrderIndexesOfTheirOwn)
{
    // Participants with no order index, and participants that all have the same one.
    for (const auto* sharedOrderIndex : { "", "1" })
    {
        SCOPED_TRACE (sharedOrderIndex);
        const auto rin = zarn::test::makeDocumentWithoutOwnOrderIndexes (sharedOrderIndex);
        // Filled in the first round and compared with in the later ones. The document built by
        // hand is no measure here: loading gives its studios order indexes of their own, so its
        // first save may differ from those that follow.
        std::string firstLoadSaved;

        for (int saves = 1; saves <= 3; ++saves)
        {
            SCOPED_TRACE (saves);
            auto result = saveAndLoad (rin, saves);
            const auto participants = result.rin.getParticipants();

            // No studio is merged with another of its name or written twice, and each has an
            // identity; the others keep their order index as it was.
            ASSERT_EQ (participants.size(), 4);
            // A set, so studios with the same order index count once. Three entries for three
            // studios mean that no two share one, and the check for the empty text shows that none
            // went without.
            std::set<juce::String> studioOrderIndexes;

            for (auto& participant : participants)
                if (participant.isStudio())
                    studioOrderIndexes.insert (participant.order_index.get());

            EXPECT_EQ (studioOrderIndexes.size(), 3u);
            EXPECT_EQ (studioOrderIndexes.count ({}), 0u);

            // Each studio link names a studio of its name by its order index.
            const auto linkedStudio = [&participants] (const zarn::Role& role) -> std::unique_ptr<zarn::Participant> {
                // Takes the first participant with that order index, studio or not. If a studio
                // still shared its index with a participant listed before it, this would return
                // that one, and the comparison of names below would fail.
                for (auto& participant : participants)
                    if (participant.order_index.get() == role.studioRef.order_index.get())
                        return std::make_unique<zarn::Participant> (participant);

                return nullptr;
            };

            auto pat = findByName (participants, "Pat");
            ASSERT_NE (pat, nullptr);
            // Studios get a new identity where they need one, but Pat is no studio, so the empty
            // or shared index must come back untouched.
            EXPECT_EQ (pat->order_index.get(), sharedOrderIndex);
            EXPECT_EQ (describeRoles (*pat), "Drums/Drums@Studio A(Tracking), Contributor/Songwriter@Same Room(Mixing)");

            for (auto& role : pat->getRoles())
            {
                auto studio = linkedStudio (role);
                ASSERT_NE (studio, nullptr) << role.detail.get();
                EXPECT_EQ (studio->name.get(), role.studioRef.name.get());
            }

            auto studio = findByName (participants, "Studio A");
            ASSERT_NE (studio, nullptr);
            EXPECT_EQ (describeRoles (*studio), "Studio/Tracking, Engineer/Recording Engineer@Studio A(Tracking)");
            EXPECT_EQ (studio->getRoles()[1].studioRef.order_index.get(), studio->order_index.get());
            EXPECT_EQ (studio->phone.get(), "+49 30 1234");

            // The name can't tell the two rooms apart, but the city can. Merged rooms would give a
            // count of one, and details copied from one room to the other would put both in
            // Hamburg.
            int rooms = 0, roomsInHamburg = 0;

            for (auto& participant : participants)
            {
                if (participant.name.get() == "Same Room")
                {
                    ++rooms;
                    roomsInHamburg += participant.city.get() == "Hamburg" ? 1 : 0;
                }
            }

            EXPECT_EQ (rooms, 2);
            EXPECT_EQ (roomsInHamburg, 1);

            // From the first load on, every save writes the same file.
            if (saves == 1)
                firstLoadSaved = savedWithoutHeader (result.rin);
            else
                EXPECT_EQ (savedWithoutHeader (result.rin), firstLoadSaved);
        }
    }
}

// The list of what was not read is compared in full, including its sequence, so a change in what
// the reader takes, in how it words an entry or in how it counts repeats ("2 times") shows up
// here. An element that the reader learns to read has to leave that list.
TEST (Rin11Fidelity, AnotherToolsDetailsAreReadAndWhatIsLeftIsNamedElementByElement)
{
    auto result = zarn::loadRinFile (zarn::test::dataFile ("rin/other-tool-details.rin"));
    ASSERT_TRUE (result.loaded) << result.error;
    const auto& recording = result.rin.recording;

    // Comments of plain text, the subtitle, the sub-genre, the dates and the samples.
    EXPECT_EQ (recording.notes.get(), "Delivered for the credits database.\n\nSecond take was used.");
    EXPECT_EQ (recording.version.get(), "Acoustic");
    EXPECT_EQ (recording.genre.get(), "Pop");
    EXPECT_EQ (recording.albumRef.album.genre.get(), "City Pop");
    EXPECT_EQ (recording.recording_date.get(), "2023-11-02");
    EXPECT_EQ (recording.release_date.get(), "2024-02-09");
    EXPECT_EQ (recording.contains_samples.get(), "Yes");

    const auto participants = result.rin.getParticipants();
    auto singer = findByName (participants, "Mika Sato");
    ASSERT_NE (singer, nullptr) << "a name in another script does not replace the name";
    EXPECT_EQ (singer->city.get(), "Osaka");
    EXPECT_EQ (describeRoles (*singer), "Voice/Lead Vocals@Bay Studio(Tracking), Guitar / Fretted/Acoustic Guitar@Bay Studio(Tracking)");

    // Every role a session's contributor played there carries the studio.
    auto keys = findByName (participants, "Kai Keys");
    ASSERT_NE (keys, nullptr);
    EXPECT_EQ (describeRoles (*keys), "Keyboard / Piano/Acoustic Piano@Bay Studio(Tracking)");

    auto studio = findByName (participants, "Bay Studio");
    ASSERT_NE (studio, nullptr);
    EXPECT_EQ (describeRoles (*studio), "Studio/Tracking, Studio/Mixing");
    EXPECT_EQ (studio->notes.get(), "Piano tuned before the session.");

    // The union session with its studio, type and times.
    EXPECT_TRUE (recording.has_union_sessions.get());
    ASSERT_EQ (recording.unionSessions.size(), 1);
    const auto& session = recording.unionSessions.getReference (0);
    // The union session refers to its studio by order index, the same way roles do, so it has to
    // follow the index that loading gave to Bay Studio.
    EXPECT_EQ (juce::String (session.studio), studio->order_index.get());
    EXPECT_EQ (session.sessionType, "Tracking");
    EXPECT_EQ (session.startTime, zarn::WallClockTime (2023, 10, 1, 10, 0));
    EXPECT_EQ (session.endTime, zarn::WallClockTime (2023, 10, 1, 18, 30));

    // What the document can't hold, kind by kind inside the sections; nothing that was read.
    EXPECT_EQ (result.notKept.joinIntoString ("\n").toStdString(),
               "The element Gender in Party is not read (2 times)\n"
               "Only the first PostalAddress in Party is read\n"
               "The element Nationality in Party is not read\n"
               "The element LanguageOfPerformance in SoundRecording is not read\n"
               "The element VenueRoom in Venue is not read\n"
               "The element IsAnalogSession in Session is not read\n"
               "A second PartyName in Party is not read\n"
               "The start and end of a session that is no union session are not read\n"
               "A File that is neither the original source nor the final mix is not read");

    // Saved and read again, all of it stays and nothing more is reported.
    auto again = saveAndLoad (result.rin, 2);
    EXPECT_EQ (again.rin.recording.notes.get(), recording.notes.get());
    EXPECT_EQ (again.rin.recording.unionSessions, recording.unionSessions);
    EXPECT_TRUE (again.rin.recording.has_union_sessions.get());
    auto keysAgain = findByName (again.rin.getParticipants(), "Kai Keys");
    ASSERT_NE (keysAgain, nullptr);
    EXPECT_EQ (describeRoles (*keysAgain), "Keyboard / Piano/Acoustic Piano@Bay Studio(Tracking)");
    EXPECT_TRUE (again.notKept.isEmpty()) << again.notKept.joinIntoString ("\n");
}

// Another tool's file with what the document has a place for (a comment of the file only, a
// sub-genre beside the project's main genre, an album comment) and what it has none for, each
// named: a name in another script, a place of birth, another system's identifier, an
// affiliation's own territory.
TEST (Rin11Fidelity, AnotherToolsCommentsAndSubGenreAreKeptAndWhatHasNoPlaceIsNamed)
{
    auto result = zarn::loadRinFile (zarn::test::dataFile ("rin/other-tool-rich.rin"));
    ASSERT_TRUE (result.loaded) << result.error;
    const auto& recording = result.rin.recording;
    const auto& album = recording.albumRef.album;

    EXPECT_EQ (recording.notes.get(), "Final credits, approved by the label.");
    // The two genres come from different places: the project's main genre belongs to the
    // recording, and the sub-genre beside it to the album. If the reader mixed them up, the two
    // values here would be exchanged.
    EXPECT_EQ (recording.genre.get(), "Pop");
    EXPECT_EQ (album.genre.get(), "Indie Pop");
    EXPECT_EQ (album.notes.get(), "Deluxe edition with two bonus tracks.");

    const auto participants = result.rin.getParticipants();
    auto singer = findByName (participants, "Mika Sato");
    ASSERT_NE (singer, nullptr);
    // The date is taken from the same element whose place of birth has no home in the document.
    // The report below must therefore name the place alone, not the whole element.
    EXPECT_EQ (singer->birth_date.get(), "1990-05-01");

    EXPECT_EQ (result.notKept.joinIntoString ("\n").toStdString(),
               "A second PartyName in Party is not read\n"
               "The TerritoryCode of an Affiliation is not read\n"
               "The place of birth in DateAndPlaceOfBirth is not read\n"
               "A ProprietaryId of another system in PartyId is not read");

    // Saved and read again: the album's comment stays, and nothing more is named.
    auto again = saveAndLoad (result.rin, 2);
    EXPECT_EQ (again.rin.recording.notes.get(), recording.notes.get());
    EXPECT_EQ (again.rin.recording.albumRef.album.notes.get(), album.notes.get());
    EXPECT_EQ (again.rin.recording.albumRef.album.genre.get(), "Indie Pop");
    EXPECT_TRUE (again.notKept.isEmpty()) << again.notKept.joinIntoString ("\n");
}
