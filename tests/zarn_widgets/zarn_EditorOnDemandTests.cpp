#include "zarn_WidgetTestSupport.h"

using namespace zarn::test;

namespace
{
using Field = zarn::EditorOnDemand<zarn::OrvaneTextEditor>;
using CaptionedField = zarn::EditorWithLabel<Field>;

/** Pixels of two pictures of one size whose colours differ by more than a trace of smoothing. */
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (! coloursClose (a.getPixelAt (x, y), b.getPixelAt (x, y), 60))
                ++count;

    return count;
}

/** Two captioned fields in a window on the screen, so they can take the keyboard focus. */
struct FieldsOnScreen
{
    FieldsOnScreen()
    {
        window.setSize (400, 100);
        window.addAndMakeVisible (first);
        window.addAndMakeVisible (second);
        first.setBounds (0, 10, 400, 24);
        second.setBounds (0, 50, 400, 24);
        showOnScreen (window);
        handleQueuedWindowEvents (window);
    }

    juce::Component window;
    CaptionedField first { "First", 120 };
    CaptionedField second { "Second", 120 };
};
} // namespace

// Making the editor changes nothing on the screen: the field drew its text as the editor does.
TEST_F (LightThemeTest, AFieldWithoutItsEditorLooksAsTheEditorItMakes)
{
    const juce::String hebrew = juce::CharPointer_UTF8 ("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");

    struct Case
    {
        const char* what;
        juce::String text;
        int width;
        bool enabled;
    };

    const Case cases[] = {
        { "a name", "Ann Smith", 260, true },
        { "empty", "", 260, true },
        { "disabled", "Big Room Ltd", 260, false },
        { "longer than the box, its end shown", "A name far too long for a box this narrow to hold", 140, true },
        { "right to left, in reading order", hebrew, 260, true },
    };

    const auto blankPicture = [] (int width) {
        Field blank;
        blank.setSize (width, 24);
        return paintComponent (blank);
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::Value property (c.text);
        Field field;
        field.setSize (c.width, 24);
        field.setEnabled (c.enabled);
        field.getTextValue().referTo (property);

        const auto withoutEditor = paintComponent (field);
        ASSERT_FALSE (field.hasTextEditor());

        field.getTextEditor();
        runPostedMessages();
        const auto withEditor = paintComponent (field);

        EXPECT_LE (differingPixels (withoutEditor, withEditor), 6);

        if (c.text.isNotEmpty())
        {
            EXPECT_GT (differingPixels (withoutEditor, blankPicture (c.width)), 40) << "the text is drawn";
        }
    }
}

// The field and a property it refers to follow each other, whether or not it has made its editor.
TEST_F (LightThemeTest, AFieldAndItsPropertyFollowEachOtherWithOrWithoutAnEditor)
{
    for (const auto withEditor : { false, true })
    {
        SCOPED_TRACE (withEditor ? "with its editor" : "without an editor");
        juce::ValueTree tree ("PARTICIPANT");
        tree.setProperty ("city", "Oslo", nullptr);

        CaptionedField field ("City", 120);
        int changes = 0;
        field.onTextChange = [&] { ++changes; };
        field.editor->getTextValue().referTo (tree.getPropertyAsValue ("city", nullptr));
        EXPECT_EQ (field.editor->getText(), "Oslo");

        if (withEditor)
        {
            EXPECT_EQ (field.editor->getTextEditor().getText(), "Oslo");
        }

        runPostedMessages();
        changes = 0;

        // A change made elsewhere shows.
        tree.setProperty ("city", "Paris", nullptr);
        runPostedMessages();
        EXPECT_EQ (field.editor->getText(), "Paris");

        // One of the field's own reaches the tree at once, with its message after.
        field.editor->setText ("Rome", true);
        EXPECT_EQ (tree["city"].toString(), "Rome");
        runPostedMessages();
        EXPECT_GE (changes, 1);

        changes = 0;
        field.editor->setText ("Bonn", false);
        EXPECT_EQ (tree["city"].toString(), "Bonn");
        runPostedMessages();
        EXPECT_EQ (changes, 0) << "no message was asked for";
        EXPECT_EQ (field.editor->hasTextEditor(), withEditor);

        // The editor it makes writes each key with its text-change message, as one made at the
        // start does, and the tree goes on showing in it.
        auto& editor = field.editor->getTextEditor();
        EXPECT_EQ (editor.getText(), "Bonn");
        editor.insertTextAtCaret ("!");
        runPostedMessages();
        EXPECT_EQ (tree["city"].toString(), "Bonn!");
        EXPECT_GE (changes, 1);

        tree.setProperty ("city", "Lima", nullptr);
        runPostedMessages();
        EXPECT_EQ (editor.getText(), "Lima");
        EXPECT_EQ (field.editor->getText(), "Lima");
    }
}

TEST_F (LightThemeTest, TheEditorTakesTheFieldsSettingsAndTheAccessibleTextIsThereBeforeIt)
{
    CaptionedField field ("SSN", 120, 1, true);
    field.setSize (300, 60);
    showOnScreen (field);
    field.editor->setInputRestrictions (4, "0123456789");
    field.editor->setColour (juce::TextEditor::outlineColourId, juce::Colours::red);
    field.editor->setText ("12", false);

    auto* handler = field.editor->getAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::editableText);
    ASSERT_NE (handler->getValueInterface(), nullptr);
    EXPECT_EQ (handler->getValueInterface()->getCurrentValueAsString(), "12");
    EXPECT_FALSE (field.editor->hasTextEditor());

    auto& editor = field.editor->getTextEditor();
    EXPECT_TRUE (editor.isMultiLine());
    EXPECT_EQ (editor.findColour (juce::TextEditor::outlineColourId), juce::Colours::red);
    editor.moveCaretToEnd();
    editor.insertTextAtCaret ("3a456");
    EXPECT_EQ (editor.getText(), "1234");
    EXPECT_EQ (field.editor->getText(), "1234");

    // The editor speaks for itself now; the field is not a second text box.
    auto* afterwards = field.editor->getAccessibilityHandler();
    EXPECT_TRUE (afterwards == nullptr || afterwards->isIgnored());
}

// A press on a field without an editor makes it, gives it the focus and puts the caret where the
// press was; Tab and Shift+Tab go from field to field, and what is typed goes in.
TEST_F (LightThemeTest, TheFirstPressOrTabGivesTheFieldAWorkingEditor)
{
    FieldsOnScreen screen;
    juce::Value firstText ("Ann Smith"), secondText;
    screen.first.editor->getTextValue().referTo (firstText);
    screen.second.editor->getTextValue().referTo (secondText);
    auto* peer = screen.window.getPeer();
    ASSERT_NE (peer, nullptr);

    const auto key = [&] (const juce::KeyPress& k) {
        peer->handleKeyPress (k);
        runPostedMessages();
    };

    // On the right half of "Ann"'s last letter: the caret goes after it.
    const auto font = zarn::OrvaneTextEditor::getDefaultFont();
    zarn::test::pressThroughWindow (*screen.first.editor, { 3 + 4 + juce::roundToInt (font.getStringWidthFloat ("Ann")) - 2, 12 });
    ASSERT_TRUE (screen.first.editor->hasTextEditor());
    auto& first = screen.first.editor->getTextEditor();
    EXPECT_TRUE (first.hasKeyboardFocus (false));
    EXPECT_EQ (first.getCaretPosition(), 3);
    key (juce::KeyPress ('e', {}, 'e'));
    EXPECT_EQ (firstText.toString(), "Anne Smith");

    EXPECT_FALSE (screen.second.editor->hasTextEditor());
    key (juce::KeyPress (juce::KeyPress::tabKey));
    ASSERT_TRUE (screen.second.editor->hasTextEditor());
    EXPECT_TRUE (screen.second.editor->getTextEditor().hasKeyboardFocus (false));
    key (juce::KeyPress ('B', {}, 'B'));
    EXPECT_EQ (secondText.toString(), "B");

    key (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_TRUE (first.hasKeyboardFocus (false));
}

// The share field and the role search box draw, before they make their editor, what the editor
// they make shows: the hint of an empty share, a share, a red outline, the disabled look, a role.
TEST_F (LightThemeTest, ShareAndRoleBoxesWithoutTheirEditorLookAsTheEditorTheyMake)
{
    struct Case
    {
        const char* what;
        juce::String text;
        bool enabled, validated;
    };

    const Case shares[] = {
        { "empty, with its hint", "", true, false },
        { "a share", "25.00", true, false },
        { "out of range, outlined", "300", true, true },
        { "disabled", "12.50", false, false },
    };

    for (const auto& c : shares)
    {
        SCOPED_TRACE (c.what);
        zarn::PercentField field ({ 0.0, 100.0 });
        field.setSize (75, 24);
        field.setEnabled (c.enabled);
        field.setText (c.text, false);

        if (c.validated)
            field.validate();

        const auto withoutEditor = paintComponent (field);
        ASSERT_FALSE (field.hasEditor());
        field.getEditor();
        runPostedMessages();
        EXPECT_LE (differingPixels (withoutEditor, paintComponent (field)), 6);
    }

    zarn::Role role ("Voice", "Vocals");
    zarn::SearchableRoleBox box (role);
    box.setSize (260, 24);
    EXPECT_TRUE (box.getText().isNotEmpty());
    const auto withoutEditor = paintComponent (box);
    ASSERT_FALSE (box.hasEditor());
    EXPECT_EQ (box.getEditor().getText(), box.getText());
    runPostedMessages();
    EXPECT_LE (differingPixels (withoutEditor, paintComponent (box)), 6);
}
