#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** Draws a table cell's text in the cell style's font, in the colour given, inset as the
    program's tables inset it. */
inline void drawCodeCellText (juce::Graphics& g, const zarn::TableComponent::Style* style, juce::Colour colour,
                              const juce::String& text, int width, int height)
{
    constexpr int inset = 5;

    if (style != nullptr)
        g.setFont (style->font);

    g.setColour (colour);
    zarn::ReadingOrder::drawText (g, text, { inset, inset, juce::jmax (0, width - 2 * inset), juce::jmax (0, height - 2 * inset) },
                                  juce::Justification::centredLeft, true);
}
