#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
TEST_F (LightThemeTest, SsnCellShowsBulletsAndOnlyTheLastFourDigits)
{
    const juce::String bullets (juce::CharPointer_UTF8 ("\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2-\xe2\x80\xa2\xe2\x80\xa2-"));
    EditableSSNLabel cell ("123456789");
    cell.setSize (120, 24);
    EXPECT_EQ (cell.getText(), bullets + "6789");
    EXPECT_EQ (cell.getLastFour(), "6789");

    cell.showEditor();
    auto* editor = cell.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getText(), "123456789");
    EXPECT_EQ (editor->getPasswordCharacter(), (juce::juce_wchar) 0x2022);

    editor->setText ({}, false);
    editor->insertTextAtCaret ("98765x4321");
    EXPECT_EQ (editor->getText(), "987654321");

    cell.hideEditor (false);
    EXPECT_EQ (cell.value.toString(), "987654321");
    EXPECT_EQ (cell.getText(), bullets + "4321");
    runPostedMessages();
    EXPECT_EQ (cell.getText(), bullets + "4321");
    EXPECT_FALSE (cell.getText().contains ("98765"));

    EditableSSNLabel shortNumber ("12");
    EXPECT_EQ (shortNumber.getText(), bullets + "12");
    EXPECT_EQ (EditableSSNLabel ("").getText(), "");
}

TEST_F (LightThemeTest, NumericCellLimitsItsDigits)
{
    NumericEditableLabel cell ("Count", 4);
    cell.setSize (80, 24);
    cell.showEditor();
    auto* editor = cell.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->insertTextAtCaret ("0012");
    editor->insertTextAtCaret ("3");
    EXPECT_EQ (editor->getText(), "0012");
    cell.hideEditor (false);
    EXPECT_EQ (cell.getText(), "0012");
}

TEST_F (LightThemeTest, AddressCellJoinsItsParts)
{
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

    cell.showEditor();
    auto* editor = dynamic_cast<EditableAddressLabel::AddressEditor*> (cell.getCurrentTextEditor());
    ASSERT_NE (editor, nullptr);

    EXPECT_EQ (editor->addressPart.getBounds(), juce::Rectangle<int> (0, 0, 300, 30));
    EXPECT_EQ (editor->cityPart.getBounds(), juce::Rectangle<int> (0, 30, 150, 30));
    EXPECT_EQ (editor->statePart.getBounds(), juce::Rectangle<int> (150, 30, 50, 30));
    EXPECT_EQ (editor->postCodePart.getBounds(), juce::Rectangle<int> (200, 30, 100, 30));
    EXPECT_EQ (editor->cityPart.getTextToShowWhenEmpty(), "City");
    EXPECT_EQ (editor->postCodePart.getText(), "62701");

    editor->statePart.setText ("", false);
    editor->statePart.insertTextAtCaret ("MO");
    EXPECT_EQ (cell.state.toString(), "MO");

    const juce::KeyPress tab (juce::KeyPress::tabKey);
    EXPECT_TRUE (editor->keyPressed (tab, &editor->postCodePart));
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0),
                                      &editor->postCodePart));

    // Escape ends editing, but the parts wrote their values as they went.
    EXPECT_TRUE (editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey), &editor->statePart));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return cell.getCurrentTextEditor() == nullptr; }));
    EXPECT_TRUE (pumpMessagesUntil ([&] { return cell.getText() == "1 Main St, Springfield, MO, 62701"; }));
}

TEST_F (LightThemeTest, HoverShowsThePencilAndTheLightGreyLook)
{
    EditableLabel cell ("Name");
    cell.setSize (100, 24);
    EXPECT_EQ (cell.getEditIcon().getBounds(), juce::Rectangle<int> (78, 2, 20, 20));
    EXPECT_FALSE (cell.getEditIcon().isVisible());

    const auto normalBackground = cell.findColour (juce::Label::backgroundColourId);
    cell.setHovered (true);
    EXPECT_TRUE (cell.getEditIcon().isVisible());
    EXPECT_EQ (cell.findColour (juce::Label::outlineColourId), juce::Colour (0xffc2c2c2));
    EXPECT_EQ (cell.findColour (juce::Label::backgroundColourId), juce::Colour (0xffe9e9e9));

    const auto image = paintComponent (cell);
    EXPECT_TRUE (coloursClose (image.getPixelAt (10, 12), juce::Colour (0xffe9e9e9)));

    cell.setHovered (false);
    EXPECT_FALSE (cell.getEditIcon().isVisible());
    EXPECT_EQ (cell.findColour (juce::Label::backgroundColourId), normalBackground);
}
} // namespace zarn::test
