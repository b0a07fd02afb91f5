/*
 * Sets the label colours once, in the constructor, and returns fixed font heights whatever label,
 * button or button height is passed in.
 */
#include "zarn_UploadTheme.h"

UploadTheme::UploadTheme()
{
    setColour (juce::Label::outlineColourId, zarn::Palette::transparentWhite);
    setColour (juce::Label::textColourId, zarn::Palette::darkText);
}

juce::Font UploadTheme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (16.0f);
}

juce::Font UploadTheme::getTextButtonFont (juce::TextButton&, int)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
}
