#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The scroll bars of the plug-in's lists: a rounded thumb in the bar's thumb colour (lighter
    while the mouse is over the bar), no track and no arrow buttons. It sets no colour itself:
    each owner gives its instance the thumb colour.
*/
class ScrollBarLAF : public juce::LookAndFeel_V4
{
public:
    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height, bool isScrollbarVertical,
                        int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    bool areScrollbarButtonsVisible() override { return false; }

    /** The thumb's colour while the mouse is over the bar: each of red, green and blue moved a
        fifth of the way to white. */
    static juce::Colour hoverColour (juce::Colour thumb);
};
