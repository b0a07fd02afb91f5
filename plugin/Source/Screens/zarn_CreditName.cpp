/*
 * Paints a coloured label and a credit's name as one centred text that wraps between words.
 */
#include "zarn_CreditName.h"

CreditName::CreditName (const juce::Font& fontToUse) : font (fontToUse)
{
    text.setJustification (juce::Justification::centred);
    text.setWordWrap (juce::AttributedString::byWord);
    setInterceptsMouseClicks (false, false);
}

void CreditName::setCreditName (const juce::String& name)
{
    // append adds to the text, so without this the former name would stay.
    text.clear();
    text.append ("CREDIT:  ", font, juce::Colour (0xff4191f3));
    text.append (name, font, juce::Colours::white);
    repaint();
}

void CreditName::paint (juce::Graphics& g)
{
    text.draw (g, getLocalBounds().toFloat());
}
