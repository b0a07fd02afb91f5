/*
 * Draws an icon in a column on the left and one or two labels beside it. paint() and resized()
 * both use iconWidth, so the text starts where the icon's column ends.
 */
#include "zarn_ParticipantBadgeComponent.h"

namespace
{
constexpr int iconWidth = 35;
} // namespace

ParticipantBadgeComponent::ParticipantBadgeComponent (const juce::String& iconSvg, const juce::String& mainText,
                                                      const juce::String& secondText)
    : icon (zarn::getSharedDrawableFromSvg (iconSvg)),
      mainLabel (std::make_unique<zarn::Label> (mainText, false))
{
    addAndMakeVisible (*mainLabel);

    if (secondText.isNotEmpty())
    {
        secondLabel = std::make_unique<zarn::Label> (secondText, false);
        addAndMakeVisible (*secondLabel);
    }
}

ParticipantBadgeComponent::~ParticipantBadgeComponent() = default;

void ParticipantBadgeComponent::paint (juce::Graphics& g)
{
    if (icon != nullptr)
    {
        const auto area = juce::Rectangle<int> (0, 0, juce::jmin (getWidth(), iconWidth), getHeight()).reduced (3);
        icon->drawWithin (g, area.toFloat(), juce::RectanglePlacement::centred, 1.0f);
    }
}

void ParticipantBadgeComponent::resized()
{
    auto area = getLocalBounds();
    area.removeFromLeft (juce::jmin (getWidth(), iconWidth));

    if (secondLabel != nullptr)
    {
        // At a height of 35 the main label gets 35 / 2 = 17 pixels and the second one the
        // remaining 18.
        mainLabel->setBounds (area.removeFromTop (area.getHeight() / 2));
        secondLabel->setBounds (area);
    }
    else
    {
        // A single label sits around the middle: at a height of 35 it runs from 17 - 12 = 5 to 30.
        mainLabel->setBounds (area.getX(), getHeight() / 2 - 12, area.getWidth(), 25);
    }
}
