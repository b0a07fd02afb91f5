#include "zarn_TermsBComponent.h"

#include "zarn_UploadSection.h"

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
    return juce::StringArray {
        "Orvane Vellomar",
        "Terms of Use",
        "These terms govern the information you publish through this program. By uploading you confirm that the "
        "credits, details and images are accurate to the best of your knowledge and that you may publish them.",
        "1. Published information. Uploaded credits are shown on the service and may be shared with partners for "
        "royalty collection, disambiguation and display.",
        "2. Privacy. Private entries are online but are not listed in search; locked entries can be edited only by "
        "their owner.",
        "3. Images. You confirm that you hold the rights to every image you upload and that its credit is correct.",
        "4. Changes. These terms may change; the version shown here applies to this upload."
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
