/*
 * Drives the role picker as a user would, by typing in its field, pressing Return and clicking,
 * then reads the resulting buttons, pills and sizes straight from its members. One test covers the
 * search: which names match, their order, how many fit and how the viewport makes room. The other
 * is a single long sequence in which each step builds on the pills left by the one before, so its
 * steps can't be reordered. Picks and listener messages arrive through the message queue, so it is
 * run before their effects are checked.
 */
#include "zarn_PluginScreenSteps.h"
#include "zarn_TestSupport.h"

#include "Credits/Parts/zarn_RolesListBox.h"
#include "Widgets/zarn_RoleNames.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::runPostedMessages;
using zarn::test::screens::type;

// Keeps repeats and arrival order, so a test can tell one message from several equal ones.
struct MessageLog : public juce::ActionListener
{
    void actionListenerCallback (const juce::String& message) override { messages.add (message); }
    juce::StringArray messages;
};

// Leaves out the suggestions that exist but are hidden for want of room; allResults includes them.
juce::StringArray shownResults (const RolesListBox& box)
{
    juce::StringArray texts;

    for (auto* button : box.results->resultButtons)
        if (button->isVisible())
            texts.add (button->getButtonText());

    return texts;
}

juce::StringArray allResults (const RolesListBox& box)
{
    juce::StringArray texts;

    for (auto* button : box.results->resultButtons)
        texts.add (button->getButtonText());

    return texts;
}
} // namespace

TEST (RolesListBox, FindsRolesContainingTheTextShortestFirstAndAWholeNameAlone)
{
    RolesListBox box;

    type (box.roleEditor, "eng");
    juce::StringArray expected;

    for (const auto& role : zarn::getProfessionalRoleNames())
        if (role.containsIgnoreCase ("eng"))
            expected.add (role);

    // The sort must be stable: names of equal length keep their order in the role list, and the
    // exact comparison below relies on that.
    std::stable_sort (expected.begin(), expected.end(), [] (const auto& a, const auto& b) { return a.length() < b.length(); });
    // Stops here when too few names match, since the checks on hidden suggestions need more
    // matches than the strip can show.
    ASSERT_GT (expected.size(), 3);
    EXPECT_EQ (allResults (box), expected);
    EXPECT_TRUE (box.results->isVisible());
    // The strip takes 35 from the viewport: 138 without suggestions, 103 with them.
    EXPECT_EQ (box.viewport.getHeight(), 103);

    // Only those that fit are shown, in order; a later shorter one may follow a hidden one.
    const auto shown = shownResults (box);
    EXPECT_LT (shown.size(), expected.size());
    EXPECT_EQ (shown[0], expected[0]);
    int width = 0;

    for (auto* button : box.results->resultButtons)
        if (button->isVisible())
            width += button->getWidth();

    EXPECT_LE (width, 308);

    type (box.roleEditor, "MIXING ENGINEER");
    // Case is ignored in the match, but the suggestion keeps the list's own spelling.
    EXPECT_EQ (allResults (box), juce::StringArray ({ "Mixing Engineer" }));

    type (box.roleEditor, {});
    EXPECT_FALSE (box.results->isVisible());
    EXPECT_EQ (box.viewport.getHeight(), 138);

    type (box.roleEditor, "no such role at all");
    EXPECT_FALSE (box.results->isVisible());
}

TEST (RolesListBox, PicksMakePillsThatFlowAndTellWhetherAnyRoleIsChosen)
{
    RolesListBox box;
    MessageLog log;
    box.addActionListener (&log);

    // Return picks the one match; the field empties and the strip goes.
    type (box.roleEditor, "mixing engineer");
    box.roleEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    runPostedMessages();
    EXPECT_EQ (box.getRoles(), juce::StringArray ({ "Mixing Engineer" }));
    EXPECT_EQ (box.roleEditor.getText(), "");
    EXPECT_FALSE (box.results->isVisible());

    // Return with several matches, the second shown: nothing.
    type (box.roleEditor, "eng");
    ASSERT_TRUE (box.results->resultButtons[1]->isVisible());
    box.roleEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    runPostedMessages();
    EXPECT_EQ (box.getRoles().size(), 1);

    // A click on a suggestion.
    type (box.roleEditor, "producer");
    ASSERT_FALSE (box.results->resultButtons.isEmpty());
    // Copied before the click, because a pick empties the field and the buttons may not outlast
    // that.
    const auto picked = box.results->resultButtons[0]->getButtonText();
    box.results->resultButtons[0]->triggerClick();
    runPostedMessages();
    EXPECT_EQ (box.getRoles(), juce::StringArray ("Mixing Engineer", picked));

    // Pills flow in rows; a pill wider than a row starts a new one; the field follows the last.
    box.addPill ("A role name long enough to be wider than the whole box row by itself");
    EXPECT_EQ (box.pills[2]->getY(), 45);
    EXPECT_EQ (box.pills[2]->getX(), 0);
    EXPECT_EQ (box.pills[1]->getY(), 0);
    EXPECT_GT (box.pills[1]->getX(), 0);
    // The last row starts at 45, so the field starts at 100; two rows of 45 plus another 45 make
    // the area 135 high.
    EXPECT_EQ (box.roleEditor.getY(), 45 + 55);
    EXPECT_EQ (box.pillArea.getHeight(), 90 + 45);

    runPostedMessages();
    // One message for each pill added, by Return, by click and by addPill, not just for the first;
    // the Return that picked nothing sent none.
    EXPECT_EQ (log.messages, juce::StringArray ({ "enable next", "enable next", "enable next" }));
    log.messages.clear();

    // Removing the middle pill: it lives until its click is over, the others are renumbered.
    juce::Component::SafePointer<juce::Component> middle (box.pills[1]);
    box.pills[1]->removeButton.onClick(); // as its click does, within one message
    ASSERT_NE (middle.getComponent(), nullptr);
    EXPECT_FALSE (middle->isVisible());
    EXPECT_EQ (box.pillCount, 2);
    EXPECT_EQ (box.pills[1]->index, 1);
    runPostedMessages();
    EXPECT_EQ (middle.getComponent(), nullptr);
    EXPECT_EQ (box.getRoles(), juce::StringArray ({ "Mixing Engineer", "A role name long enough to be wider than the whole box row by itself" }));
    // Pills remain, so the removal announces nothing.
    EXPECT_TRUE (log.messages.isEmpty());

    box.pills[1]->removeButton.onClick();
    box.pills[0]->removeButton.onClick();
    runPostedMessages();
    EXPECT_EQ (box.getRoles(), juce::StringArray());
    // Only the removal that leaves no pill sends a message.
    EXPECT_EQ (log.messages, juce::StringArray ({ "disable next" }));

    box.clearPills();
    runPostedMessages();
    // Clearing sends its message even when the box is already empty.
    EXPECT_EQ (log.messages, juce::StringArray ({ "disable next", "disable next" }));
    // The log is declared after the box and so is destroyed first; the box must not keep a pointer
    // to it.
    box.removeActionListener (&log);
}
