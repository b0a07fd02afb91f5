#include "zarn_ToggleSelectionComponent.h"

#include "zarn_CodeSectionLook.h"

namespace
{
using CodeSectionLook::sideMargin;
using CodeSectionLook::titleHeight;
constexpr int toggleHeight = 20;
constexpr int toggleGap = 15;
} // namespace

void ToggleSelectionComponent::CustomLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                                                    bool highlighted, bool down)
{
    const auto tickSize = juce::jmin ((float) button.getHeight() * 0.75f, 15.0f) * 1.1f;
    drawTickBox (g, button, 0.0f, ((float) button.getHeight() - tickSize) * 0.5f, tickSize, tickSize,
                 button.getToggleState(), button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId)
                     .withMultipliedAlpha (button.isEnabled() && button.isShowing() ? 1.0f : 0.5f));
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (18.0f));

    const auto textX = juce::roundToInt (tickSize) + 10;
    g.drawFittedText (button.getButtonText(), textX, 0, juce::jmax (0, button.getWidth() - textX - 2), button.getHeight(),
                      juce::Justification::centredLeft, 10);
}

ToggleSelectionComponent::ToggleSelectionComponent (const juce::String& sectionTitle, const juce::String& first,
                                                    const juce::String& second, const juce::String& third, bool radio)
    : title (sectionTitle)
{
    const juce::String texts[] = { first, second, third };

    for (size_t i = 0; i < toggles.size(); ++i)
    {
        auto& toggle = toggles[i];
        toggle = std::make_unique<juce::ToggleButton> (texts[i]);
        toggle->setLookAndFeel (&lookAndFeel);
        toggle->setColour (juce::ToggleButton::textColourId, CodeSectionLook::textColour);
        toggle->setClickingTogglesState (true);

        if (radio)
            toggle->setRadioGroupId (radioGroup);

        toggle->addListener (this);
        addChildComponent (*toggle);
        toggle->setVisible (i < 2 || texts[i].isNotEmpty());
    }
}

ToggleSelectionComponent::~ToggleSelectionComponent()
{
    for (auto& toggle : toggles)
    {
        toggle->removeListener (this);
        toggle->setLookAndFeel (nullptr);
    }
}

int ToggleSelectionComponent::getSelection() const
{
    int bits = 0;

    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]->getToggleState())
            bits |= 2 << i;

    if (bits == (2 | 4 | 8))
        bits |= 16;

    return bits;
}

void ToggleSelectionComponent::reset()
{
    toggles[0]->setToggleState (false, juce::dontSendNotification);
    toggles[1]->setToggleState (false, juce::dontSendNotification);

    // A change of the third is told as a click, as when the user unticks it.
    toggles[2]->setToggleState (false, juce::sendNotificationSync);
}

void ToggleSelectionComponent::paint (juce::Graphics& g)
{
    CodeSectionLook::paintSection (g, *this, title, 16.0f);
}

void ToggleSelectionComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    auto y = titleHeight;

    for (auto& toggle : toggles)
    {
        const auto height = juce::jlimit (0, toggleHeight, getHeight() - y);
        toggle->setBounds (sideMargin, y, width, height);
        y += toggleHeight + toggleGap;
    }
}
