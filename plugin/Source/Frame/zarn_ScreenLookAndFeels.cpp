/*
 * Draws the pages' text boxes, tick boxes, drop-down lists and menus, and hands out the colours
 * they use. The drawing methods look most colours up with findColour, which asks the component
 * first and its look-and-feel second, so a colour set on a box wins over one set on the look.
 * ScreenColours::apply fills a look, while styleTextBox fills both the look and the box. Fonts,
 * line thickness and corner size are fields read at each call, so a new value shows at the next
 * repaint or layout.
 */
#include "zarn_ScreenLookAndFeels.h"

#include "zarn_Artwork.h"
#include "Widgets/zarn_PluginFonts.h"

TextBoxLAF::TextBoxLAF() : font (zarn::Fonts::sairaCondensedRegular()) {}

juce::Font TextBoxLAF::getTextButtonFont (juce::TextButton&, int)
{
    return font.withHeight (fontHeight);
}

// A ticked box is painted over the unticked one: the white outline has the same box and thickness
// as the purple one and covers it.
void TextBoxLAF::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h, bool ticked,
                              bool, bool, bool)
{
    const juce::Rectangle<float> box (x, y, w, h);
    g.setColour (ScreenColours::shade);
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (ScreenColours::purple);
    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    if (ticked)
    {
        g.setColour (juce::Colours::white);
        g.drawRoundedRectangle (box, 4.0f, 2.0f);
        g.setColour (component.findColour (juce::ToggleButton::tickColourId));
        const auto tick = getTickShape (0.75f);
        // The false lets the tick stretch to the area instead of keeping its proportions: a 24 by
        // 24 box gives it 16 by 14.
        g.fillPath (tick, tick.getTransformToScaleToFit (box.reduced (4.0f, 5.0f), false));
    }
}

void TextBoxLAF::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    auto colour = editor.findColour (juce::TextEditor::backgroundColourId);
    // The factor scales the colour's own alpha: shade, with alpha 51, is filled at about 46 when
    // enabled and about 26 when disabled.
    g.setColour (colour.withMultipliedAlpha (editor.isEnabled() ? 0.9f : 0.5f));
    // A stroke is centred on its path, so the shape is inset by half the line, 1 pixel for a
    // thickness of 2. Without that the outline's outer half would fall outside the component and
    // be clipped. The fill uses the same inset to match.
    g.fillRoundedRectangle (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (lineThickness * 0.5f),
                            cornerSize);
}

void TextBoxLAF::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // A read-only box can still take the focus, but keeps the normal outline because nothing can
    // be typed into it.
    const bool focused = editor.hasKeyboardFocus (true) && ! editor.isReadOnly();
    auto colour = editor.findColour (focused ? juce::TextEditor::focusedOutlineColourId : juce::TextEditor::outlineColourId);
    g.setColour (colour.withMultipliedAlpha (editor.isEnabled() ? 0.9f : 0.5f));
    g.drawRoundedRectangle (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (lineThickness * 0.5f),
                            cornerSize, lineThickness);
}

ComboBoxLAF::ComboBoxLAF() : font (zarn::Fonts::sairaCondensedRegular()), arrow (Artwork::chevron()) {}

juce::Rectangle<int> ComboBoxLAF::arrowBounds (int width, int height)
{
    // Up to 100 pixels wide the arrow is smaller and nearer the edge. A width of 100 puts it at x
    // 70 to 91, a width of 313 at 273 to 296. In a height of 58 it covers y 23 to 36.
    const bool narrow = width <= 100;
    return { width - (narrow ? 30 : 40), height / 2 - 6, narrow ? 21 : 23, 13 };
}

void ComboBoxLAF::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (lineThickness * 0.5f);
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (box.findColour (box.hasKeyboardFocus (true) ? juce::ComboBox::focusedOutlineColourId
                                                             : juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (area, cornerSize, lineThickness);
    g.drawImage (arrow, arrowBounds (width, height).toFloat());
}

juce::Font ComboBoxLAF::getComboBoxFont (juce::ComboBox&)
{
    return font.withHeight (fontHeight);
}

// The label starts at x 10 and ends 4 pixels before the arrow: in a box 313 wide the arrow starts
// at 273, so the label is 259 wide. In boxes narrower than 44 pixels the sum would be negative,
// hence the floor of 0.
void ComboBoxLAF::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The text ends before the arrow, so a long one is cut with an ellipsis clear of it.
    label.setBounds (10, 1, juce::jmax (0, arrowBounds (box.getWidth(), box.getHeight()).getX() - 14), box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

juce::Font ComboBoxLAF::getPopupMenuFont()
{
    return font.withHeight (fontHeight);
}

void ComboBoxLAF::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (lineThickness * 0.5f);
    g.setColour (juce::Colours::black);
    g.fillRect (area);
    g.setColour (ScreenColours::purple);
    g.drawRect (area, lineThickness);
}

// The focused outline, which drawComboBox also reads, is not set here and keeps the value the look
// already has.
void ScreenColours::apply (ComboBoxLAF& comboBoxes)
{
    comboBoxes.setColour (juce::ComboBox::backgroundColourId, shade);
    comboBoxes.setColour (juce::ComboBox::outlineColourId, purple);
    comboBoxes.setColour (juce::PopupMenu::highlightedBackgroundColourId, translucentPurple);
}

void ScreenColours::apply (TextBoxLAF& textBoxes)
{
    textBoxes.setColour (juce::TextEditor::backgroundColourId, shade);
    textBoxes.setColour (juce::TextEditor::outlineColourId, purple);
    textBoxes.setColour (juce::TextEditor::focusedOutlineColourId, grey);
}

// The box refers to the look without owning it, so the look must live as long as the box uses it.
// Setting the colours on the box as well keeps them when the look's colours are changed later.
void ScreenColours::styleTextBox (juce::TextEditor& box, TextBoxLAF& look, const juce::Font& font, const juce::String& placeholder)
{
    apply (look);
    box.setLookAndFeel (&look);
    box.setFont (font);
    box.setIndents (15, 0);
    box.setJustification (juce::Justification::centredLeft);
    box.setTextToShowWhenEmpty (placeholder, grey);
    box.setColour (juce::TextEditor::backgroundColourId, shade);
    box.setColour (juce::TextEditor::outlineColourId, purple);
    box.setColour (juce::TextEditor::focusedOutlineColourId, grey);
}
