/*
 * Answers JUCE's font queries with fixed heights, so button text does not scale with the height
 * passed in.
 */
#include "zarn_EntryTheme.h"

EntryTheme::EntryTheme()
{
    setColour (juce::TextButton::buttonColourId, zarn::Palette::transparentWhite);
}

juce::Font EntryTheme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (16.0f);
}

juce::Font EntryTheme::getTextButtonFont (juce::TextButton&, int)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
}
