#include "zarn_OptionsComponent.h"

#include "zarn_UploadSection.h"

OptionsComponent::OptionsComponent()
{
    addAndMakeVisible (makePrivate);
    addAndMakeVisible (lockEditing);
}

void OptionsComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    UploadSection::paintBox (g, *this);

    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.setColour (zarn::Palette::darkText);
    g.drawText (title, 50, 0, w - 50, juce::jmin (h, 50), juce::Justification::centredLeft, false);
    g.setColour (zarn::Palette::midGrey);
    g.drawText ("See terms for full details", 10, h - 15, w - 20, 5, juce::Justification::centredRight, false);
}

void OptionsComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 100);
    makePrivate.setBounds (50, 50, width, 50);
    lockEditing.setBounds (50, 110, width, 50);
}
