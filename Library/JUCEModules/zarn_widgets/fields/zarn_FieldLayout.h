#pragma once

namespace zarn
{
/** The gap between the boxes of layOutThreeBoxes. */
constexpr int threeBoxesGap = 15;

/** Lays out three boxes from the left, each (width - 30) / 3 wide with 15-pixel gaps. */
void layOutThreeBoxes (juce::Rectangle<int> area, juce::Component& first, juce::Component& second, juce::Component& third);

/**
    The width the box needs to show a text of the given width whole, beside its arrow, as its look
    and feel places the text. Measured against the box's current layout, or, while the box is too
    narrow to have a text area, against a wide box of the same look and height.
*/
int comboBoxWidthForText (juce::ComboBox& box, float textWidth);

/** comboBoxWidthForText for the widest of the box's item texts (those it adds later too) and its text when nothing is
    selected, in the box's font; a reset item, which only the menu shows, does not count. */
int comboBoxWidthToShowItsTexts (juce::ComboBox& box);
} // namespace zarn
