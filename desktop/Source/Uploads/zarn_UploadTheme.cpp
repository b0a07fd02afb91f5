#include "zarn_UploadTheme.h"

UploadTheme::UploadTheme()
{
    setColour (juce::Label::outlineColourId, juce::Colour (0x00ffffff));
    setColour (juce::Label::textColourId, juce::Colour (0xff333434));
}

juce::Font UploadTheme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (16.0f);
}

juce::Font UploadTheme::getTextButtonFont (juce::TextButton&, int)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
}
