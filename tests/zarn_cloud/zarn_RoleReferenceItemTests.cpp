// Role-reference items: the studio and publisher choices follow the participant list.

#include <gtest/gtest.h>

#include <zarn_cloud/zarn_cloud.h>

#include "zarn_TestSupport.h"

using namespace zarn;

namespace
{
// Flattens a list to "name|order_index|role" entries in list order, so comparing the text checks
// the order of the items as well as their content. An empty list gives an empty text.
juce::String describe (const EntityList<RoleReferenceItem>& list)
{
    juce::StringArray items;

    for (const auto& item : getRoleReferenceItems (list.tree))
        items.add (item.name.get() + "|" + item.order_index.get() + "|" + item.role.get());

    return items.joinIntoString ("; ");
}

// Fills the participant before it is added to a document, so a manager sees it arrive complete.
// The order index is text and may be empty.
Participant makeParticipant (const juce::String& name, const juce::String& orderIndex, juce::Array<Role> roles)
{
    Participant participant;
    participant.name = name;
    participant.order_index = orderIndex;
    participant.setRoles (roles);
    return participant;
}

// A document with one studio participant at index 0 and one publisher at index 1, which gives one
// item in each of the manager's lists.
struct Fixture
{
    // Declared before rin, which holds its address: members are built in this order and destroyed
    // in reverse, so the undo manager outlives the document.
    juce::UndoManager undo;
    Rin rin { Rin::createDefaultTree(), &undo };

    Fixture()
    {
        rin.addParticipant (makeParticipant ("Room A", "1", { Role ("Studio", "Mixing") }));
        rin.addParticipant (makeParticipant ("Pub", "2", { Role ("Organization", "Publishing Company") }));
        // Drops whatever the two additions recorded, so an undo in a test can only reach the
        // test's own edits.
        undo.clearUndoHistory();
    }

    // Returns a view by value. Writing to its properties still changes the document, which the
    // edits in the tests rely on.
    Participant participant (int index) { return rin.getParticipants()[index]; }
};
} // namespace

TEST (RoleReferenceItems, ScriptedEditsLeaveExactlyTheExpectedItems)
{
    Fixture f;
    // Made after the fixture has filled the list, so the participants already there must be picked
    // up without a change event.
    RoleReferenceItemManager manager (f.rin.participantList);

    struct Step
    {
        const char* what;
        std::function<void()> edit;
        const char* studios;
        const char* publishers;
    };

    // The steps build on each other, so their order matters and an index means the position at
    // that moment: Multi is participant 2 until Pub is removed. A studio item needs the exact
    // category "Studio", a detail and a named participant; a publisher item depends on the detail
    // "Publishing Company", not on the category. Renaming and reordering update items in place,
    // but a new detail moves the item to the end: Multi's Mixing stood second of three, and its
    // Mastering comes last.
    const Step steps[] = {
        { "initial items", [] {}, "Room A|1|Mixing", "Pub|2|Publishing Company" },
        { "add a participant with two listed roles",
          [&] { f.rin.addParticipant (makeParticipant ("Multi", "3", { Role ("Studio", "Mixing"), Role ("Brass", "Tuba"), Role ("Organization", "Publishing Company") })); },
          "Room A|1|Mixing; Multi|3|Mixing", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "add a default role", [&] { f.participant (0).roleList.add (Role()); },
          "Room A|1|Mixing; Multi|3|Mixing", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "set its category", [&] { f.participant (0).getRoles()[1].category = "Studio"; },
          "Room A|1|Mixing; Multi|3|Mixing", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "set its detail", [&] { f.participant (0).getRoles()[1].detail = "Tracking"; },
          "Room A|1|Mixing; Multi|3|Mixing; Room A|1|Tracking", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "rename", [&] { f.participant (0).name = "Room B"; },
          "Room B|1|Mixing; Multi|3|Mixing; Room B|1|Tracking", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "reorder", [&] { f.participant (0).order_index = "5"; },
          "Room B|5|Mixing; Multi|3|Mixing; Room B|5|Tracking", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "change a studio role's detail", [&] { f.participant (2).getRoles()[0].detail = "Mastering"; },
          "Room B|5|Mixing; Room B|5|Tracking; Multi|3|Mastering", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "remove a role", [&] { f.participant (0).roleList.tree.removeChild (1, &f.undo); },
          "Room B|5|Mixing; Multi|3|Mastering", "Pub|2|Publishing Company; Multi|3|Publishing Company" },
        { "remove a participant", [&] { f.rin.participantList.tree.removeChild (1, &f.undo); },
          "Room B|5|Mixing; Multi|3|Mastering", "Multi|3|Publishing Company" },
        { "add a participant without a name", [&] { f.rin.addParticipant (makeParticipant ("", "9", { Role ("Studio", "Mixing") })); },
          "Room B|5|Mixing; Multi|3|Mastering", "Multi|3|Publishing Company" },
        { "a lower-case studio category is no studio role", [&] { f.participant (0).roleList.add (Role ("studio", "Overdub")); },
          "Room B|5|Mixing; Multi|3|Mastering", "Multi|3|Publishing Company" },
        { "a publisher detail counts in any category", [&] { f.participant (0).roleList.add (Role ("Other", "Publishing Company")); },
          "Room B|5|Mixing; Multi|3|Mastering", "Multi|3|Publishing Company; Room B|5|Publishing Company" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        // Starts a transaction for each step, so the count below covers this edit alone.
        f.undo.beginNewTransaction();
        step.edit();

        // Only the document's own change is recorded: never an item change.
        const auto recorded = f.undo.getNumActionsInCurrentTransaction();
        // The bound is loose because the steps record different numbers of actions, the first one
        // none. The next test checks exact counts for single edits.
        EXPECT_LE (recorded, 3);

        // Both lists are compared after each step, so an edit meant for one also shows that the
        // other kept still.
        EXPECT_EQ (describe (manager.studioItemList), step.studios);
        EXPECT_EQ (describe (manager.publisherItemList), step.publishers);
    }
}

TEST (RoleReferenceItems, NoItemChangeEntersTheUndoHistory)
{
    Fixture f;
    RoleReferenceItemManager manager (f.rin.participantList);

    f.undo.beginNewTransaction();
    f.participant (0).name = "Renamed";
    // The one action is the rename itself; if the matching item's new name were recorded as well,
    // there would be two.
    EXPECT_EQ (f.undo.getNumActionsInCurrentTransaction(), 1);

    f.undo.beginNewTransaction();
    f.participant (0).getRoles()[0].detail = "Tracking";
    EXPECT_EQ (f.undo.getNumActionsInCurrentTransaction(), 1);
    EXPECT_EQ (describe (manager.studioItemList), "Renamed|1|Tracking");

    // Undoing reaches the manager as an ordinary change.
    f.undo.undo();
    // The first undo takes back only the detail, because the two edits lie in separate
    // transactions. The new name stays until the second undo.
    EXPECT_EQ (describe (manager.studioItemList), "Renamed|1|Mixing");
    f.undo.undo();
    EXPECT_EQ (describe (manager.studioItemList), "Room A|1|Mixing");

    f.undo.beginNewTransaction();
    // The removal goes through the undo manager, since otherwise the undo below could not bring
    // the participant back.
    f.rin.participantList.tree.removeChild (1, &f.undo);
    EXPECT_EQ (describe (manager.publisherItemList), "");
    f.undo.undo();
    EXPECT_EQ (describe (manager.publisherItemList), "Pub|2|Publishing Company");
}

TEST (RoleReferenceItems, ItemsAreNumberedInCreationOrder)
{
    Fixture f;
    RoleReferenceItemManager manager (f.rin.participantList);

    const auto studio = getRoleReferenceItems (manager.studioItemList.tree);
    const auto publisher = getRoleReferenceItems (manager.publisherItemList.tree);
    ASSERT_EQ (studio.size(), 1);
    ASSERT_EQ (publisher.size(), 1);
    EXPECT_GT (studio[0].id.get(), 0);
    // Room A comes before Pub in the document, so its studio item is made first and the publisher
    // item gets the next number.
    EXPECT_EQ (publisher[0].id.get(), studio[0].id.get() + 1);
    // The stored type is checked separately, because reading through id would also convert a
    // number kept as text.
    EXPECT_TRUE (studio[0].tree[IDs::id].isInt());

    // A second manager on the same list doesn't start again from the beginning: its ids go on
    // after those already given.
    RoleReferenceItemManager second (f.rin.participantList);
    EXPECT_GT (getRoleReferenceItems (second.studioItemList.tree)[0].id.get(), publisher[0].id.get());
}

TEST (RoleReferenceItems, ParticipantsSharingAnOrderIndexShareTheirItems)
{
    juce::UndoManager undo;
    Rin rin (Rin::createDefaultTree(), &undo);
    // Both participants get an empty order index, so nothing in their items tells them apart.
    rin.addParticipant (makeParticipant ("One", "", { Role ("Studio", "Mixing") }));
    rin.addParticipant (makeParticipant ("Two", "", { Role ("Studio", "Mixing") }));
    RoleReferenceItemManager manager (rin.participantList);

    rin.getParticipants()[0].name = "First";
    // Items are matched by order index, not by participant, so renaming the first also renames the
    // item that came from Two.
    EXPECT_EQ (describe (manager.studioItemList), "First||Mixing; First||Mixing");

    rin.participantList.tree.removeChild (1, nullptr);
    // Removing Two takes both items away, although First is still in the document.
    EXPECT_EQ (describe (manager.studioItemList), "");
}

TEST (RoleReferenceItems, ItemTreesAndViews)
{
    // All four properties exist from the start, and the id is an empty text rather than 0.
    EXPECT_EQ (RoleReferenceItem::createDefaultTree().toXmlString(),
               juce::ValueTree::fromXml (R"(<ROLE_REF_ITEM name="" role="" order_index="" id=""/>)").toXmlString());

    Participant participant;
    participant.name = "Ann";
    participant.order_index = "4";
    RoleReferenceItem item (participant, "Mixing", 12);
    EXPECT_EQ (item.tree.toXmlString(),
               juce::ValueTree::fromXml (R"(<ROLE_REF_ITEM name="Ann" role="Mixing" order_index="4" id="12"/>)").toXmlString());

    RoleReferenceItem empty (Participant(), {}, 0);
    EXPECT_EQ (empty.id.get(), 0);
    EXPECT_EQ (empty.name.get(), "");

    // Copying an item makes a second view on the same tree, so the change made through the copy
    // shows in the original.
    RoleReferenceItem shared (item);
    shared.name = "Changed";
    EXPECT_EQ (item.name.get(), "Changed");

    // An invalid tree gives an empty list.
    EXPECT_TRUE (getRoleReferenceItems ({}).isEmpty());
    juce::ValueTree bare (IDs::ROLE_REF_ITEM);
    // The id falls back to 0 when the tree has no such property.
    EXPECT_EQ (RoleReferenceItem (bare).id.get(), 0);
}

TEST (RoleReferenceItems, SwitchingTheParticipantListStopsFollowingTheOldOne)
{
    Fixture f;
    EntityList<Participant> watched;
    // Makes a separate list object refer to the fixture's participants, so the manager isn't
    // handed the document's own list object.
    watched.referTo (f.rin.participantList);
    RoleReferenceItemManager manager (watched);

    Rin other;
    other.addParticipant (makeParticipant ("Elsewhere", "1", { Role ("Studio", "Tracking") }));
    manager.setParticipantList (other.participantList);
    EXPECT_EQ (describe (manager.studioItemList), "Elsewhere|1|Tracking");
    // Switching drops the items of the old list too: Pub is gone, and the new list has no
    // publisher to take its place.
    EXPECT_EQ (describe (manager.publisherItemList), "");

    // Would add a second studio item if the manager still listened to the old list.
    f.rin.addParticipant (makeParticipant ("Old list", "7", { Role ("Studio", "Mixing") }));
    EXPECT_EQ (describe (manager.studioItemList), "Elsewhere|1|Tracking");

    other.addParticipant (makeParticipant ("New list", "2", { Role ("Studio", "Mixing") }));
    EXPECT_EQ (describe (manager.studioItemList), "Elsewhere|1|Tracking; New list|2|Mixing");
}

TEST (RoleReferenceItems, AddedParticipantsAreReadAsTheyAreAndNeverWrittenTo)
{
    Fixture f;
    RoleReferenceItemManager manager (f.rin.participantList);

    // A participant as a reader may hand it over: its roles, but no publisher reference list.
    juce::ValueTree pub (IDs::PARTICIPANT);
    pub.setProperty (IDs::name, "New Pub", nullptr);
    pub.setProperty (IDs::order_index, "3", nullptr);
    juce::ValueTree roles (IDs::ROLE_LIST);
    // The copy gives the new list a node of its own, sharing nothing with the temporary Role.
    roles.appendChild (Role ("Organization", "Publishing Company").tree.createCopy(), nullptr);
    pub.appendChild (roles, nullptr);

    // And one without any list at all.
    juce::ValueTree bare (IDs::PARTICIPANT);
    bare.setProperty (IDs::name, "Bare", nullptr);

    // Appends straight to the tree instead of calling addParticipant, so the manager has to cope
    // with trees that lack the usual lists.
    f.rin.participantList.tree.appendChild (pub, nullptr);
    f.rin.participantList.tree.appendChild (bare, nullptr);

    EXPECT_EQ (describe (manager.publisherItemList), "Pub|2|Publishing Company; New Pub|3|Publishing Company");
    EXPECT_EQ (describe (manager.studioItemList), "Room A|1|Mixing");
    // Wrapping a tree in an object that fills in defaults would add lists or properties to it. The
    // counts are still those set above: one list and two properties here, and no list in the bare
    // one.
    EXPECT_EQ (pub.getNumChildren(), 1);
    EXPECT_EQ (bare.getNumChildren(), 0);
    EXPECT_EQ (pub.getNumProperties(), 2);
}
