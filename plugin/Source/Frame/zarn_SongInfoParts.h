#pragma once

#include "Frame/zarn_ScreenBases.h"
#include "Frame/zarn_ScrollBarLAF.h"

/** What the song information pages share in building their labels and boxes. */
namespace SongInfoParts
{
/** A page title: the font given, centred. */
void addTitle (juce::Component& page, juce::Label& label, const juce::String& text, const juce::Font& font);

/** A question: the font given, left, no border. */
void addQuestion (juce::Component& page, juce::Label& label, const juce::String& text, const juce::Font& font);

/** A single-line box showing "Optional" while empty. */
void addOptionalBox (juce::Component& page, juce::TextEditor& box, TextBoxLAF& look, const juce::Font& font);

/** A box for long text (lyrics, notes): several lines, word wrap, return starts a new line,
    text from the top left, a black ground at 20 %, no outline, a purple scroll-bar thumb. */
void addLongTextBox (juce::Component& page, juce::TextEditor& box, TextBoxLAF& look, const juce::Font& font,
                     const juce::String& placeholder, juce::Colour placeholderColour);

/** A picture button tinted while the mouse is over it. */
void addTintedButton (juce::Component& page, juce::ImageButton& button, const juce::Image& picture);

/** A viewport over the content with a vertical bar only, when needed, 6 pixels thick, its
    thumb purple, added to the owner. */
void addRowViewport (juce::Component& owner, juce::Viewport& viewport, juce::Component& content, ScrollBarLAF& look);

/** Stacks the rows from the top at the viewport's width and sizes the content to hold them. */
template <typename Row>
void stackRows (const juce::Viewport& viewport, juce::Component& content, const juce::OwnedArray<Row>& rows)
{
    int y = 0;

    for (auto* row : rows)
    {
        row->setBounds (0, y, viewport.getWidth(), row->getHeight());
        y += row->getHeight();
    }

    content.setSize (viewport.getWidth(), y);
}

/** The pages' bounds of their three or four question-and-box pairs: the question above the
    box, 122 or 123 pixels apart. */
juce::Rectangle<int> questionBounds (int slot);
juce::Rectangle<int> boxBounds (int slot);
} // namespace SongInfoParts
