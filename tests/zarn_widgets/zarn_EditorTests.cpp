/*
 * Drives single editors and captions without a window: each test calls insertTextAtCaret,
 * keyPressed, focusLost or triggerClick itself, then reads back text, outline colour or bounds.
 * Where a reaction may arrive as a message, the test runs the queue before it checks. Assertions
 * made straight after a silent setText, with no pumping, also pin that the write happens at once.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
TEST_F (LightThemeTest, TextEditorDropsItsSelectionWhenItLosesFocus)
{
    TextEditor editor;
    editor.setText ("some text");
    // Selecting 2 to 6 leaves the caret at 6, so the caret position of 0 checked below shows that
    // losing focus moves it to the start.
    editor.setHighlightedRegion ({ 2, 6 });
    editor.focusLost (juce::Component::focusChangedDirectly);
    runPostedMessages();

    EXPECT_TRUE (editor.getHighlightedRegion().isEmpty());
    EXPECT_EQ (editor.getCaretPosition(), 0);
}

TEST_F (LightThemeTest, OrvaneEditorWritesEveryChangeIntoItsTextValue)
{
    OrvaneTextEditor editor;
    EXPECT_EQ (editor.getFont().getTypefacePtr().get(), Fonts::getMontserratRegular().getTypefacePtr().get());
    EXPECT_FLOAT_EQ (editor.getFont().getHeight(), 16.0f);

    juce::Value property;
    // The property shares the editor's value source, so whatever it reads was written there by the
    // editor.
    property.referTo (editor.getTextValue());

    editor.insertTextAtCaret ("abc");
    EXPECT_TRUE (pumpMessagesUntil ([&] { return property.toString() == "abc"; }));

    editor.setText ("x", false);
    EXPECT_EQ (property.toString(), "x");

    OrvaneTextEditor password ('*', 18.0f);
    EXPECT_EQ (password.getPasswordCharacter(), (juce::juce_wchar) '*');
    EXPECT_FALSE (password.isMultiLine());

    OrvaneTextEditor multiLine (true, 16.0f);
    EXPECT_TRUE (multiLine.isMultiLine());
    EXPECT_TRUE (multiLine.getReturnKeyStartsNewLine());
}

TEST_F (LightThemeTest, RequiredEditorOutlineIsRedOnlyWhenLeftEmpty)
{
    OrvaneRequiredEditor editor;
    // Read before any focus loss, since leaving the empty editor replaces the outline colour.
    const auto normal = editor.getRememberedOutlineColour();
    const auto outline = [&] { return editor.findColour (juce::TextEditor::outlineColourId); };
    const auto leave = [&] {
        editor.focusLost (juce::Component::focusChangedDirectly);
        runPostedMessages();
    };

    EXPECT_EQ (outline(), normal);
    leave();
    EXPECT_EQ (outline(), juce::Colour (0xffff0000));

    editor.insertTextAtCaret ("a");
    ASSERT_TRUE (pumpMessagesUntil ([&] { return outline() == normal; }));

    // This deletes the only character, yet the outline stays normal: an empty editor is judged
    // when it is left, not while it is being edited.
    editor.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey));
    runPostedMessages();
    EXPECT_EQ (outline(), normal);

    leave();
    EXPECT_EQ (outline(), juce::Colour (0xffff0000));
}

TEST_F (LightThemeTest, IntegerEditorTakesDigitsOnly)
{
    IntegerEditor editor;

    for (const auto& typed : juce::StringArray { "-", "+", ".", "a", " " })
        editor.insertTextAtCaret (typed);

    EXPECT_EQ (editor.getText(), "");
    editor.insertTextAtCaret ("0123456789");
    EXPECT_EQ (editor.getText(), "0123456789");
}

TEST_F (LightThemeTest, IntegerEditorArrowsStepAndClamp)
{
    // Each row is the text before, whether the up arrow is clicked, and the text after. Empty text
    // gives 1 either way, "0" down would be -1 and is held at 1, and "007" up is read as 7 and
    // written as 8. The upper limit is 2147483647, the largest 32-bit int; a longer number stepped
    // down gives that limit, not one below it.
    const std::vector<std::tuple<juce::String, bool, juce::String>> cases {
        { "", true, "1" },
        { "", false, "1" },
        { "0", false, "1" },
        { "1", false, "1" },
        { "12", false, "11" },
        { "007", true, "8" },
        { "2147483646", true, "2147483647" },
        // Mended: parsed in 64 bits and kept within range, never wrapping round.
        { "2147483647", true, "2147483647" },
        { "99999999999999999999999", true, "2147483647" },
        { "99999999999999999999999", false, "2147483647" },
    };

    for (const auto& [before, up, after] : cases)
    {
        SCOPED_TRACE (before + (up ? " up" : " down"));
        IntegerEditor editor;
        editor.setText (before, false);

        bool notified = false;
        // Attached after the silent setText, so it could only be set by the arrow: a step updates
        // the text and its value without a text-change message.
        editor.onTextChange = [&notified] { notified = true; };

        (up ? editor.getUpButton() : editor.getDownButton()).triggerClick();
        runPostedMessages();

        EXPECT_EQ (editor.getText(), after);
        EXPECT_EQ (editor.getTextValue().toString(), after);
        EXPECT_FALSE (notified);
    }
}

TEST_F (LightThemeTest, IntegerEditorArrowLayout)
{
    IntegerEditor editor;
    // At 30 by 24 the arrows end at x = 29 and y = 23, one pixel inside the editor, and meet at y
    // = 12. At height 25 both stay 11 high and the odd pixel falls between them, from 12 to 13.
    editor.setSize (30, 24);
    EXPECT_EQ (editor.getUpButton().getBounds(), juce::Rectangle<int> (16, 1, 13, 11));
    EXPECT_EQ (editor.getDownButton().getBounds(), juce::Rectangle<int> (16, 12, 13, 11));

    editor.setSize (100, 25);
    EXPECT_EQ (editor.getUpButton().getBounds(), juce::Rectangle<int> (81, 1, 18, 11));
    EXPECT_EQ (editor.getDownButton().getBounds(), juce::Rectangle<int> (81, 13, 18, 11));
}

TEST_F (LightThemeTest, RequiredCaptionShowsItsAsteriskAfterTheText)
{
    Label required ("Title", true);
    required.setSize (300, 30);
    auto& star = required.getRequiredLabel();
    ASSERT_EQ (star.getParentComponent(), &required);
    EXPECT_TRUE (star.isVisible());
    EXPECT_EQ (star.getX(), getLabelTextWidth (required) + 3);
    EXPECT_EQ (star.getWidth(), 300 - star.getX());
    EXPECT_EQ (star.findColour (juce::Label::textColourId), juce::Colour (0xffff0000));
    EXPECT_EQ (star.getText(), "*");

    Label optional ("Title", false);
    EXPECT_EQ (optional.getRequiredLabel().getParentComponent(), nullptr);

    // A default caption keeps its asterisk as a hidden child, whereas an optional one has it in no
    // parent.
    Label empty;
    EXPECT_EQ (empty.getRequiredLabel().getParentComponent(), &empty);
    EXPECT_FALSE (empty.getRequiredLabel().isVisible());
    EXPECT_EQ (empty.getJustificationType(), juce::Justification::centredLeft);
    EXPECT_FALSE (empty.isEditable());
}
} // namespace zarn::test
