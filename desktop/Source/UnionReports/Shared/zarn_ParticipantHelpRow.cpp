/*
 * Lets one centred label fill the whole component, so the help text wraps and centres within
 * whatever bounds the table sets.
 */
#include "zarn_ParticipantHelpRow.h"

namespace zarn
{
ParticipantHelpRow::ParticipantHelpRow()
    : label ({}, Fonts::getMontserratItalic().withHeight (16.0f), juce::Colours::black, juce::Justification::centred)
{
    addAndMakeVisible (label);
}

void ParticipantHelpRow::setText (const juce::String& newText)
{
    label.setText (newText, juce::dontSendNotification);
}

void ParticipantHelpRow::resized()
{
    label.setBounds (getLocalBounds());
}
} // namespace zarn
