/*
 * Carries participant data through the editors and the file format and checks that nothing is lost
 * or altered on the way. One test fills in a new participant through the expanded editor, saves,
 * loads and compares property by property; another opens a file, builds the editors for each
 * participant and expects the resaved file to match. The last one renders the editors under the
 * light theme and samples pixels. The second and third start from makeCredits as it stands, while
 * the first adds a fourth participant to it.
 */
#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

namespace
{
// Finds the role by display name and category and hands it straight to the box's selection
// callback, without opening a list. A failed ASSERT leaves only this helper, not the calling test,
// which then carries on with the role unset.
void pickRole (ParticipantRoleEditor& row, const juce::String& detail, const juce::String& category)
{
    const auto value = zarn::DdexValues::findByDisplayName (detail, category);
    ASSERT_EQ (value.displayName, detail);
    row.getRoleBox().onItemSelected (zarn::SearchableRole (value));
}

void setDate (zarn::DateField& field, const juce::String& text)
{
    field.setDateText (text);
    field.updateValue();
}

/** A document with a studio, a publisher, an organisation and a writer that uses both. */
zarn::Rin makeCredits()
{
    zarn::Rin document;
    document.recording.artist_name = "Main Act";
    document.recording.title = "Song";

    auto studio = addParticipant (document, "1", "Big Room", { { "Studio", firstSessionType().toRawUTF8() } });
    studio.legal_name = "Big Room Ltd";
    studio.is_credited = "Yes";
    // This reference and the publisher's own are left blank, so the credits hold blank references
    // as well as the writer's filled one.
    addPublisherRef (studio, "", "", "");

    auto publisher = addParticipant (document, "2", "Pub Co", { { "Organization", "Publishing Company" } });
    publisher.rights_organization = "ASCAP";
    addPublisherRef (publisher, "", "", "");

    auto writer = addParticipant (document, "3", "Ann", { { "Contributor", "Songwriter" }, { "Engineer", "Mixing Engineer" } });
    writer.legal_name = "Ann Smith";
    writer.ssn = "123456789";
    writer.birth_date = "1990-04-07";
    writer.is_credited = "Yes";
    writer.is_featured = "No";
    // Order index and name repeat those of the publisher added above; a reference stores both as
    // copies.
    addPublisherRef (writer, "2", "Pub Co", "50.00");
    // The Role objects are handles to the tree's data, so assigning through this array changes the
    // document itself.
    auto roles = writer.getRoles();
    roles[1].studioRef.order_index = "1";
    roles[1].studioRef.name = "Big Room";
    roles[1].studioRef.role = firstSessionType();
    return document;
}
} // namespace

TEST (ParticipantEditing, EveryFieldRoleStudioAndPublisherEditedInTheEditorIsSavedAndReadBack)
{
    TemporaryFolder folder;
    auto document = makeCredits();
    // The name starts empty and is typed into the editor later; the loaded participant is then
    // looked up by it.
    auto person = addParticipant (document, "4", "");
    // The default role and publisher reference are added before the editor is built, so it opens
    // on a participant that already has one of each.
    person.addDefaultRole();
    person.addDefaultPublisherRef();

    zarn::RoleReferenceItemManager items (document.participantList);
    ExpandedParticipantEditor editor (person, &items, nullptr);
    editor.setBounds (0, 0, 1200, editor.getContentHeight());
    auto& f = editor.getFields();

    const std::pair<zarn::OrvaneTextEditor*, const char*> texts[] = {
        { &f.legalName.editor->getTextEditor(), "Bo Legal" },
        { &f.otherAliases.editor->getTextEditor(), "Bo,B" },
        { &f.ipn.getEditor().getTextEditor(), "00012345678" },
        { &f.isni.getEditor().getTextEditor(), "0000000121032683" },
        { &f.address1.editor->getTextEditor(), "1 Road" },
        { &f.address2.editor->getTextEditor(), "Flat 2" },
        { &f.city.editor->getTextEditor(), "Paris" },
        { &f.state.editor->getTextEditor(), "IDF" },
        { &f.postCode.editor->getTextEditor(), "75001" },
        { &f.rightsOrganization.editor->getTextEditor(), "SACEM" },
        { &f.email.editor->getTextEditor(), "bo@example.com" },
        { &f.phone.editor->getTextEditor(), "+33 1 23" },
        { &f.ipiCae.editor->getTextEditor(), "123456789" },
        { &f.notes.editor->getTextEditor(), "Played late" },
    };

    type (f.creditedName.editor->getTextEditor(), "Bo");

    for (const auto& [field, text] : texts)
        type (*field, text);

    // The number goes in at the caret as an insertion instead of through the type helper, and the
    // four digits are stored as they are.
    f.ssn->editor->getTextEditor().insertTextAtCaret ("4321");
    // Button 0 stands for "Yes" and button 1 for "No", as the expected values below show.
    // triggerClick only posts the click, so it takes effect when messages are run.
    f.isCredited.component.getButton (1)->triggerClick();
    f.featuredArtist.component.getButton (0)->triggerClick();
    choose (f.country.component, "France");
    choose (f.countryOfParticipation.component, "Spain");
    setDate (f.birthDate, "1985-12-31");
    setDate (f.participationDate, "2024-02-03");

    auto& roles = f.getRoleList();
    pickRole (*roles.getRow (0), "Composer", "Contributor");
    // The first row's button appends a second role, which the engineer role and its studio then
    // use.
    roles.getRow (0)->onAddOrRemove();
    ASSERT_EQ (roles.getNumRows(), 2);
    pickRole (*roles.getRow (1), "Mixing Engineer", "Engineer");
    choose (roles.getRow (1)->getStudioBox(), "Big Room (" + firstSessionType() + ")");

    auto& publishers = f.getPublisherList();
    choose (publishers.getRow (0)->getPublisherBox(), "Pub Co");
    publishers.getRow (0)->getSplitField().getEditor().setText ("25.5", true);
    // Delivers the posted button clicks and any other deferred update; saving before this would
    // miss them.
    runPostedMessages();

    const auto file = folder.getChildFile ("edited.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, file));
    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded);

    // The predicate accepts any participant, which leaves the name as the only condition.
    const auto bo = loaded.rin.findParticipant ("Bo", [] (const zarn::Participant&) { return true; });
    ASSERT_TRUE (bo.tree.isValid());

    // Values are read by raw property key, so the key names are checked along with the contents.
    // Most match what was typed, but the aliases come back with a space after the comma: "Bo,B"
    // becomes "Bo, B".
    const std::pair<const char*, const char*> expected[] = {
        { "legal_name", "Bo Legal" },
        { "other_aliases", "Bo, B" },
        { "ipn", "00012345678" },
        { "isni", "0000000121032683" },
        { "address1", "1 Road" },
        { "address2", "Flat 2" },
        { "city", "Paris" },
        { "state", "IDF" },
        { "post_code", "75001" },
        { "rights_organization", "SACEM" },
        { "email", "bo@example.com" },
        { "phone", "+33 1 23" },
        { "ipi_cae", "123456789" },
        { "notes", "Played late" },
        { "ssn", "4321" },
        { "is_credited", "No" },
        { "is_featured", "Yes" },
        { "country", "France" },
        { "country_of_performance", "Spain" },
        { "birth_date", "1985-12-31" },
        { "participation_date", "2024-02-03" },
    };

    for (const auto& [key, value] : expected)
        EXPECT_EQ (bo.tree.getProperty (key).toString(), value) << key;

    const auto boRoles = bo.getRoles();
    ASSERT_EQ (boRoles.size(), 2);
    EXPECT_EQ (boRoles[0].category.get(), "Contributor");
    EXPECT_EQ (boRoles[0].detail.get(), "Composer");
    EXPECT_EQ (boRoles[1].detail.get(), "Mixing Engineer");
    EXPECT_EQ (boRoles[1].studioRef.name.get(), "Big Room");
    EXPECT_EQ (boRoles[1].studioRef.role.get(), firstSessionType());

    const auto references = bo.getPublisherRefs();
    ASSERT_EQ (references.size(), 1);
    EXPECT_EQ (references[0].name.get(), "Pub Co");
    // Compared as a number, so a different spelling such as "25.50" would pass too.
    EXPECT_EQ (references[0].split.get().getDoubleValue(), 25.5);
}

TEST (ParticipantEditing, OpeningAFileAndBuildingEveryEditorChangesNothingInIt)
{
    TemporaryFolder folder;
    // Both files have the same name in different folders, so a file name stored inside them could
    // not make them differ.
    const auto original = folder.getChildFile ("first").getChildFile ("credits.rin");
    const auto resaved = folder.getChildFile ("second").getChildFile ("credits.rin");
    ASSERT_TRUE (original.getParentDirectory().createDirectory() && resaved.getParentDirectory().createDirectory());
    ASSERT_TRUE (zarn::saveRinFile (makeCredits(), original));

    auto loaded = zarn::loadRinFile (original);
    ASSERT_TRUE (loaded.loaded);
    auto document = loaded.rin;

    {
        // Declared before the views, which are handed its address, so that it is destroyed after
        // them. The block ends before the save, which means that a write made while an editor
        // closes would also show up in the comparison.
        zarn::RoleReferenceItemManager items (document.participantList);
        juce::OwnedArray<juce::Component> views;

        for (const auto& participant : document.getParticipants())
        {
            views.add (std::make_unique<CollapsedParticipantEditor> (participant));
            auto expanded = std::make_unique<ExpandedParticipantEditor> (participant, &items, nullptr);
            expanded->setBounds (0, 0, 1200, expanded->getContentHeight());
            views.add (std::move (expanded));
        }

        // Lets deferred updates run while the editors still exist, since these too could write to
        // the document.
        runPostedMessages();
    }

    ASSERT_TRUE (zarn::saveRinFile (document, resaved));
    EXPECT_EQ (withoutSaveStamp (resaved), withoutSaveStamp (original));
    // Equality alone would also hold if both files lacked the value, so this checks that the
    // stored "Yes" really reached the first file.
    EXPECT_TRUE (original.loadFileAsString().contains ("<IsCreditedArtist>true</IsCreditedArtist>"));
}

TEST (ParticipantEditing, Screenshot)
{
    // As in the program, the light theme is every component's default, so editors take its colours.
    zarn::LightTheme theme;
    // The default only points at the theme, so it is put back to null before the theme goes out of
    // scope; the inner block makes sure the components are gone by then.
    juce::LookAndFeel::setDefaultLookAndFeel (&theme);

    {
        auto document = makeCredits();
        zarn::RoleReferenceItemManager items (document.participantList);
        const auto participants = document.getParticipants();

        juce::Component page;
        CollapsedParticipantEditor first (participants[0]), second (participants[1]);
        ExpandedParticipantEditor expanded (participants[2], &items, nullptr);

        for (auto* c : std::initializer_list<juce::Component*> { &first, &second, &expanded })
            page.addAndMakeVisible (c);

        // With two collapsed rows of 40, the expanded editor starts at 20 + 40 + 10 + 40 + 10 =
        // 120, which leaves a margin of 20 below it.
        page.setSize (1300, 80 + 2 * 10 + expanded.getContentHeight() + 40);
        first.setBounds (50, 20, 1200, first.getContentHeight());
        second.setBounds (50, first.getBottom() + 10, 1200, second.getContentHeight());
        expanded.setBounds (50, second.getBottom() + 10, 1200, expanded.getContentHeight());
        runPostedMessages();

        const auto image = page.createComponentSnapshot (page.getLocalBounds());

        if (const auto* shot = std::getenv ("ZARN_PARTICIPANT_SCREENSHOT"))
        {
            // FileOutputStream appends to an existing file, so an old picture has to be deleted
            // first. Without the environment variable no picture is written and only the checks
            // run.
            juce::File (shot).deleteFile();
            juce::FileOutputStream out { juce::File (shot) };
            juce::PNGImageFormat().writeImageToStream (image, out);
        }

        // The first row starts at (50, 20), so this samples a point 10 pixels in from its left and
        // top edges. Its participant has order index 1, the next one 2.
        EXPECT_EQ (image.getPixelAt (60, 30), juce::Colours::white) << "odd order index";
        EXPECT_EQ (image.getPixelAt (60, second.getY() + 20), juce::Colour (0xfff7eefc)) << "even order index";
        // The document holds 123456789, but the editor shows only the last four digits.
        EXPECT_EQ (expanded.getFields().ssn->editor->getText(), "6789");
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
