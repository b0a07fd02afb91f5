/*
 * Checks a combo box that mirrors a ValueTree list of saved profiles, sorted by name, and reports
 * the profile behind a picked item. The tests fill the list with trees from profileNamed(), change
 * it while the box is alive and read the items back with itemsOf(). Participant names tell apart
 * profiles that share a profile name. The last test covers the profile wrapper itself, whose
 * copies work on one tree.
 */
#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace
{
namespace IDs = zarn::IDs;

juce::ValueTree profileNamed (const juce::String& name, const juce::String& participantName = {})
{
    zarn::Participant participant (false);
    participant.name = participantName;
    return zarn::LocalProfile::createFromParticipant (name, participant).tree;
}

juce::StringArray itemsOf (juce::ComboBox& box)
{
    juce::StringArray items;

    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));

    return items;
}
} // namespace

TEST (LocalProfileBox, ListsSortedNamesAndFollowsTheTree)
{
    juce::ValueTree list (IDs::LOCAL_PROFILE_LIST);
    list.appendChild (profileNamed ("Beta"), nullptr);
    list.appendChild (profileNamed ("alpha"), nullptr);

    zarn::LocalProfileBox box (list);
    // Sorting ignores case; a plain character comparison would put "Beta" before "alpha".
    EXPECT_EQ (itemsOf (box), juce::StringArray ({ "alpha", "Beta" }));
    EXPECT_EQ (box.getTextWhenNothingSelected(), "Select from saved profiles");

    // Ids count from 1 in sorted order, so 2 is "Beta"; 0 means nothing is selected.
    box.setSelectedId (2, juce::dontSendNotification);
    list.appendChild (profileNamed ("Gamma"), nullptr);
    EXPECT_EQ (itemsOf (box), juce::StringArray ({ "alpha", "Beta", "Gamma" }));
    EXPECT_EQ (box.getText(), "Beta") << "saving another profile keeps the shown one";

    // Child indexes follow the order of appending, not the sorted order. Removing the shown
    // profile clears the box instead of moving on to a neighbour.
    list.removeChild (0, nullptr); // Beta
    EXPECT_EQ (itemsOf (box), juce::StringArray ({ "alpha", "Gamma" }));
    EXPECT_EQ (box.getText(), "");
    EXPECT_EQ (box.getSelectedId(), 0);
}

TEST (LocalProfileBox, PickReportsTheFirstProfileOfThatNameOnce)
{
    juce::ValueTree list (IDs::LOCAL_PROFILE_LIST);
    list.appendChild (profileNamed ("Same", "first"), nullptr);
    list.appendChild (profileNamed ("Same", "second"), nullptr);
    list.appendChild (profileNamed ("Other", "other"), nullptr);

    zarn::LocalProfileBox box (list);
    juce::StringArray reported;
    box.onProfileSelected = [&] (const zarn::LocalProfile& profile) {
        reported.add (profile.getParticipantCopy().name.get());
        // Comparing ValueTrees tests for the same underlying node, so an equal copy of the list
        // would not pass.
        EXPECT_EQ (profile.tree.getParent(), list) << "the profile shares the list's child";
    };

    box.setSelectedId (2, juce::sendNotificationSync); // "Same" sorts after "Other"
    // The pick was reported synchronously; pumping afterwards would bring out a second, late
    // report.
    zarn::test::runPostedMessages();
    EXPECT_EQ (reported, juce::StringArray ({ "first" }));

    box.setSelectedId (1, juce::sendNotificationAsync);
    zarn::test::runPostedMessages();
    EXPECT_EQ (reported, juce::StringArray ({ "first", "other" }));
}

TEST (LocalProfileBox, ProfilesOfEqualNamesStayApart)
{
    juce::ValueTree list (IDs::LOCAL_PROFILE_LIST);
    list.appendChild (profileNamed ("Same", "first"), nullptr);
    list.appendChild (profileNamed ("Other", "other"), nullptr);
    list.appendChild (profileNamed ("Same", "second"), nullptr);

    zarn::LocalProfileBox box (list);
    // Equal names keep their order in the tree: id 2 is "first" and id 3 is "second".
    EXPECT_EQ (itemsOf (box), juce::StringArray ({ "Other", "Same", "Same" }));

    juce::StringArray reported;
    box.onProfileSelected = [&] (const zarn::LocalProfile& profile) { reported.add (profile.getParticipantCopy().name.get()); };

    box.setSelectedId (3, juce::sendNotificationSync);
    zarn::test::runPostedMessages();
    EXPECT_EQ (reported, juce::StringArray ({ "second" }));
    EXPECT_EQ (box.getSelectedId(), 3) << "the pick stays on its own item";

    // "Alpha" sorts to the front and shifts each id by one: the shown "second" goes from 3 to 4,
    // and id 3 now means "first".
    list.addChild (profileNamed ("Alpha", "alpha"), 0, nullptr);
    EXPECT_EQ (box.getSelectedProfile().getParticipantCopy().name.get(), "second") << "a refresh keeps the shown profile";
    EXPECT_EQ (box.getSelectedId(), 4);

    box.setSelectedId (3, juce::sendNotificationAsync);
    zarn::test::runPostedMessages();
    EXPECT_EQ (reported, juce::StringArray ({ "second", "first" }));
}

TEST (LocalProfile, CopiesShareTheTree)
{
    auto tree = profileNamed ("Name");
    zarn::LocalProfile a (tree);
    zarn::LocalProfile b (a);
    // The assignment writes through to the shared tree, so both the other copy and the raw tree
    // see it.
    b.profile_name = "Renamed";
    EXPECT_EQ (a.profile_name.get(), "Renamed");
    EXPECT_EQ (tree.getProperty (IDs::profile_name).toString(), "Renamed");

    // Null XML still gives a usable profile, with an empty name and a PARTICIPANT child.
    zarn::LocalProfile empty (zarn::LocalProfile::fromLegacyXml (nullptr));
    EXPECT_EQ (empty.profile_name.get(), "");
    EXPECT_TRUE (empty.tree.getChildWithName (IDs::PARTICIPANT).isValid());
}
