#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The look of the generation page's sections: white, outlined in grey, with a bold title. */
namespace CodeSectionLook
{
inline constexpr int sideMargin = 50;
inline constexpr int titleHeight = 50;
inline const juce::Colour textColour { zarn::Palette::darkText };
inline const juce::Colour outlineColour { zarn::Palette::midGrey };

/** Fills and outlines the section and draws its title, left-aligned in the top band. */
inline void paintSection (juce::Graphics& g, const juce::Component& section, const juce::String& title, float titleFontHeight)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (section.getLocalBounds(), 1);
    g.setColour (textColour);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (titleFontHeight));
    g.drawText (title, sideMargin, 0, juce::jmax (0, section.getWidth() - 2 * sideMargin), titleHeight,
                juce::Justification::centredLeft, true);
}
} // namespace CodeSectionLook
