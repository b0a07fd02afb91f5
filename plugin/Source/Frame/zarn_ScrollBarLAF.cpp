/*
 * Paints a scroll bar as nothing but its rounded thumb, lightened under the mouse.
 */
#include "zarn_ScrollBarLAF.h"

juce::Colour ScrollBarLAF::hoverColour (juce::Colour thumb)
{
    // Keeps four fifths of the distance to 255: 133 becomes 157, 0 becomes 51 and 255 stays, so
    // the result fits a byte.
    const auto lighter = [] (juce::uint8 c) { return (juce::uint8) juce::roundToInt (255.0f - 0.8f * (255.0f - (float) c)); };
    return juce::Colour (lighter (thumb.getRed()), lighter (thumb.getGreen()), lighter (thumb.getBlue()), thumb.getAlpha());
}

void ScrollBarLAF::drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height,
                                  bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver, bool)
{
    // The pixel taken off each side makes a bar 6 pixels thick show a thumb 4 pixels thick.
    const auto thumb = (isScrollbarVertical ? juce::Rectangle<int> (x, thumbStartPosition, width, thumbSize)
                                            : juce::Rectangle<int> (thumbStartPosition, y, thumbSize, height))
                           .reduced (1);
    const auto colour = bar.findColour (juce::ScrollBar::thumbColourId);
    g.setColour (isMouseOver ? hoverColour (colour) : colour);
    g.fillRoundedRectangle (thumb.toFloat(), 4.0f);
}
