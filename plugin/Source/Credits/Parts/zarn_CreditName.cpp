/*
 * Shows a caption and a credit name on one centred line. The attributed string serves as storage
 * for both texts and their colours; paint splits it at the end of the caption's range and draws
 * the halves itself, so that shortening falls on the name.
 */
#include "zarn_CreditName.h"

#include "Frame/zarn_ScreenLookAndFeels.h"

CreditName::CreditName (const juce::Font& fontToUse) : font (fontToUse)
{
    text.setJustification (juce::Justification::centred);
    text.setWordWrap (juce::AttributedString::byWord);
    // Lets clicks through to whatever lies behind.
    setInterceptsMouseClicks (false, false);
}

void CreditName::setCreditName (const juce::String& name)
{
    text.clear();
    text.append ("CREDIT:  ", font, ScreenColours::captionBlue);
    text.append (name, font, juce::Colours::white);
    repaint();
}

void CreditName::paint (juce::Graphics& g)
{
    // One line, centred; a name too long for it is cut with an ellipsis after the caption.
    const auto& caption = text.getAttribute (0);
    const auto captionWidth = std::ceil (caption.font.getStringWidthFloat (text.getText().substring (0, caption.range.getEnd())));
    const auto name = text.getText().substring (caption.range.getEnd());
    const auto width = (float) getWidth();
    // In a width of 300, a caption of 60 and a name of 100 start at 70. A name of 400 gives a
    // negative value, so the line starts at 0 and the name is cut at 240.
    const auto left = juce::jmax (0.0f, (width - captionWidth - font.getStringWidthFloat (name)) / 2.0f);
    const auto area = getLocalBounds().toFloat().withTrimmedLeft (left);

    g.setFont (font);
    g.setColour (caption.colour);
    g.drawText (text.getText().substring (0, caption.range.getEnd()), area.withWidth (captionWidth), juce::Justification::centredLeft, false);

    if (text.getNumAttributes() > 1)
        g.setColour (text.getAttribute (1).colour);

    g.drawText (name, area.withTrimmedLeft (captionWidth), juce::Justification::centredLeft, true);
}
