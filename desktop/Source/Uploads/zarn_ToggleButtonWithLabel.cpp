/*
 * Lays out a switch, a one-line title and a wrapping description from left to right. The title's
 * measured width decides where the description starts, and both getHeightForWidth and paint take
 * that position from getDescriptionLeft, so the measured and the drawn text wrap at the same
 * width.
 */
#include "zarn_ToggleButtonWithLabel.h"

#include "zarn_UploadSection.h"

ToggleButtonWithLabel::ToggleButtonWithLabel (const juce::String& titleText, const juce::String& descriptionText)
    : title (titleText), description (descriptionText)
{
    addAndMakeVisible (toggle);
}

juce::Font ToggleButtonWithLabel::getTitleFont()
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
}

juce::Font ToggleButtonWithLabel::getDescriptionFont()
{
    return zarn::Fonts::getMontserratRegular().withHeight (16.0f);
}

int ToggleButtonWithLabel::getTitleWidth() const
{
    // Rounded up so that a fraction of a pixel does not cut the last letter.
    return (int) std::ceil (getTitleFont().getStringWidthFloat (title));
}

int ToggleButtonWithLabel::getDescriptionLeft() const
{
    return toggleWidth + getTitleWidth() + textGap;
}

int ToggleButtonWithLabel::getHeightForWidth (int width) const
{
    const auto text = UploadSection::wrappedHeight (getDescriptionFont(), description, width - getDescriptionLeft());
    // A description 30 high gives 46 and so the minimum of 50; one 40 high gives 56.
    return juce::jmax (minimumHeight, text + 2 * verticalPadding);
}

juce::Rectangle<int> ToggleButtonWithLabel::getDescriptionArea() const
{
    // In a component narrower than the title the area shrinks to width 0 instead of going
    // negative.
    const auto left = juce::jmin (getWidth(), getDescriptionLeft());
    return { left, 0, getWidth() - left, getHeight() };
}

void ToggleButtonWithLabel::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.setColour (isEnabled() ? juce::Colours::black : zarn::Palette::midGrey);
    g.setFont (getTitleFont());
    g.drawText (title, toggleWidth, 0, juce::jmax (0, juce::jmin (getTitleWidth(), w - toggleWidth)), h, juce::Justification::centredLeft, false);
    UploadSection::drawWrapped (g, getDescriptionFont(), description, getDescriptionArea());
}

void ToggleButtonWithLabel::resized()
{
    toggle.setBounds (0, 0, juce::jmin (getWidth(), toggleWidth), getHeight());
}
