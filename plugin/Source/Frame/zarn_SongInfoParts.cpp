/*
 * Sets up the labels, boxes, buttons and viewports that a page passes in, adds them to that page
 * and supplies the fixed bounds of its question rows. Nothing is created or owned here, so the
 * page must keep the controls and the looks alive while they are in use.
 */
#include "zarn_SongInfoParts.h"

void SongInfoParts::addTitle (juce::Component& page, juce::Label& label, const juce::String& text, const juce::Font& font)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setJustificationType (juce::Justification::centred);
    page.addAndMakeVisible (label);
}

void SongInfoParts::addQuestion (juce::Component& page, juce::Label& label, const juce::String& text, const juce::Font& font)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setJustificationType (juce::Justification::left);
    // Without a border the question's text starts at the same x as the box beneath it.
    label.setBorderSize ({});
    page.addAndMakeVisible (label);
}

void SongInfoParts::addOptionalBox (juce::Component& page, juce::TextEditor& box, TextBoxLAF& look, const juce::Font& font)
{
    box.setMultiLine (false);
    ScreenColours::styleTextBox (box, look, font, "Optional");
    page.addAndMakeVisible (box);
}

void SongInfoParts::addLongTextBox (juce::Component& page, juce::TextEditor& box, TextBoxLAF& look, const juce::Font& font,
                                    const juce::String& placeholder, juce::Colour placeholderColour)
{
    look.setColour (juce::TextEditor::backgroundColourId, ScreenColours::shade);
    // The outline is still drawn, but with alpha 0, focused or not. These colours sit on the look
    // alone: passing the same look to styleTextBox afterwards would bring the outline back.
    look.setColour (juce::TextEditor::outlineColourId, ScreenColours::purple.withAlpha ((juce::uint8) 0));
    look.setColour (juce::TextEditor::focusedOutlineColourId, ScreenColours::grey.withAlpha ((juce::uint8) 0));
    look.setColour (juce::ScrollBar::thumbColourId, ScreenColours::purple);
    box.setLookAndFeel (&look);
    box.setMultiLine (true, true);
    box.setReturnKeyStartsNewLine (true);
    box.setJustification (juce::Justification::topLeft);
    box.setFont (font);
    box.setTextToShowWhenEmpty (placeholder, placeholderColour);
    page.addAndMakeVisible (box);
}

void SongInfoParts::addTintedButton (juce::Component& page, juce::ImageButton& button, const juce::Image& picture)
{
    // Both states share one picture, so only the overlay shows the hover.
    ScreenParts::setPictures (button, picture, picture, ScreenColours::hoverOverlay);
    page.addAndMakeVisible (button);
}

void SongInfoParts::addRowViewport (juce::Component& owner, juce::Viewport& viewport, juce::Component& content, ScrollBarLAF& look)
{
    look.setColour (juce::ScrollBar::thumbColourId, ScreenColours::purple);
    viewport.setLookAndFeel (&look);
    viewport.setScrollBarsShown (true, false, false, false);
    viewport.setScrollBarThickness (6);
    // The false leaves the content with its owner: the viewport does not delete it.
    viewport.setViewedComponent (&content, false);
    owner.addAndMakeVisible (viewport);
}

namespace
{
constexpr int slotTops[] = { 138, 260, 383, 506 };
}

// The slot is an index into slotTops, from 0 to 3.
juce::Rectangle<int> SongInfoParts::questionBounds (int slot)
{
    return { 68, slotTops[slot], 165, 32 };
}

// Slot 1 has its question at y 260 to 292 and its box at 294 to 352, which leaves 31 pixels before
// the question of slot 2 at 383.
juce::Rectangle<int> SongInfoParts::boxBounds (int slot)
{
    return { 68, slotTops[slot] + 34, 313, 58 };
}
