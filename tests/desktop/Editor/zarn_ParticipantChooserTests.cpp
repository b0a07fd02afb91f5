// The name and association choosers of the profile look-up: keys, selections, layout and looks.

#include "Editor/Participants/Popovers/zarn_ParticipantAliasChooser.h"
#include "Editor/Participants/Popovers/zarn_ParticipantAssociationChooser.h"

#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

namespace
{
using Publisher = ParticipantAssociationChooser::PublisherRecord;
using Studio = ParticipantAssociationChooser::StudioRecord;

// The lambda runs once before the tests, so the list can be const although it is filled step by
// step. The three entries differ in each value given, so a mixed-up row shows.
const juce::Array<Publisher> threePublishers = [] {
    juce::Array<Publisher> list;
    list.add (Publisher { "Pub One", "11", "BMI", {} });
    list.add (Publisher { "Pub Two", "22", "PRS", {} });
    list.add (Publisher { "Pub Three", "33", "GEMA", {} });
    return list;
}();

/** A window-sized frame holding the popover over its whole area with the box centred. */
void showInFrame (juce::Component& frame, zarn::PopoverComponent& popover)
{
    // The order matters: the popover takes its bounds from the frame, and the box is centred
    // within them, so the frame needs its size first.
    frame.setSize (900, 700);
    frame.addAndMakeVisible (popover);
    popover.setBounds (frame.getLocalBounds());
    popover.centreBoxAt (frame.getLocalBounds().getCentre());
}

// Draws the frame through a component snapshot, so no window has to be open, and puts the picture
// beside the test program.
void writeScreenshot (juce::Component& frame, const juce::String& fileName)
{
    const auto image = frame.createComponentSnapshot (frame.getLocalBounds());
    const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (fileName);
    // A FileOutputStream appends to an existing file, so the picture of an earlier run has to go
    // first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}
} // namespace

TEST (ParticipantAliasChooser, KeysMoveTheSelectionAndNextNeedsOne)
{
    // Keys are handed straight to keyPressed(), so this test needs neither a window nor the
    // keyboard focus.
    ParticipantAliasChooser chooser ({ "One", "Two", "Three", "Four", "Five" });
    juce::StringArray chosen;
    int cancelled = 0;
    chooser.onNameSelected = [&] (const juce::String& name) { chosen.add (name); };
    chooser.onCancel = [&] { ++cancelled; };

    const juce::KeyPress up (juce::KeyPress::upKey), down (juce::KeyPress::downKey), enter (juce::KeyPress::returnKey);
    // Reads the selection anew on each call and gives its row, counted from 0: "Four" is row 3.
    const auto selected = [&] { return chooser.getList().indexOf (chooser.getList().getSelectedItem()); };

    EXPECT_FALSE (chooser.getNextButton().isEnabled());
    EXPECT_FALSE (chooser.keyPressed (enter)) << "Return without a selection is not used";

    EXPECT_TRUE (chooser.keyPressed (up));
    EXPECT_EQ (selected(), 4) << "Up without a selection takes the last name";
    EXPECT_TRUE (chooser.getNextButton().isEnabled());
    EXPECT_TRUE (chooser.keyPressed (down)) << "consumed even when nothing changes";
    // At the last row Down stops and does not wrap round to row 0.
    EXPECT_EQ (selected(), 4);
    EXPECT_TRUE (chooser.keyPressed (up));
    EXPECT_EQ (selected(), 3);
    // The highlight has to move with the selection, or two rows would look chosen at once.
    EXPECT_TRUE (chooser.getList().getItem (3)->getToggleState());
    EXPECT_FALSE (chooser.getList().getItem (4)->getToggleState());

    // Down with Shift is another key to JUCE than Down alone. It is left unused, like the letter,
    // and neither may move the selection.
    EXPECT_FALSE (chooser.keyPressed (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (chooser.keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (selected(), 3);

    EXPECT_TRUE (chooser.keyPressed (enter));
    // The name is reported through the message queue, so the callback's list is read after the
    // queue has run. Its one entry also shows that the earlier Return, pressed without a
    // selection, left nothing behind.
    runPostedMessages();
    EXPECT_EQ (chosen, juce::StringArray { "Four" });

    // A click selects too; the first name is reached from the top by Down.
    ParticipantAliasChooser fresh ({ "A", "B" });
    fresh.getList().getItem (1)->triggerClick();
    runPostedMessages();
    EXPECT_TRUE (fresh.getNextButton().isEnabled());
    EXPECT_EQ (fresh.getList().indexOf (fresh.getList().getSelectedItem()), 1);

    // Reporting a name has not used up the chooser: it still takes Escape and must report the
    // cancellation once.
    EXPECT_TRUE (chooser.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    runPostedMessages();
    EXPECT_EQ (cancelled, 1);
}

TEST (ParticipantAliasChooser, TheListScrollsBelowTheTitles)
{
    juce::StringArray names;

    // Twenty rows of 25 pixels make 500, more than the viewport's 280, so the list has to scroll.
    for (int i = 1; i <= 20; ++i)
        names.add ("Name " + juce::String (i));

    juce::Component frame;
    ParticipantAliasChooser chooser (names);
    showInFrame (frame, chooser);

    // The box's inner area, 50 pixels in from the sides and 25 from top and bottom. The titles get
    // its first 100 pixels and the viewport the next 280.
    const auto content = chooser.getBoxBounds().reduced (50, 25);
    EXPECT_EQ (chooser.getViewport().getBounds(), content.withTrimmedTop (100).withHeight (280));
    EXPECT_EQ (chooser.getList().getHeight(), 20 * 25);
    EXPECT_EQ (chooser.getList().getWidth(), content.getWidth() - 12);
    // Measured from the right edge, Next takes the last 100 pixels and Cancel starts 210 in, which
    // is two widths and a gap of 10.
    EXPECT_EQ (chooser.getNextButton().getBounds(), juce::Rectangle<int> (content.getRight() - 100, content.getBottom() - 35, 100, 35));
    EXPECT_EQ (chooser.getCancelButton().getBounds(), juce::Rectangle<int> (content.getRight() - 210, content.getBottom() - 35, 100, 35));
}

TEST (ParticipantAssociationChooser, SectionsFollowWhatTheProfileNames)
{
    struct Case
    {
        const char* name;
        juce::Array<Publisher> publishers;
        juce::String studio;
        // These tell whether a section exists at all: without content its getter returns null
        // instead of a hidden widget.
        bool publishersShown, studiosShown;
    };

    // A studio counts as absent when its name is empty, even though the country "GB" is passed in
    // each case.
    const Case cases[] = {
        { "publishers only", threePublishers, {}, true, false },
        { "studio only", {}, "Big Room", false, true },
        { "both", threePublishers, "Big Room", true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::Component frame;
        ParticipantAssociationChooser chooser (c.publishers, { c.studio, "GB", {} });
        showInFrame (frame, chooser);

        // The inner area less the 35 pixels of the button row.
        const auto area = chooser.getBoxBounds().reduced (50, 25).withTrimmedBottom (35);
        auto* publishers = chooser.getPublishersWidget();
        auto* studios = chooser.getStudiosWidget();
        ASSERT_EQ (publishers != nullptr, c.publishersShown);
        ASSERT_EQ (studios != nullptr, c.studiosShown);

        if (publishers != nullptr && studios != nullptr)
        {
            // Integer halves: an area 401 high would give both sections 200 and leave the last
            // pixel unused.
            EXPECT_EQ (publishers->getBounds(), area.withHeight (area.getHeight() / 2));
            EXPECT_EQ (studios->getBounds(), area.withTrimmedTop (area.getHeight() / 2).withHeight (area.getHeight() / 2));
        }
        else
        {
            // A lone section gets the whole area. No case lacks both, so one of the two pointers
            // is valid here.
            EXPECT_EQ (publishers != nullptr ? publishers->getBounds() : studios->getBounds(), area);
        }

        if (publishers != nullptr)
        {
            EXPECT_EQ (publishers->getHeading(), "Add Publisher");
            EXPECT_EQ (publishers->getList().getNumItems(), 3);
        }

        if (studios != nullptr)
        {
            EXPECT_EQ (studios->getHeading(), "Add studio");
            EXPECT_EQ (studios->getList().getItem (0)->getButtonText(), "Big Room");
        }

        // Next goes through without a choice.
        int next = 0;
        chooser.onNext = [&] { ++next; };
        EXPECT_TRUE (chooser.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        runPostedMessages();
        EXPECT_EQ (next, 1);
        // Going on without a choice leaves both results null, so a caller has to test them before
        // reading.
        EXPECT_EQ (chooser.getSelectedPublisher(), nullptr);
        EXPECT_EQ (chooser.getSelectedStudio(), nullptr);
    }
}

TEST (ParticipantAssociationChooser, TheSelectionCarriesTheSplitAndSessionTypeGiven)
{
    juce::Component frame;
    ParticipantAssociationChooser chooser (threePublishers, { "Big Room", "GB", {} });
    showInFrame (frame, chooser);

    auto& publishers = *chooser.getPublishersWidget();
    // The list hands out general items; the cast reaches the split field, and the assertions below
    // stop the test before a null pointer is used.
    auto* first = dynamic_cast<PublisherListItem*> (publishers.getList().getItem (0));
    auto* second = dynamic_cast<PublisherListItem*> (publishers.getList().getItem (1));
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);
    EXPECT_FALSE (first->getSplitField().isVisible());

    publishers.getList().selectItem (0);
    EXPECT_TRUE (first->getSplitField().isVisible());
    // The field is 75 wide and starts 76 from the row's right edge, which leaves one pixel free.
    EXPECT_EQ (first->getSplitField().getBounds(), juce::Rectangle<int> (first->getWidth() - 76, 1, 75, 23));
    type (first->getSplitField().getEditor(), "25");
    ASSERT_NE (chooser.getSelectedPublisher(), nullptr);
    EXPECT_EQ (chooser.getSelectedPublisher()->name, "Pub One");
    EXPECT_EQ (chooser.getSelectedPublisher()->split, "25");

    // Only the selected row shows its split field, and the 25 typed for the first publisher must
    // not pass to the second.
    publishers.getList().selectItem (1);
    EXPECT_FALSE (first->getSplitField().isVisible());
    EXPECT_TRUE (second->getSplitField().isVisible());
    EXPECT_EQ (chooser.getSelectedPublisher()->name, "Pub Two");
    EXPECT_EQ (chooser.getSelectedPublisher()->split, "");

    auto* studio = chooser.getStudiosWidget()->getSelectedItem();
    // Choosing publishers has left the studio section alone: the two hold separate selections.
    EXPECT_EQ (studio, nullptr);
    chooser.getStudiosWidget()->getList().selectItem (0);
    studio = chooser.getStudiosWidget()->getSelectedItem();
    ASSERT_NE (studio, nullptr);
    EXPECT_TRUE (studio->getSessionTypeBox().isVisible());
    ASSERT_NE (chooser.getSelectedStudio(), nullptr);
    // Until a type is picked the box shows a prompt text, which must not come out as the session
    // type.
    EXPECT_EQ (chooser.getSelectedStudio()->sessionType, "") << "never chosen";
    EXPECT_EQ (chooser.getSelectedStudio()->country, "GB");

    juce::StringArray sessionTypes;

    // The expected entries are taken from the DDEX table itself, without those that lack a display
    // name, so the test follows changes to the table.
    for (const auto& value : zarn::DdexValues::getValuesForCategory ("Studio"))
        if (value.displayName.isNotEmpty())
            sessionTypes.add (value.displayName);

    EXPECT_EQ (itemTextsOf (studio->getSessionTypeBox()), sessionTypes);
    // JUCE keeps item id 0 for "nothing selected", so the first row has to use 1.
    EXPECT_EQ (studio->getSessionTypeBox().getItemId (0), 1);
    EXPECT_EQ (studio->getSessionTypeBox().getTextWhenNothingSelected(), "Session Type");

    // The second entry tells a real choice from one that just falls on the first row.
    choose (studio->getSessionTypeBox(), sessionTypes[1]);
    runPostedMessages();
    EXPECT_EQ (chooser.getSelectedStudio()->sessionType, sessionTypes[1]);
    EXPECT_EQ (chooser.getSelectedPublisher()->name, "Pub Two") << "the other section keeps its choice";
}

TEST (ParticipantChoosers, Screenshots)
{
    zarn::LightTheme theme;
    juce::LookAndFeel::setDefaultLookAndFeel (&theme);
    // Resets the global default before the theme it points to is destroyed. The frames live in
    // inner blocks and are gone by then.
    const juce::ScopeGuard restoreTheme { [] { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); } };

    {
        juce::Component frame;
        ParticipantAliasChooser chooser ({ "Ann", "Annie", "A. Smith", "\"Smith, A.\"" });
        showInFrame (frame, chooser);
        chooser.getList().selectItem (1);
        runPostedMessages();
        writeScreenshot (frame, "participant-alias-chooser.png");

        const auto image = frame.createComponentSnapshot (frame.getLocalBounds());
        const auto box = chooser.getBoxBounds();
        // The box sits in the middle of a 900 by 700 frame, so this corner shows the backdrop.
        EXPECT_LT (image.getPixelAt (5, 5).getBrightness(), 0.2f) << "the backdrop darkens";
        // 20 pixels down is still above the content, which starts at 25, so the box's bare fill is
        // sampled.
        EXPECT_EQ (image.getPixelAt (box.getX() + 60, box.getY() + 20), juce::Colours::white);
    }

    {
        juce::Component frame;
        ParticipantAssociationChooser chooser (threePublishers, { "Big Room", "GB", {} });
        showInFrame (frame, chooser);
        // Selecting a row in both sections brings the split field and the session type box into
        // the picture.
        chooser.getPublishersWidget()->getList().selectItem (0);
        chooser.getStudiosWidget()->getList().selectItem (0);
        runPostedMessages();
        writeScreenshot (frame, "participant-association-chooser.png");
    }
}
