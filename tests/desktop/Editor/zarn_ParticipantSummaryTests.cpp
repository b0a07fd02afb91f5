/*
 * Covers the collapsed row that sums up a participant: its layout, tint, warnings, role lines, and
 * the publisher and studio blocks below them. The tests build a row on a small document, change
 * the tree underneath and expect the row to follow, except for the tint, which is settled when the
 * row is built. A row can also report its height from the trees alone and creates its parts when
 * it is drawn or told to build them. The last test holds such a lazy row against a built one.
 */
#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

TEST (ParticipantSummary, AWideRowPlacesItsPartsInTheirColumns)
{
    zarn::Rin document;
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" } });

    CollapsedParticipantEditor row (participant);
    row.setSize (1000, row.getContentHeight());

    EXPECT_EQ (row.getContentHeight(), 40);
    // The columns meet: the name ends at 30 + 270 = 300, where the roles begin and run on to 680.
    // Both buttons are 26 high, which leaves 7 above and below them in a row of 40.
    EXPECT_EQ (row.getNameLabel().getBounds(), juce::Rectangle<int> (30, 5, 270, 30));
    EXPECT_EQ (row.getRoleList().getX(), 300);
    EXPECT_EQ (row.getRoleList().getWidth(), 380);
    EXPECT_EQ (row.getDeleteButton().getBounds(), juce::Rectangle<int> (842, 7, 46, 26));
    EXPECT_EQ (row.getEditButton().getBounds(), juce::Rectangle<int> (922, 7, 46, 26));
    EXPECT_EQ (row.getNameLabel().getText(), "Ann");
}

TEST (ParticipantSummary, EvenOrderIndexesTintTheRowOnceWhenItIsBuilt)
{
    // An empty order index counts as even, just like 0.
    const std::pair<const char*, bool> cases[] = { { "0", true }, { "2", true }, { "", true }, { "1", false }, { "3", false } };

    for (const auto& [orderIndex, tinted] : cases)
    {
        SCOPED_TRACE (orderIndex);
        zarn::Rin document;
        auto participant = addParticipant (document, orderIndex, "Ann");
        CollapsedParticipantEditor row (participant);
        EXPECT_EQ (row.getBackgroundColour(), tinted ? juce::Colour (0xfff7eefc) : juce::Colours::white);

        // 7 is odd, yet a row built on "2" keeps its tint, because a later change of order index
        // does not recolour it.
        participant.order_index = "7";
        EXPECT_EQ (row.getBackgroundColour(), tinted ? juce::Colour (0xfff7eefc) : juce::Colours::white);
    }
}

TEST (ParticipantSummary, MissingNameAndFirstRoleAreFlaggedAndFollowEdits)
{
    zarn::Rin document;
    // The blank role comes first and a filled one second: the warning depends on the first role
    // alone.
    auto participant = addParticipant (document, "1", "", { { "", "" }, { "Voice", "Vocals" } });
    CollapsedParticipantEditor row (participant);

    EXPECT_TRUE (row.showsNoNameWarning());
    EXPECT_TRUE (row.getRoleList().showsNoRoleWarning());

    participant.name = "Ann";
    // Setting the detail is enough to lift the warning; the category of this role is still empty.
    participant.getRoles()[0].detail = "Producer";
    runPostedMessages();
    EXPECT_FALSE (row.showsNoNameWarning());
    EXPECT_FALSE (row.getRoleList().showsNoRoleWarning());
    EXPECT_EQ (row.getRoleList().getRoleLabel (0)->getText(), "Producer");

    // A page shows a role line a role: plain text, without a hidden asterisk label each.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ (row.getRoleList().getRoleLabel (i)->getNumChildComponents(), 0);

    // A participant with no role at all gets the same warning as one whose first role is blank.
    zarn::Rin empty;
    auto withoutRoles = addParticipant (empty, "1", "Bo");
    CollapsedParticipantEditor bare (withoutRoles);
    EXPECT_TRUE (bare.getRoleList().showsNoRoleWarning());
}

TEST (ParticipantSummary, AWriterShowsItsPublishersOnceEachAndTheBlockFollowsTheRoles)
{
    zarn::Rin document;
    // This role shares the category "Contributor" with the songwriter below but brings up no
    // publisher block, so the category alone does not decide.
    auto writer = addParticipant (document, "1", "Ann", { { "Contributor", "Art Director" } });
    CollapsedParticipantEditor row (writer);
    auto& roles = row.getRoleList();

    EXPECT_EQ (roles.getPublisherList(), nullptr);

    writer.roleList.tree.appendChild (zarn::Role ("Contributor", "Songwriter").tree, nullptr);
    ASSERT_NE (roles.getPublisherList(), nullptr);
    EXPECT_TRUE (roles.getPublisherList()->getShownItems().isEmpty());
    EXPECT_TRUE (roles.getPublisherList()->getEmptyListAlert().isVisible());
    EXPECT_EQ (roles.getPublisherList()->getEmptyListAlert().getText(), "No publisher selected. Enter a publisher, then select it.");
    // Two role lines of 20 each, and 60 for the block while it shows the alert.
    EXPECT_EQ (roles.getContentHeight(), 2 * 20 + 60);

    // Four references give two lines: the second "Pub" repeats the first, "pub" differs by case
    // and counts as another name, and the blank one is skipped.
    addPublisherRef (writer, "2", "Pub", "50");
    addPublisherRef (writer, "3", "Pub", "20");
    addPublisherRef (writer, "4", "pub", "");
    addPublisherRef (writer, "", "", "");
    EXPECT_EQ (roles.getPublisherList()->getShownItems(), juce::StringArray ({ "Pub", "pub" }));
    EXPECT_FALSE (roles.getPublisherList()->getEmptyListAlert().isVisible());
    // Two role lines and two publisher lines of 20 each, plus 40 for the rest of the block, make
    // 120.
    EXPECT_EQ (roles.getContentHeight(), 2 * 20 + 2 * 20 + 40);

    // Index 1 is the songwriter. Without it the block goes away, so pointers to it must be fetched
    // again afterwards and not kept.
    writer.roleList.tree.removeChild (1, nullptr);
    EXPECT_EQ (roles.getPublisherList(), nullptr);
    EXPECT_EQ (roles.getNumRoleLabels(), 1);

    // The references stayed in the tree while the block was gone, so the new one shows the same
    // two names at once.
    writer.roleList.tree.appendChild (zarn::Role ("Contributor", "Lyricist").tree, nullptr);
    ASSERT_NE (roles.getPublisherList(), nullptr);
    EXPECT_EQ (roles.getPublisherList()->getShownItems().size(), 2);
}

TEST (ParticipantSummary, AnEngineerListsItsStudioSessionsWithTheirTypes)
{
    zarn::Rin document;
    auto engineer = addParticipant (document, "1", "Eve", { { "Engineer", "Mixing Engineer" }, { "Engineer", "Recording Engineer" } });
    auto roles = engineer.getRoles();
    roles[0].studioRef.name = "Big Room";
    roles[0].studioRef.role = "Mixing";
    // This session has no type, and the brackets are still shown, empty.
    roles[1].studioRef.name = "Attic";

    CollapsedParticipantEditor row (engineer);
    auto* studios = row.getRoleList().getStudioList();
    ASSERT_NE (studios, nullptr);
    EXPECT_EQ (studios->getShownItems(), juce::StringArray ({ "Big Room (Mixing)", "Attic ()" }));

    // After this write the second line would read "Big Room ()"; once the type is set as well, it
    // equals the first and the two merge.
    roles[1].studioRef.name = "Big Room";
    roles[1].studioRef.role = "Mixing";
    EXPECT_EQ (studios->getShownItems(), juce::StringArray ({ "Big Room (Mixing)" }));
}

TEST (ParticipantSummary, RemovingARoleRemovesItsOwnLineWhereverItWasInserted)
{
    zarn::Rin document;
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" }, { "Production", "Producer" } });
    CollapsedParticipantEditor row (participant);

    // The new role goes to the front of the tree but its line goes to the end: Vocals, Producer,
    // Composer. Child 1 of the tree is then Vocals, whose line is the first, so removal has to go
    // by role and not by index.
    participant.roleList.tree.addChild (zarn::Role ("Contributor", "Composer").tree, 0, nullptr);
    participant.roleList.tree.removeChild (1, nullptr);

    juce::StringArray shown;

    for (int i = 0; i < row.getRoleList().getNumRoleLabels(); ++i)
        shown.add (row.getRoleList().getRoleLabel (i)->getText());

    EXPECT_EQ (shown, juce::StringArray ({ "Producer", "Composer" }));
}

TEST (ParticipantSummary, TheDragHandleShowsOnHoverOnlyWhileEnabled)
{
    zarn::Rin document;
    auto participant = addParticipant (document, "1", "Ann");
    CollapsedParticipantEditor row (participant);
    row.setSize (1000, 40);

    // The handler is called directly with an event made by hand, so the result does not depend on
    // where the real pointer is.
    const juce::MouseEvent enter (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  &row, &row, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
    row.setDragHandleEnabled (false);
    row.mouseEnter (enter);
    EXPECT_FALSE (row.getDragHandle().isVisible());

    row.setDragHandleEnabled (true);
    row.mouseEnter (enter);
    EXPECT_TRUE (row.getDragHandle().isVisible());
}

TEST (ParticipantSummary, ARowKnowsItsHeightFromTheTreesBeforeItsPartsAreMadeAndFollowsThem)
{
    // Describes one participant by its roles as category and detail, the number of publisher
    // references and whether its last role names a studio.
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> roles;
        int publisherRefs;
        bool studio;
    };

    const Case cases[] = {
        { "no role", {}, 0, false },
        { "a performer", { { "Voice", "Vocals" } }, 0, false },
        { "a writer without a publisher", { { "Contributor", "Songwriter" } }, 0, false },
        { "a writer with two publishers", { { "Contributor", "Composer" }, { "Voice", "Vocals" } }, 2, false },
        { "an engineer with a studio", { { "Engineer", "Mixing Engineer" } }, 0, true },
        { "a writer and engineer", { { "Contributor", "Lyricist" }, { "Engineer", "Recording Engineer" } }, 1, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        zarn::Rin document;
        auto participant = addParticipant (document, "1", "Ann");

        for (const auto& [category, detail] : c.roles)
            participant.roleList.tree.appendChild (zarn::Role (category, detail).tree, nullptr);

        for (int i = 0; i < c.publisherRefs; ++i)
            addPublisherRef (participant, juce::String (i + 2), "Pub " + juce::String (i), "50");

        // In the cases that set this flag the last role is the engineer's, so the studio lands on
        // the role that can show it.
        if (c.studio)
            participant.getRoles().getLast().studioRef.name = "Big Room";

        // Two rows watch the same participant: one builds its parts now, the other has only the
        // trees to work from, and their heights must agree both before and after a change.
        CollapsedParticipantEditor lazy (participant), built (participant);
        built.buildContent();
        EXPECT_EQ (lazy.getContentHeight(), built.getContentHeight());
        EXPECT_FALSE (lazy.hasContent()) << "asking the height makes no part";

        // A change before the parts exist shows in the height.
        participant.roleList.tree.appendChild (zarn::Role ("Contributor", "Arranger").tree, nullptr);
        // Together with the role appended just before, this changes both inputs of the height
        // while the lazy row still has no parts.
        addPublisherRef (participant, "9", "Late Pub", "");
        EXPECT_EQ (lazy.getContentHeight(), built.getContentHeight());
        EXPECT_FALSE (lazy.hasContent());

        // Drawn, the row makes its parts and shows the name.
        lazy.setSize (1000, lazy.getContentHeight());
        // Taking a snapshot paints the row, which is what makes it create its parts.
        lazy.createComponentSnapshot (lazy.getLocalBounds());
        EXPECT_TRUE (lazy.hasContent());
        EXPECT_EQ (lazy.getNameLabel().getText(), "Ann");
        // The height reserved from the trees must equal what the finished role list needs, or the
        // list would be cut off or leave a gap.
        EXPECT_EQ (lazy.getRoleList().getHeight(), lazy.getRoleList().getContentHeight());
    }
}
