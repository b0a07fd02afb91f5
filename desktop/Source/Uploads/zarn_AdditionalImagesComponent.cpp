/*
 * Draws a plus sign and the stored count, centred on a grey box; setCount repaints at once, and a
 * count of 0 shows as "+0".
 */
#include "zarn_AdditionalImagesComponent.h"

#include <zarn_widgets/zarn_widgets.h>

void AdditionalImagesComponent::setCount (int numberNotShown)
{
    count = numberNotShown;
    repaint();
}

void AdditionalImagesComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::midGrey);
    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (24.0f));
    g.drawText ("+" + juce::String (count), getLocalBounds(), juce::Justification::centred, false);
}
