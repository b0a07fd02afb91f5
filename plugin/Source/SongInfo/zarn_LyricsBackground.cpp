/*
 * Paints a picture and a black bottom strip behind the lyrics page, sized from its parent and
 * transparent to the mouse.
 */
#include "zarn_LyricsBackground.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"

LyricsBackground::LyricsBackground() : picture (Artwork::background (false))
{
    setInterceptsMouseClicks (false, false);
}

void LyricsBackground::paint (juce::Graphics& g)
{
    // The source area is twice the parent's size: a 450 by 700 parent shows 900 by 1400 picture
    // pixels at half scale.
    if (auto* parent = getParentComponent())
        g.drawImage (picture, 0, 0, parent->getWidth(), parent->getHeight(), 0, 0, parent->getWidth() * 2, parent->getHeight() * 2);

    g.setColour (juce::Colours::black);
    g.fillRect (0, 625, getWidth(), 75);
    g.setColour (ScreenColours::panelLine);
    g.drawLine ((float) (getWidth() / 2), 625.0f, (float) (getWidth() / 2), (float) getHeight());
}

void LyricsBackground::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}
