/*
 * These tests drive the date, yes/no, percent and search widgets as their owner would: they set a
 * bound value or a box's choice, let queued messages run, then compare the widget's state with the
 * value. Much of the date part guards one rule: showing a stored text must leave it as it was, and
 * only a later edit rewrites it from what the boxes show. Changes to a juce::Value reach listeners
 * through the message queue, so checks that follow one run or await messages first. The remaining
 * tests cover layout, input filtering, glow and the order of keyboard focus.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// Selecting this id in the month box takes the choice back: the box ends with id 0, which JUCE
// uses for nothing selected.
constexpr int resetId = 2147483647;

// A date field tied to a model the test can read and write, standing in for the owner's stored
// data. Its messages have already run when the constructor returns, so a test can check the boxes
// at once.
struct BoundDate
{
    explicit BoundDate (const juce::String& initial) : model (juce::var (initial))
    {
        // After this call both values share the model's source, so the initial text has to be in
        // the model beforehand. The field hears of its new text by message, hence the run that
        // follows.
        field.getDateValue().referTo (model);
        runPostedMessages();
    }

    DateField field { "Release Date", 180, false };
    juce::Value model;
};
} // namespace

// Adds nothing to its base; it gives these tests a suite name of their own.
class DateFieldTest : public LightThemeTest
{
};

TEST_F (DateFieldTest, StoredTextIsPaddedForShowingAndKeptUntilEdited)
{
    BoundDate date ("2021-4-7");
    auto& f = date.field;

    EXPECT_EQ (f.getYearBox().getText(), "2021");
    EXPECT_EQ (f.getMonthBox().getSelectedId(), 4);
    EXPECT_EQ (f.getDayBox().getText(), "07");
    // The day box shows "07", yet the model still holds the single digits it was given.
    EXPECT_EQ (date.model.toString(), "2021-4-7");

    // An edit of one box writes the whole date from all three, so the untouched month is padded as
    // well: "2021-4-7" becomes "2021-04-08", not "2021-4-08".
    f.getDayBox().setSelectedId (8, juce::sendNotificationSync);
    EXPECT_EQ (date.model.toString(), "2021-04-08");
}

TEST_F (DateFieldTest, PartialAndFreeTextDates)
{
    struct Case
    {
        const char* stored;
        const char* year;
        const char* month;
        const char* day;
        const char* readBack;
    };

    // Missing parts stay empty between their dashes. Numbers out of range, such as month 13 and
    // day 40, are shown as free text, while parts that are not numbers are shown as empty. The
    // last case therefore reads back as "--01" although the model still holds "abc-x-1".
    for (auto c : { Case { "2021--", "2021", "", "", "2021--" },
                    Case { "1999-13-40", "1999", "13", "40", "1999-13-40" },
                    Case { "abc-x-1", "", "", "01", "--01" } })
    {
        SCOPED_TRACE (c.stored);
        BoundDate date (c.stored);
        EXPECT_EQ (date.field.getYearBox().getText(), c.year);
        EXPECT_EQ (date.field.getMonthBox().getText(), c.month);
        EXPECT_EQ (date.field.getDayBox().getText(), c.day);
        EXPECT_EQ (date.field.getDateText(), c.readBack);
        EXPECT_EQ (date.model.toString(), c.stored) << "shown, not written back";
    }
}

TEST_F (DateFieldTest, TextsTheBoxesCantShowWholeAreKeptUntilEdited)
{
    struct Case
    {
        const char* stored;
        const char* year;
        const char* month;
        const char* day;
    };

    // One or two parts fill the boxes from the year onwards. Four parts, or text without a dash
    // that is no year, leave all three boxes empty, and the model must not be emptied along with
    // them.
    for (auto c : { Case { "2019", "2019", "", "" }, Case { "2019-05", "2019", "05", "" },
                    Case { "2021-04-07-01", "", "", "" }, Case { "early 2020", "", "", "" } })
    {
        SCOPED_TRACE (c.stored);
        BoundDate date (c.stored);
        EXPECT_EQ (date.field.getYearBox().getText(), c.year);
        EXPECT_EQ (date.field.getMonthBox().getText(), c.month);
        EXPECT_EQ (date.field.getDayBox().getText(), c.day);
        // A second run gives any write the field queued while showing the text the chance to
        // arrive before the model is checked.
        runPostedMessages();
        EXPECT_EQ (date.model.toString(), c.stored) << "shown, not written back";
    }

    // Also when it replaces a date the boxes showed; an edit of a box writes what they show.
    BoundDate shown ("2021-04-07");
    // The assignment goes to the shared source, so the field sees it as a change from outside. The
    // old month and day must go from the boxes without "2021--" being written over "2021".
    shown.model = "2021";
    runPostedMessages();
    EXPECT_EQ (shown.model.toString(), "2021");
    EXPECT_EQ (shown.field.getYearBox().getText(), "2021");
    EXPECT_EQ (shown.field.getMonthBox().getSelectedId(), 0);

    // The year comes from its box and the empty day leaves the closing dash, which gives
    // "2021-05-".
    shown.field.getMonthBox().setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (shown.model.toString(), "2021-05-");
}

TEST_F (DateFieldTest, ClearShowsTheHintsAndEmptiesTheValue)
{
    BoundDate date ("2021-04-07");
    // No messages run after this call, so both the boxes and the model have to be empty by the
    // time it returns.
    date.field.clear();
    EXPECT_EQ (date.field.getYearBox().getText(), "");
    EXPECT_EQ (date.field.getMonthBox().getSelectedId(), 0);
    EXPECT_EQ (date.field.getDayBox().getTextWhenNothingSelected(), "DD");
    EXPECT_EQ (date.model.toString(), "");
}

TEST_F (DateFieldTest, MonthChangesTheDaysAndNoneGivesThirtyOne)
{
    BoundDate date ("2020-01-31");
    auto& f = date.field;

    // The day box adds its items on first need.
    const auto daysOffered = [&f] {
        f.getDayBox().ensureItems();
        return f.getDayBox().getNumItems();
    };

    f.getMonthBox().setSelectedId (2, juce::sendNotificationSync);
    // February 2020 has 29 days, and the list holds one entry more than the days, so 30.
    EXPECT_EQ (daysOffered(), 30);
    EXPECT_EQ (f.getDayBox().getText(), "31") << "kept as free text";
    // The 31st is no longer offered but stays in the date, so changing the month loses nothing the
    // user entered.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return date.model.toString() == "2020-02-31"; }));

    f.getMonthBox().setSelectedId (resetId, juce::sendNotificationSync);
    EXPECT_EQ (f.getMonthBox().getSelectedId(), 0);
    // With no month chosen the list goes up to 31 days, again with one entry more. The year and
    // the day stay, and the month's place in the text is empty.
    EXPECT_EQ (daysOffered(), 32);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return date.model.toString() == "2020--31"; }));
}

// The keys move from the year to the month and the day box, then to the link below them, at
// any width.
TEST_F (DateFieldTest, TabGoesThroughTheBoxesInTheirOrderThenTheLink)
{
    DateField field ("Participation Date", 150, true);
    const std::vector<juce::Component*> expected { &field.getYearBox(), &field.getMonthBox(), &field.getDayBox(),
                                                   field.getTodayLink() };

    // At width 0 there is no room to lay the parts out, yet the order must match the one at 346
    // and 480.
    for (const auto width : { 0, 346, 480 })
    {
        SCOPED_TRACE (width);
        field.setBounds (0, 0, width, 44);
        const auto traverser = field.createKeyboardFocusTraverser();
        EXPECT_EQ (traverser->getAllComponents (&field), expected);
    }
}

TEST_F (DateFieldTest, LayoutAndTodayLink)
{
    DateField field ("Birth Date", 120, false);
    // The caption takes 120 of the 420 pixels. Two gaps of 15 leave 270 for three boxes of 90,
    // which start at 120, 225 and 330.
    field.setBounds (0, 0, 420, 30);
    EXPECT_EQ (field.getCaption().getBounds(), juce::Rectangle<int> (0, 0, 120, 30));
    EXPECT_EQ (field.getYearBox().getBounds(), juce::Rectangle<int> (120, 0, 90, 30));
    EXPECT_EQ (field.getMonthBox().getBounds(), juce::Rectangle<int> (225, 0, 90, 30));
    EXPECT_EQ (field.getDayBox().getBounds(), juce::Rectangle<int> (330, 0, 90, 30));
    EXPECT_EQ (field.getTodayLink(), nullptr);

    DateField participation ("Participation Date", 150, true);
    juce::Value model;
    participation.getDateValue().referTo (model);
    participation.setBounds (0, 0, 480, 60);
    ASSERT_NE (participation.getTodayLink(), nullptr);
    EXPECT_EQ (participation.getTodayLink()->getButtonText(), "use today's date");

    // Calling the handler directly avoids waiting for a click message. juce::Time counts months
    // from 0, hence the 1 added to the expected month.
    participation.getTodayLink()->onClick();
    auto today = juce::Time::getCurrentTime();
    EXPECT_EQ (model.toString(), juce::String (today.getYear()) + "-" + juce::String (today.getMonth() + 1).paddedLeft ('0', 2) + "-" + juce::String (today.getDayOfMonth()).paddedLeft ('0', 2));
}

// Too narrow for equal shares (the participants page at the smallest window): each box still
// shows its widest text whole beside its arrow, the caption its own text, and nothing overlaps;
// wide enough, the shares stay equal.
TEST_F (DateFieldTest, ANarrowFieldGivesEachBoxTheRoomItsTextsNeed)
{
    DateField field ("Participation Date", 150, true);
    field.setDateText ("2024-05-07");
    juce::ComboBox* boxes[] = { &field.getYearBox(), &field.getMonthBox(), &field.getDayBox() };

    // A combo box draws its text in a child label, so the room for text is that label's width less
    // its border. Without a label the result is 0, which fails the checks for any text that has a
    // width.
    const auto textRoom = [] (juce::ComboBox& box) {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return (float) label->getBorderSize().subtractedFrom (label->getLocalBounds()).getWidth();

        return 0.0f;
    };

    for (const auto width : { 346, 480 })
    {
        SCOPED_TRACE (width);
        field.setBounds (0, 0, width, 44);
        auto& caption = field.getCaption();
        const auto captionFont = caption.getLookAndFeel().getLabelFont (caption);
        EXPECT_GE ((float) caption.getBorderSize().subtractedFrom (caption.getLocalBounds()).getWidth(),
                   captionFont.getStringWidthFloat (caption.getText()));

        // Holds the right edge of the part before, so a box that starts left of it overlaps its
        // neighbour.
        auto x = caption.getRight();

        for (auto* box : boxes)
        {
            const auto font = box->getLookAndFeel().getComboBoxFont (*box);
            EXPECT_GE (box->getX(), x);
            EXPECT_GE (textRoom (*box), font.getStringWidthFloat (box->getTextWhenNothingSelected()));
            EXPECT_GE (textRoom (*box), font.getStringWidthFloat (box->getText())) << box->getText();
            x = box->getRight();
        }

        EXPECT_LE (x, width);
    }

    // The loop ends at width 480: less the caption's 150 and two gaps of 15, three equal shares of
    // 100 remain.
    EXPECT_EQ (field.getYearBox().getBounds(), juce::Rectangle<int> (150, 0, 100, 24));
    EXPECT_EQ (field.getDayBox().getBounds(), juce::Rectangle<int> (380, 0, 100, 24));
}

TEST_F (DateFieldTest, YesNoFieldBindsItsText)
{
    YesNoField field;
    juce::Value model (juce::var ("yes"));
    field.getValueObject().referTo (model);
    runPostedMessages();

    auto* yes = field.getButton (0);
    auto* no = field.getButton (1);
    // The stored "yes" matches neither button's text exactly, so both stay off.
    EXPECT_FALSE (yes->getToggleState()) << "case counts";
    EXPECT_FALSE (no->getToggleState());

    yes->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return model.toString() == "Yes"; }));
    EXPECT_TRUE (yes->getToggleState());

    // A click on the chosen button must not switch it off, which would leave the field without an
    // answer.
    yes->triggerClick();
    runPostedMessages();
    EXPECT_TRUE (yes->getToggleState());
    EXPECT_EQ (model.toString(), "Yes");

    model = "No";
    runPostedMessages();
    EXPECT_FALSE (yes->getToggleState());
    EXPECT_TRUE (no->getToggleState());

    field.clear();
    runPostedMessages();
    EXPECT_EQ (model.toString(), "");
    EXPECT_FALSE (no->getToggleState());
}

TEST_F (DateFieldTest, ToggleGroupLayout)
{
    ToggleButtonGroup three ({ "A", "B", "C" });
    three.setSize (180, 30);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (three.getButton (i)->getBounds(), juce::Rectangle<int> (60 * i, 0, 60, 30));

    // Halves of 400 would be 200 wide, but these two buttons stop at 75 and leave the rest free.
    YesNoField two;
    two.setSize (400, 24);
    EXPECT_EQ (two.getButton (0)->getBounds(), juce::Rectangle<int> (0, 0, 75, 24));
    EXPECT_EQ (two.getButton (1)->getBounds(), juce::Rectangle<int> (75, 0, 75, 24));

    // JUCE switches off only radio buttons with the same parent, so two groups can share an id and
    // both keep "Yes" on.
    ToggleButtonGroup other ({ "Yes" });
    EXPECT_EQ (other.getButton (0)->getRadioGroupId(), two.getButton (0)->getRadioGroupId());
    other.getButton (0)->setToggleState (true, juce::sendNotificationSync);
    two.getButton (0)->setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (other.getButton (0)->getToggleState()) << "groups do not affect each other";
}

TEST_F (DateFieldTest, PercentFieldChecksAndCompletes)
{
    PercentField field ({ 0.0, 100.0 });
    auto& editor = field.getEditor();
    auto normal = editor.findColour (juce::TextEditor::outlineColourId);
    const juce::Colour red (0xffff0000);
    int changes = 0;
    field.onChange = [&] { ++changes; };

    struct Case
    {
        const char* text;
        bool valid;
        const char* after;
    };

    // Validating completes a valid number to two decimals, as "50" to "50.00". A rejected text
    // stays as typed and turns the outline red. An empty text and a lone point count as valid and
    // are not completed.
    for (auto c : { Case { "50", true, "50.00" }, Case { "99.99", true, "99.99" }, Case { "100", true, "100.00" },
                    Case { "100.00", true, "100.00" }, Case { "100.01", false, "100.01" }, Case { "1.2.3", false, "1.2.3" },
                    Case { "", true, "" }, Case { ".", true, "." } })
    {
        SCOPED_TRACE (c.text);
        field.setText (c.text, false);
        EXPECT_EQ (field.isValid(), c.valid);
        field.validate();
        EXPECT_EQ (field.getText(), c.after);
        EXPECT_EQ (editor.findColour (juce::TextEditor::outlineColourId), c.valid ? normal : red);
    }

    changes = 0;
    field.setText ("5", false);
    field.validate();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return changes > 0; })) << "completing notifies";

    field.setText ({}, false);
    // Inserting goes through the input filter: the letter is dropped, leaving "123.45678", and the
    // first six characters are kept.
    editor.insertTextAtCaret ("12a3.45678");
    EXPECT_EQ (field.getText(), "123.45") << "six characters of digits and points";

    // The percent label takes the right 20 pixels, and one more pixel separates it from the
    // editor.
    field.setSize (200, 30);
    EXPECT_EQ (field.getPercentLabel().getBounds(), juce::Rectangle<int> (180, 0, 20, 30));
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 179, 30));
    EXPECT_EQ (editor.getTextToShowWhenEmpty(), "Split");
}

TEST_F (DateFieldTest, SearchFieldsAndGlow)
{
    SearchField<OrvaneTextEditor> search;
    search.setSize (200, 30);
    EXPECT_EQ (search.getIcon().getBounds(), juce::Rectangle<int> (3, 3, 24, 24));
    EXPECT_EQ (search.getBorder().getLeft(), 35);

    search.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); // nothing set: nothing happens
    runPostedMessages();
    int searches = 0;
    search.onSearchClicked = [&] { ++searches; };
    search.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // The callback comes by message after the key press, so the test waits for it.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return searches == 1; }));

    GlowingSearchField glowing;
    // The glow needs 3 pixels on each side, so 206 by 36 leaves 200 by 30 for the field inside.
    glowing.setSize (206, 36);
    EXPECT_EQ (glowing.component.getBounds(), juce::Rectangle<int> (3, 3, 200, 30));
    int textChanges = 0;
    glowing.onSearchTextChanged = [&] { ++textChanges; };

    glowing.component.setText ("a", true);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return glowing.isGlowing(); }));
    EXPECT_GT (textChanges, 0);
    EXPECT_EQ (glowing.component.findColour (juce::TextEditor::outlineColourId), juce::Colour (0xff8500d1));

    glowing.component.setText ({}, true);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! glowing.isGlowing(); }));
    EXPECT_NE (glowing.component.findColour (juce::TextEditor::outlineColourId), juce::Colour (0xff8500d1));

    GlowingComboBox<ResettableComboBox> roles ("View All");
    roles.component.addItem ("Performers", 1);
    roles.component.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_TRUE (roles.isGlowing());
    // The reset entry does not stay selected: the box goes back to id 0 and the glow ends within
    // the same call.
    roles.component.setSelectedId (ResettableComboBox::resetItemId, juce::sendNotificationSync);
    EXPECT_FALSE (roles.isGlowing());
    EXPECT_EQ (roles.component.getSelectedId(), 0);

    // Two margins of 3 use up the whole width of 6, leaving the box 0 wide but still 34 high.
    roles.setSize (6, 40);
    EXPECT_EQ (roles.component.getBounds(), juce::Rectangle<int> (3, 3, 0, 34));
}
} // namespace zarn::test
