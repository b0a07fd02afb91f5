/*
 * Checks buttons that stand for loaded RIN files, the list that stacks them, a popover for a
 * profile name and a labelled field row. The tests build widgets on the stack and compare
 * captions, exact bounds and toggle states after direct mouse, key and layout calls. Synchronous
 * calls are checked at once. Clicks and text changes travel through the message queue, so their
 * effects are read only after messages have been pumped.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// Returns the tree of a temporary RinFile. A ValueTree is a counted handle, so the data outlives
// the wrapper that ends here.
juce::ValueTree rinFile (const juce::String& path, const juce::String& track = "1")
{
    return RinFile (path, track, "Album").tree;
}

// Uses the platform's separator: where that is a slash, sep (sep ("", "music"), "x.rin") gives
// "/music/x.rin".
juce::String sep (const juce::String& a, const juce::String& b) { return a + juce::File::getSeparatorString() + b; }
} // namespace

class LoadedRinButtonTest : public LightThemeTest
{
};

TEST_F (LoadedRinButtonTest, CaptionShowsTheFileNameAndUnsavedMark)
{
    // With false as the last argument there is no close button at all, so the getter returns null
    // instead of a hidden one.
    LoadedRinButton bare (rinFile ("song.rin"), nullptr, 7, false);
    EXPECT_EQ (bare.getCaption().getText(), "song.rin");
    EXPECT_EQ (bare.getCloseButton(), nullptr);
    EXPECT_EQ (bare.getRadioGroupId(), 7);

    LoadedRinButton button (rinFile (sep (sep ("", "music"), "take two.rin")), nullptr, 7, true);
    EXPECT_EQ (button.getCaption().getText(), "take two.rin");

    button.setToggleState (true, juce::sendNotificationSync);
    button.updateTitle (true);
    EXPECT_EQ (button.getCaption().getText(), "take two.rin*");

    // Switching the button off drops the star without another updateTitle() call.
    button.setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (button.getCaption().getText(), "take two.rin");
    EXPECT_FALSE (button.getCloseButton()->isVisible());
}

TEST_F (LoadedRinButtonTest, LayoutAndCloseCross)
{
    LoadedRinButton button (rinFile ("a.rin", "12"), nullptr, 1, true);
    button.setSize (200, 20);
    // The cross takes 23 pixels on the left. The caption starts at 40 and gets the rest of the
    // width, 200 - 40 = 160.
    EXPECT_EQ (button.getCloseButton()->getBounds(), juce::Rectangle<int> (0, 0, 23, 20));
    EXPECT_EQ (button.getCaption().getBounds(), juce::Rectangle<int> (40, 0, 160, 20));
    EXPECT_FALSE (button.getCloseButton()->isVisible());

    button.mouseEnter (mouseEventFor (button, { 100, 10 }));
    EXPECT_TRUE (button.getCloseButton()->isVisible());

    // Moving onto the cross (still inside the button) keeps it.
    button.mouseExit (mouseEventFor (button, { 5, 10 }));
    EXPECT_TRUE (button.getCloseButton()->isVisible());

    // The position in the event decides: x = 250 lies past the width of 200, while x = 5 above was
    // still inside.
    button.mouseExit (mouseEventFor (button, { 250, 10 }));
    EXPECT_FALSE (button.getCloseButton()->isVisible());

    button.setToggleState (true, juce::sendNotificationSync);
    auto image = paintComponent (button);
    // The first byte is alpha: 0x40 of 0xff makes the selected background a purple of about a
    // quarter opacity.
    EXPECT_TRUE (coloursClose (image.getPixelAt (190, 2), juce::Colour (0x408500d1)));
}

TEST_F (LoadedRinButtonTest, ListLayoutSelectionAndGroups)
{
    LoadedRinButtonList list (true), other (false);
    // JUCE reads group id 0 as no group, and buttons with it would not switch each other off.
    EXPECT_NE (list.getRadioGroupId(), 0);
    EXPECT_NE (list.getRadioGroupId(), other.getRadioGroupId());

    list.setSize (150, 50);
    for (auto path : { "a.rin", "b.rin", "c.rin" })
        list.addButton (rinFile (path));

    EXPECT_EQ (list.getButton (0)->getBounds(), juce::Rectangle<int> (0, 0, 150, 20));
    EXPECT_EQ (list.getButton (1)->getBounds(), juce::Rectangle<int> (0, 20, 150, 20));
    // Rows are 20 high, and the third is cut to the 10 pixels left of 50. The content height still
    // counts three full rows, 60.
    EXPECT_EQ (list.getButton (2)->getBounds(), juce::Rectangle<int> (0, 40, 150, 10));
    EXPECT_EQ (list.getContentHeight(), 60);
    EXPECT_EQ (list.getSelectedButton(), nullptr);

    list.selectButtonForPath ("b.rin");
    EXPECT_EQ (list.getSelectedButton(), list.getButton (1));

    list.selectButtonForPath ({});
    EXPECT_EQ (list.getSelectedButton(), list.getButton (1)) << "an empty path changes nothing";

    // triggerClick() posts the click, so the selection moves only once messages run.
    list.getButton (0)->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return list.getSelectedButton() == list.getButton (0); }));
    EXPECT_FALSE (list.getButton (1)->getToggleState()) << "one selected per list";

    // A path that matches no button clears the selection, unlike the empty path above.
    list.selectButtonForPath ("elsewhere.rin");
    EXPECT_EQ (list.getSelectedButton(), nullptr);

    // An index past the end is ignored. A real removal lays the rest out again, so the former
    // second row moves from y = 20 to 0.
    list.removeButton (5);
    EXPECT_EQ (list.getNumButtons(), 3);
    list.removeButton (0);
    EXPECT_EQ (list.getNumButtons(), 2);
    EXPECT_EQ (list.getButton (0)->getY(), 0);
}

TEST_F (LoadedRinButtonTest, ListRelaysOutItsViewportContainer)
{
    // Counts layout runs, which makes a relayout visible even though no size changes in this test.
    struct Container : juce::Component
    {
        void resized() override { ++layouts; }
        int layouts = 0;
    } container;

    Viewport viewport;
    LoadedRinButtonList list (false);
    container.addAndMakeVisible (viewport);
    // The false keeps the viewport from deleting the list, which lives on the stack.
    viewport.setViewedComponent (&list, false);

    auto before = container.layouts;
    list.addButton (rinFile ("a.rin"));
    EXPECT_GT (container.layouts, before);
}

TEST_F (LoadedRinButtonTest, ProfilePopoverLayoutAndKeys)
{
    juce::Component window;
    window.setSize (800, 600);
    ProfilePopover popover;
    window.addAndMakeVisible (popover);
    popover.setBounds (window.getLocalBounds());
    popover.centreBoxAt (window.getLocalBounds().getCentre());

    auto box = popover.getBoxBounds();
    EXPECT_EQ (box, juce::Rectangle<int> (200, 175, 400, 250));
    // Children are placed in the popover's coordinates, so the box position is added: the editor's
    // x is 200 + 75 = 275.
    EXPECT_EQ (popover.nameEditor->getBounds(), juce::Rectangle<int> (75, 108, 250, 35) + box.getPosition());
    EXPECT_EQ (popover.cancelButton->getBounds(), juce::Rectangle<int> (65, 175, 120, 40) + box.getPosition());
    EXPECT_EQ (popover.okButton->getBounds(), juce::Rectangle<int> (235, 175, 100, 40) + box.getPosition());

    int ok = 0, cancel = 0;
    popover.okButton->onClick = [&] { ++ok; };
    popover.cancelButton->onClick = [&] { ++cancel; };
    EXPECT_FALSE (popover.okButton->isEnabled());

    auto& editor = *popover.nameEditor;
    editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // Running the queue lets a wrongly posted click arrive; without it a count of 0 would prove
    // nothing.
    runPostedMessages();
    EXPECT_EQ (ok, 0) << "Return with no name does nothing";

    editor.setText ("Session Bassist", true);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return popover.okButton->isEnabled(); }));
    editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ok == 1; }));

    editor.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_TRUE (pumpMessagesUntil ([&] { return cancel == 1; }));

    editor.setText ({}, true);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! popover.okButton->isEnabled(); }));
}

TEST_F (LoadedRinButtonTest, DynamicFieldLayoutAndButtons)
{
    // Records the area the base class leaves for the body, so the split can be checked without
    // real content.
    struct Field : DynamicField
    {
        using DynamicField::DynamicField;
        void layoutBody (juce::Rectangle<int> area) override { body = area; }
        juce::Rectangle<int> body;
    };

    Field field ("Publisher", false, 150);
    field.setSize (100, 30);
    // The caption stops short of the button at its column's end.
    EXPECT_EQ (field.getCaption().getBounds(), juce::Rectangle<int> (0, 0, 60, 30));
    // The column wants 150 but only 100 is there. The button ends 5 before its end (65 + 30 = 95),
    // and nothing is left for the body.
    EXPECT_EQ (field.getCurrentButton().getBounds(), juce::Rectangle<int> (65, 0, 30, 30));
    EXPECT_EQ (field.body, juce::Rectangle<int> (100, 0, 0, 30));
    EXPECT_FALSE (field.isRemovable());

    Field removable ("Publisher", true, 150);
    removable.setSize (400, 30);
    EXPECT_TRUE (removable.isRemovable());
    EXPECT_EQ (removable.body, juce::Rectangle<int> (150, 0, 250, 30));

    int added = 0, removed = 0;
    // One button serves both roles: it calls onAdd on a fixed field and onRemove on a removable
    // one.
    field.onAdd = [&] { ++added; };
    removable.onRemove = [&] { ++removed; };
    field.getCurrentButton().triggerClick();
    removable.getCurrentButton().triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return added == 1 && removed == 1; }));
}
} // namespace zarn::test
