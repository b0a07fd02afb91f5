/*
 * Exercises the role rows of a participant's editor, from adding and removing rows to choosing the
 * studio of an engineer's role. Rows are built on the role trees with a null undo argument, so
 * edits made through a row or straight on the document meet in the same data. The studio tests
 * share a fixture with one studio and one engineer, whose item manager turns the studio into a
 * choice. Several tests run posted messages before they look, to let deferred updates land first.
 */
#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

TEST (ParticipantRoleList, ThePlusButtonAddsARoleAndTrashButtonsRemoveTheirOwn)
{
    zarn::Rin document;
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" } });
    ParticipantRoleList list (participant.roleList.tree, nullptr, {});
    int contentChanges = 0;
    list.onContentChanged = [&] { ++contentChanges; };

    ASSERT_EQ (list.getNumRows(), 1);
    EXPECT_FALSE (list.getRow (0)->isRemovable());
    EXPECT_EQ (list.getContentHeight(), 73);

    // Row 0 cannot be removed, so its button adds a role; two presses take the list from one role
    // to three.
    list.getRow (0)->onAddOrRemove();
    list.getRow (0)->onAddOrRemove();
    ASSERT_EQ (participant.roleList.size(), 3);
    EXPECT_TRUE (list.getRow (1)->isRemovable());
    EXPECT_EQ (participant.getRoles()[2].category.get(), "");
    EXPECT_TRUE (participant.getRoles()[2].studioRef.tree.isValid());
    // One row is 73 high and each further row adds 78: 73 + 2 * 78 = 229, and 73 + 78 = 151 once a
    // row is gone.
    EXPECT_EQ (list.getContentHeight(), 229);
    EXPECT_EQ (contentChanges, 2);

    // The two added roles start out blank, so they get different details to show which one the
    // button of row 1 takes away.
    participant.getRoles()[1].detail = "Second";
    participant.getRoles()[2].detail = "Third";
    list.getRow (1)->onAddOrRemove();
    ASSERT_EQ (participant.roleList.size(), 2);
    EXPECT_EQ (participant.getRoles()[1].detail.get(), "Third");
    EXPECT_EQ (list.getRow (1)->getRole().detail.get(), "Third");
    EXPECT_EQ (list.getContentHeight(), 151);
}

TEST (ParticipantRoleList, EveryCategoryChangeIsReported)
{
    zarn::Rin document;
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" }, { "", "" } });
    ParticipantRoleList list (participant.roleList.tree, nullptr, {});
    juce::StringArray reported;
    list.onCategoryChanged = [&] (const juce::String& category) { reported.add (category); };

    // Three writes give two reports: the change of detail is not a category change. Reports come
    // in the order of the edits, so the second role's "Studio" precedes the first role's
    // "Engineer".
    participant.getRoles()[1].category = "Studio";
    participant.getRoles()[1].detail = "Anything";
    participant.getRoles()[0].category = "Engineer";

    EXPECT_EQ (reported, juce::StringArray ({ "Studio", "Engineer" }));
}

struct StudioChoices : public ::testing::Test
{
    StudioChoices()
    {
        studio = addParticipant (document, "1", "Big Room", { { "Studio", firstSessionType().toRawUTF8() } });
        engineer = addParticipant (document, "2", "Eve", { { "Engineer", "Mixing Engineer" } });
    }

    zarn::Rin document;
    zarn::Participant studio, engineer;
    zarn::RoleReferenceItemManager items { document.participantList };
    // The text of a studio choice is the participant's name followed by its session type in
    // brackets.
    juce::String choice = "Big Room (" + firstSessionType() + ")";
};

TEST_F (StudioChoices, OtherParticipantsOfferTheStudioAndTheStudioNotItself)
{
    ParticipantRoleEditor engineerRow (engineer.getRoles()[0].tree, nullptr, items.studioItemList.tree, false);
    ParticipantRoleEditor studioRow (studio.getRoles()[0].tree, nullptr, items.studioItemList.tree, false);

    EXPECT_EQ (itemTextsOf (engineerRow.getStudioBox()), juce::StringArray ("Create New Studio", choice));
    EXPECT_EQ (itemTextsOf (studioRow.getStudioBox()), juce::StringArray ({ "Create New Studio" }));
    EXPECT_EQ (itemIdOf (engineerRow.getStudioBox(), "Create New Studio"), 1211);
}

TEST_F (StudioChoices, PickingAStudioWritesTheReferenceThatThenFollowsTheStudio)
{
    auto role = engineer.getRoles()[0];
    // Picking a studio fills in name, role and order index but must leave the reference's own id
    // alone, so a recognisable value is planted first.
    role.studioRef.id = 42;
    ParticipantRoleEditor row (role.tree, nullptr, items.studioItemList.tree, false);

    row.getStudioBox().setSelectedId (itemIdOf (row.getStudioBox(), choice), juce::sendNotificationSync);
    EXPECT_EQ (role.studioRef.name.get(), "Big Room");
    EXPECT_EQ (role.studioRef.role.get(), firstSessionType());
    EXPECT_EQ (role.studioRef.order_index.get(), "1");
    EXPECT_EQ (role.studioRef.id.get(), 42);

    studio.order_index = "5";
    EXPECT_EQ (role.studioRef.order_index.get(), "5");

    studio.name = "Small Room";
    EXPECT_EQ (itemTextsOf (row.getStudioBox()), juce::StringArray ("Create New Studio", "Small Room (" + firstSessionType() + ")"));
}

TEST_F (StudioChoices, ARowBuiltOnAReferenceShowsItWithoutWritingAnything)
{
    auto role = engineer.getRoles()[0];
    role.studioRef.order_index = "1";
    role.studioRef.name = "Big Room";
    role.studioRef.role = firstSessionType();
    // A ValueTree is a handle to shared data, so only a deep copy keeps the earlier state for the
    // comparison.
    const auto before = role.tree.createCopy();

    ParticipantRoleEditor row (role.tree, nullptr, items.studioItemList.tree, false);
    // A write that the row had merely posted would otherwise come after the comparison and go
    // unseen.
    runPostedMessages();

    EXPECT_EQ (row.getStudioBox().getText(), choice);
    EXPECT_TRUE (role.tree.isEquivalentTo (before));
}

// The row's choices join its box when the list first opens: until then the box shows and reports
// its studio as it would with them, and follows the studio's renaming into the reference.
TEST_F (StudioChoices, ARowFollowsItsStudioBeforeAndAfterItsListIsFirstBuilt)
{
    auto studioId = 0;

    // The id is looked up in the item list because the box holds no items until its list is opened
    // and cannot be asked for it.
    for (const auto& item : zarn::getRoleReferenceItems (items.studioItemList.tree))
        if (item.name.get() == "Big Room")
            studioId = item.id.get();

    ASSERT_NE (studioId, 0);

    for (const auto listOpened : { false, true })
    {
        SCOPED_TRACE (listOpened ? "list opened" : "list not opened yet");
        // Both passes work on the same document, and the first leaves the studio and the reference
        // renamed to "Small Room", so the starting values are written again.
        studio.name = "Big Room";
        auto role = engineer.getRoles()[0];
        role.studioRef.order_index = "1";
        role.studioRef.name = "Big Room";
        role.studioRef.role = firstSessionType();

        ParticipantRoleEditor row (role.tree, nullptr, items.studioItemList.tree, false);
        auto& box = row.getStudioBox();
        runPostedMessages();
        EXPECT_EQ (box.getNumItems(), 0) << "no choices before the list is needed";
        EXPECT_EQ (box.getText(), choice);
        EXPECT_EQ (box.getSelectedId(), studioId);

        if (listOpened)
        {
            box.showPopup();
            box.hidePopup();
            runPostedMessages();
            EXPECT_EQ (box.getNumItems(), 2);
            // The cast reaches the getSelectedId of juce::ComboBox itself, which shows that the
            // real items carry the selection once they exist.
            EXPECT_EQ (static_cast<juce::ComboBox&> (box).getSelectedId(), studioId);
        }

        // A rename changes the text but not the identity: the id and the order index stay as they
        // were while the new name reaches the reference.
        studio.name = "Small Room";
        runPostedMessages();
        EXPECT_EQ (box.getText(), "Small Room (" + firstSessionType() + ")");
        EXPECT_EQ (box.getSelectedId(), studioId);
        EXPECT_EQ (role.studioRef.name.get(), "Small Room");
        EXPECT_EQ (role.studioRef.order_index.get(), "1");
    }
}

TEST (ParticipantRoleList, ARoleInsertedMidListGetsTheLastRowAndTakesThatRowWithIt)
{
    zarn::Rin document;
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" }, { "Production", "Producer" } });
    ParticipantRoleList list (participant.roleList.tree, nullptr, {});

    // The tree now reads Composer, Vocals, Producer, but the rows read Vocals, Producer, Composer.
    // Tree index and row index therefore differ, and removing child 0 must take away row 2, not
    // row 0.
    participant.roleList.tree.addChild (zarn::Role ("Contributor", "Composer").tree, 0, nullptr);
    ASSERT_EQ (list.getNumRows(), 3);
    EXPECT_EQ (list.getRow (2)->getRole().detail.get(), "Composer");

    participant.roleList.tree.removeChild (0, nullptr);
    ASSERT_EQ (list.getNumRows(), 2);
    EXPECT_EQ (list.getRow (0)->getRole().detail.get(), "Vocals");
    EXPECT_EQ (list.getRow (1)->getRole().detail.get(), "Producer");
}
