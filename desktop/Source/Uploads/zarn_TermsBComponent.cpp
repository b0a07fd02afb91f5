#include "zarn_TermsBComponent.h"

#include "zarn_UploadSection.h"

#include <TrelliskTerms.h>

TermsBComponent::TermsBComponent (juce::Button::Listener* toggleListener) : listener (toggleListener)
{
    for (auto* toggle : { &agreeToggle, &acknowledgeToggle, &consentToggle })
    {
        addAndMakeVisible (toggle);

        if (listener != nullptr)
            toggle->addListener (listener);
    }

    termsText.setReadOnly (true);
    termsText.setMultiLine (true, true);
    termsText.setScrollbarsShown (true);
    termsText.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    termsText.setJustification (juce::Justification::centredLeft);
    termsText.setText (termsOfUse(), false);
    addAndMakeVisible (termsText);
}

TermsBComponent::~TermsBComponent()
{
    if (listener != nullptr)
        for (auto* toggle : { &agreeToggle, &acknowledgeToggle, &consentToggle })
            toggle->removeListener (listener);
}

bool TermsBComponent::allAccepted() const
{
    return agreeToggle.getToggleState() && acknowledgeToggle.getToggleState() && consentToggle.getToggleState();
}

void TermsBComponent::reset()
{
    for (auto* toggle : { &agreeToggle, &acknowledgeToggle, &consentToggle })
        toggle->setToggleState (false, juce::dontSendNotification);
}

juce::String TermsBComponent::termsOfUse()
{
    return termsOfUse (juce::String::fromUTF8 (TrelliskTerms::TermsOfUse_txt, TrelliskTerms::TermsOfUse_txtSize));
}

juce::String TermsBComponent::termsOfUse (const juce::String& operatorText)
{
    if (operatorText.trim().isNotEmpty())
        return operatorText;

    return juce::StringArray {
        "This build of the program carries no terms of use text.",
        "",
        "The Orvane Terms that apply to your upload are published by Orvane on its web site, " + zarn::getWebsiteBaseUrl()
            + ". Read them there before you tick the statements below."
    }
        .joinIntoString ("\r\n");
}

void TermsBComponent::paint (juce::Graphics& g)
{
    UploadSection::paintBox (g, *this);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.drawText ("Orvane Terms", 50, 25, getWidth() - 100, 20, juce::Justification::topLeft, false);
}

void TermsBComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 100);
    const auto b = juce::jmax (0, getHeight() - 145);

    termsText.setBounds (50, 25, width, juce::jmax (0, b - 10));
    agreeToggle.setBounds (50, b + 25, width, 25);
    acknowledgeToggle.setBounds (50, b + 55, width, 35);
    consentToggle.setBounds (50, b + 95, width, 25);
}
