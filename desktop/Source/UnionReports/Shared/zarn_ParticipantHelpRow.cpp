#include "zarn_ParticipantHelpRow.h"

namespace zarn
{
void ParticipantHelpRow::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void ParticipantHelpRow::paint (juce::Graphics& g)
{
    g.setFont (Fonts::getMontserratItalic().withHeight (16.0f));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
}
} // namespace zarn
