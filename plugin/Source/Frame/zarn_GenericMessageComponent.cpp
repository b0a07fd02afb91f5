/*
 * Implements two overlay parts that share a way of setting up labels. The message overlay starts
 * hidden, follows its parent's size and is answered with OK; callers set its label texts before
 * showing it. The scan invitation is passive, two captions and a cached card picture, and lets its
 * parent decide its bounds.
 */
#include "zarn_GenericMessageComponent.h"

#include "zarn_Artwork.h"
#include "zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

GenericMessageComponent::GenericMessageComponent()
    : titleFont (zarn::Fonts::sairaCondensedSemiBold().withHeight (32.0f)),
      messageFont (zarn::Fonts::sairaCondensedRegular().withHeight (24.0f))
{
    const auto ok = Artwork::lettering ("OK", 40, 64);
    ScreenParts::setPictures (okButton, ok, ok, ScreenColours::hoverOverlay);
    addAndMakeVisible (okButton);
    // OK just hides the overlay; the texts stay in the labels until a caller replaces them.
    okButton.onClick = [this] { setVisible (false); };

    for (auto [label, font, colour] : { std::tuple { &title, &titleFont, juce::Colours::white },
                                        std::tuple { &message, &messageFont, ScreenColours::grey } })
    {
        // The label keeps its own copy of the font, so changing titleFont or messageFont later has
        // no effect until setFont is called again.
        label->setFont (*font);
        label->setJustificationType (juce::Justification::centredTop);
        label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentWhite);
        label->setColour (juce::Label::textColourId, colour);
        addAndMakeVisible (*label);
    }

    setVisible (false);
    setAlwaysOnTop (true);
}

void GenericMessageComponent::paint (juce::Graphics& g)
{
    // Reads a source area twice the component's size, so the picture is halved and not stretched.
    g.drawImage (Artwork::background (false), 0, 0, getWidth(), getHeight(), 0, 0, getWidth() * 2, getHeight() * 2);
}

void GenericMessageComponent::resized()
{
    title.setBounds (20, 23, getWidth() - 40, 50);
    message.setBounds (20, 80, getWidth() - 40, 500);
    okButton.setBounds (218, 647, 20, 32);
}

void GenericMessageComponent::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}

SwipeComponent::SwipeComponent() : card (Artwork::memberCard())
{
    for (auto [label, font, colour] : { std::tuple { &orLabel, zarn::Fonts::sairaCondensedSemiBold(), juce::Colours::white },
                                        std::tuple { &scanLabel, zarn::Fonts::sairaCondensedSemiBold(), ScreenColours::grey } })
    {
        label->setFont (font.withHeight (26.0f));
        label->setColour (juce::Label::textColourId, colour);
        label->setJustificationType (juce::Justification::centred);
        // Drops the label's default border, leaving the full width for the text.
        label->setBorderSize ({});
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }

    orLabel.setText ("OR", juce::dontSendNotification);
    scanLabel.setText ("SCAN YOUR MEMBER CARD NOW", juce::dontSendNotification);
}

void SwipeComponent::paint (juce::Graphics& g)
{
    // Draws the 140 x 150 card at half size. It starts at 60, below the captions that end at 56,
    // and ends at 135, within contentHeight.
    g.drawImage (card, juce::Rectangle<float> ((float) getWidth() / 2.0f - 35.0f, 60.0f, 70.0f, 75.0f));
}

void SwipeComponent::resized()
{
    orLabel.setBounds (0, 0, getWidth(), 28);
    scanLabel.setBounds (0, 28, getWidth(), 28);
}
