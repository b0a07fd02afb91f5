/*
 * Exercises labels that turn into editors on demand: number, social security number and address
 * cells, plus the hover look and the colours handed to editors. A typical test puts the cell on
 * screen, opens its editor, types through the input filter, closes the editor and compares the
 * shown text with the stored value. The shown text can differ from the value, as with the masked
 * number, or be put together from several values, as with the address. Some of these updates come
 * by message, so the tests run or await messages before checking them.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
TEST_F (LightThemeTest, SsnCellShowsBulletsAndOnlyTheLastFourDigits)
{
    // Goes through CharPointer_UTF8 because juce::String's constructor for plain char pointers
    // accepts ASCII only.
    const juce::String bullets (juce::CharPointer_UTF8 ("\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2-\xe2\x80\xa2\xe2\x80\xa2-"));
    EditableSSNLabel cell ("123456789");
    cell.setSize (120, 24);
    showOnScreen (cell);
    EXPECT_EQ (cell.getText(), bullets + "6789");
    EXPECT_EQ (cell.getLastFour(), "6789");

    cell.showEditor();
    auto* editor = cell.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // The editor works on the full number, not on the masked text of the cell; its password
    // character keeps the digits hidden on screen.
    EXPECT_EQ (editor->getText(), "123456789");
    EXPECT_EQ (editor->getPasswordCharacter(), (juce::juce_wchar) 0x2022);

    editor->setText ({}, false);
    // Typed text passes the filter, which drops the letter and leaves nine digits.
    editor->insertTextAtCaret ("98765x4321");
    EXPECT_EQ (editor->getText(), "987654321");

    // False keeps the edit. The mask is checked both before and after messages run, because the
    // change of the value must not put the full number into the cell at either moment.
    cell.hideEditor (false);
    EXPECT_EQ (cell.value.toString(), "987654321");
    EXPECT_EQ (cell.getText(), bullets + "4321");
    runPostedMessages();
    EXPECT_EQ (cell.getText(), bullets + "4321");
    EXPECT_FALSE (cell.getText().contains ("98765"));

    // With fewer than four digits the mask is followed by what there is, while an empty number
    // shows no mask at all.
    EditableSSNLabel shortNumber ("12");
    EXPECT_EQ (shortNumber.getText(), bullets + "12");
    EXPECT_EQ (EditableSSNLabel ("").getText(), "");
}

TEST_F (LightThemeTest, NumericCellLimitsItsDigits)
{
    NumericEditableLabel cell ("Count", 4);
    cell.setSize (80, 24);
    showOnScreen (cell);
    cell.showEditor();
    auto* editor = cell.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // Four digits fill the limit, so the "3" that follows is refused. The leading zeros survive
    // because the content is treated as text, not converted to a number.
    editor->insertTextAtCaret ("0012");
    editor->insertTextAtCaret ("3");
    EXPECT_EQ (editor->getText(), "0012");
    cell.hideEditor (false);
    EXPECT_EQ (cell.getText(), "0012");
}

TEST_F (LightThemeTest, AddressCellJoinsItsParts)
{
    // An empty part after the first is left out along with its separator, so a missing state gives
    // no double comma. An empty street keeps its comma, as in ", Springfield", unless all the
    // parts are empty.
    const std::vector<std::tuple<juce::StringArray, juce::String>> cases {
        { { "1 Main St", "Springfield", "IL", "62701" }, "1 Main St, Springfield, IL, 62701" },
        { { "1 Main St", "Springfield", "", "62701" }, "1 Main St, Springfield, 62701" },
        { { "", "Springfield", "", "" }, ", Springfield" },
        { { "", "", "", "" }, "" },
    };

    for (const auto& [parts, joined] : cases)
    {
        SCOPED_TRACE (joined);
        EditableAddressLabel cell (parts[0], parts[1], parts[2], parts[3]);
        EXPECT_EQ (cell.getJoinedText(), joined);
        // The joined text is ready at once, but the label itself takes it over by message.
        EXPECT_TRUE (pumpMessagesUntil ([&] { return cell.getText() == joined; }));
    }
}

TEST_F (LightThemeTest, AddressEditorEditsThePartsAndKeepsTheEdits)
{
    juce::Component window;
    window.setSize (400, 100);
    EditableAddressLabel cell ("1 Main St", "Springfield", "IL", "62701");
    window.addAndMakeVisible (cell);
    cell.setBounds (0, 0, 300, 60);
    showOnScreen (window);

    cell.showEditor();
    // The cell's current editor is a text editor that holds one smaller editor for each part of
    // the address.
    auto* editor = dynamic_cast<EditableAddressLabel::AddressEditor*> (cell.getCurrentTextEditor());
    ASSERT_NE (editor, nullptr);

    // The 60 pixels of height are split into two rows of 30: the street fills the upper one, and
    // the lower one ends with the post code at the right edge.
    EXPECT_EQ (editor->addressPart.getBounds(), juce::Rectangle<int> (0, 0, 300, 30));
    EXPECT_EQ (editor->cityPart.getBounds().getY(), 30);
    EXPECT_EQ (editor->postCodePart.getRight(), 300);
    EXPECT_EQ (editor->cityPart.getTextToShowWhenEmpty(), "City");
    EXPECT_EQ (editor->postCodePart.getText(), "62701");

    editor->statePart.setText ("", false);
    editor->statePart.insertTextAtCaret ("MO");
    // A part writes to the cell's value as it is typed in, with neither messages run nor the
    // editor closed.
    EXPECT_EQ (cell.state.toString(), "MO");

    const juce::KeyPress tab (juce::KeyPress::tabKey);
    // Tab on the last part is consumed by the editor. Shift and Tab is reported as unused, so the
    // usual backward move of the focus can take place.
    EXPECT_TRUE (editor->keyPressed (tab, &editor->postCodePart));
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0),
                                      &editor->postCodePart));

    // Escape ends editing, but the parts wrote their values as they went.
    EXPECT_TRUE (editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey), &editor->statePart));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return cell.getCurrentTextEditor() == nullptr; }));
    EXPECT_TRUE (pumpMessagesUntil ([&] { return cell.getText() == "1 Main St, Springfield, MO, 62701"; }));
}

// At every width from 150 px the parts lie side by side or in rows inside the editor, none over another,
// each high enough for its font and wide enough for its hint; state and post code show their
// texts whole too. Where city, state and post code cannot share a row, city takes one of its own.
TEST_F (LightThemeTest, AddressEditorPartsShowTheirHintsWholeAtEveryWidth)
{
    for (const auto width : { 150, 170, 230, 300, 420, 700 })
    {
        SCOPED_TRACE (width);
        juce::Component window;
        window.setSize (800, 200);
        EditableAddressLabel cell ("Flat 4, 27 Wellington Road", "San Francisco", "CA", "94107");
        window.addAndMakeVisible (cell);
        // The height depends on the width, since narrow cells need a third row. The cell gets this
        // height before the editor opens, so that the parts have room for their rows.
        const auto height = EditableAddressLabel::AddressEditor::getHeightFor (width);
        cell.setBounds (0, 0, width, height);
        showOnScreen (window);
        cell.showEditor();
        auto* editor = dynamic_cast<EditableAddressLabel::AddressEditor*> (cell.getCurrentTextEditor());
        ASSERT_NE (editor, nullptr);
        // State and post code stand to the right of the city when they share its row, so a city
        // that reaches the full width has a row to itself and there are three rows instead of two.
        EXPECT_EQ (height, EditableAddressLabel::AddressEditor::partHeight * (editor->cityPart.getRight() == width ? 3 : 2));

        // The flag marks parts whose whole text has to fit. A street or city may be longer than
        // its box, so for those only the hint is measured.
        const std::array<std::pair<juce::TextEditor*, bool>, 4> parts { { { &editor->addressPart, false },
                                                                          { &editor->cityPart, false },
                                                                          { &editor->statePart, true },
                                                                          { &editor->postCodePart, true } } };

        for (size_t i = 0; i < parts.size(); ++i)
        {
            auto& part = *parts[i].first;
            SCOPED_TRACE (part.getTextToShowWhenEmpty());
            const auto font = part.getFont();
            // The width left for text after the left indent, both side borders and 2 more pixels.
            const auto room = part.getWidth() - part.getLeftIndent() - part.getBorder().getLeftAndRight() - 2;

            EXPECT_TRUE (editor->getLocalBounds().contains (part.getBounds())) << part.getBounds().toString();
            EXPECT_GE ((float) (part.getHeight() - part.getTopIndent() - part.getBorder().getTopAndBottom()), font.getHeight());
            EXPECT_GE ((float) room, font.getStringWidthFloat (part.getTextToShowWhenEmpty()));

            if (parts[i].second)
            {
                EXPECT_GE ((float) room, font.getStringWidthFloat (part.getText()));
            }

            // Starting after i compares each pair once and never a part with itself.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE (part.getBounds().intersects (parts[j].first->getBounds())) << parts[j].first->getTextToShowWhenEmpty();
        }

        cell.hideEditor (true);
    }
}

TEST_F (LightThemeTest, HoverShowsThePencilAndTheLightGreyLook)
{
    EditableLabel cell ("Name");
    cell.setSize (100, 24);
    // The icon keeps 2 pixels from the edges: 24 less 4 gives a size of 20, and 100 less 20 and 2
    // gives x 78.
    EXPECT_EQ (cell.getEditIcon().getBounds(), juce::Rectangle<int> (78, 2, 20, 20));
    EXPECT_FALSE (cell.getEditIcon().isVisible());

    // Kept so that the end of the test can prove that leaving the cell brings back the very colour
    // it had before.
    const auto normalBackground = cell.findColour (juce::Label::backgroundColourId);
    cell.setHovered (true);
    EXPECT_TRUE (cell.getEditIcon().isVisible());
    EXPECT_EQ (cell.findColour (juce::Label::outlineColourId), juce::Colour (0xffc2c2c2));
    EXPECT_EQ (cell.findColour (juce::Label::backgroundColourId), juce::Colour (0xffe9e9e9));

    const auto image = paintComponent (cell);
    // The pixel lies left of the icon, which starts at x 78, and shows that the hover colour is
    // really painted and not merely set.
    EXPECT_TRUE (coloursClose (image.getPixelAt (10, 12), juce::Colour (0xffe9e9e9)));

    cell.setHovered (false);
    EXPECT_FALSE (cell.getEditIcon().isVisible());
    EXPECT_EQ (cell.findColour (juce::Label::backgroundColourId), normalBackground);
}

// Our labels hold none of the editor colours juce::Label puts on every label, yet their editors
// are coloured exactly as a juce::Label's: by default, and with colours the owner set.
TEST_F (LightThemeTest, LabelsEditorsTakeTheColoursThatAreNotKeptOnTheLabel)
{
    const int editorColours[] = { juce::TextEditor::textColourId, juce::TextEditor::backgroundColourId,
                                  juce::TextEditor::outlineColourId, juce::TextEditor::focusedOutlineColourId };

    struct Kind
    {
        const char* name;
        std::function<std::unique_ptr<juce::Label>()> make;
    };

    // Each entry makes a new label, so colours set for one setting cannot carry over to the next.
    // A caption has to be made editable first, or it would have no editor to compare.
    const Kind kinds[] = {
        { "caption", [] {
             auto label = std::make_unique<Label> ("Caption", false);
             label->setEditable (true);
             return std::unique_ptr<juce::Label> (std::move (label));
         } },
        { "editable", [] { return std::unique_ptr<juce::Label> (std::make_unique<EditableLabel> ("Name")); } },
        { "centred", [] { return std::unique_ptr<juce::Label> (std::make_unique<CentredEditableLabel> ("Name")); } },
        { "numeric", [] { return std::unique_ptr<juce::Label> (std::make_unique<NumericEditableLabel> ("Count", 4)); } },
        { "ssn", [] { return std::unique_ptr<juce::Label> (std::make_unique<EditableSSNLabel> ("123456789")); } },
    };

    struct Setting
    {
        const char* name;
        std::function<void (juce::Label&)> apply;
    };

    // The first setting changes nothing and so tests the defaults. The second sets editor colours
    // on the label itself, and the third uses juce::Label's own colours for the time of editing,
    // which it hands to its editor.
    const Setting settings[] = {
        { "as made", [] (juce::Label&) {} },
        { "own editor colours", [] (juce::Label& l) {
             l.setColour (juce::TextEditor::textColourId, juce::Colours::red);
             l.setColour (juce::TextEditor::outlineColourId, juce::Colours::green);
         } },
        { "colours when editing", [] (juce::Label& l) {
             l.setColour (juce::Label::textWhenEditingColourId, juce::Colours::blue);
             l.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::yellow);
             l.setColour (juce::Label::outlineWhenEditingColourId, juce::Colours::orange);
         } },
    };

    // Gives both labels the same size and steps, so a difference in colour can only come from the
    // label.
    const auto editorOf = [] (juce::Label& label) {
        label.setSize (120, 24);
        showOnScreen (label);
        label.showEditor();
        return label.getCurrentTextEditor();
    };

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.name);
        auto made = kind.make();

        // A colour that is not specified on the label is looked up elsewhere, such as in the look
        // and feel. This is checked on a label without any setting, since the second setting
        // stores two of these colours on purpose.
        for (auto id : editorColours)
            EXPECT_FALSE (made->isColourSpecified (id)) << juce::String::toHexString (id);

        for (const auto& setting : settings)
        {
            SCOPED_TRACE (setting.name);
            auto label = kind.make();
            // A plain juce::Label with the same setting supplies the expected colours, so the test
            // names no values that would change with the theme.
            juce::Label reference ("Reference", "text");
            reference.setEditable (true);
            setting.apply (*label);
            setting.apply (reference);

            auto* editor = editorOf (*label);
            auto* expected = editorOf (reference);
            ASSERT_NE (editor, nullptr);
            ASSERT_NE (expected, nullptr);

            for (auto id : editorColours)
                EXPECT_EQ (editor->findColour (id).toString(), expected->findColour (id).toString()) << juce::String::toHexString (id);
        }
    }
}
} // namespace zarn::test
