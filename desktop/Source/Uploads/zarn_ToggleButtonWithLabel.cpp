#include "zarn_ToggleButtonWithLabel.h"

ToggleButtonWithLabel::ToggleButtonWithLabel (const juce::String& titleText, const juce::String& descriptionText)
    : title (titleText), description (descriptionText)
{
    addAndMakeVisible (toggle);
}

void ToggleButtonWithLabel::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.setColour (isEnabled() ? juce::Colours::black : zarn::Palette::midGrey);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (18.0f));
    g.drawFittedText (title, toggleWidth, 0, juce::jmin (titleWidth, w - toggleWidth), h, juce::Justification::centredLeft, 1);
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
    g.drawFittedText (description, toggleWidth + titleWidth, 0, w - toggleWidth - titleWidth, h,
                      juce::Justification::centredLeft, 1);
}

void ToggleButtonWithLabel::resized()
{
    toggle.setBounds (0, 0, juce::jmin (getWidth(), toggleWidth), getHeight());
}
