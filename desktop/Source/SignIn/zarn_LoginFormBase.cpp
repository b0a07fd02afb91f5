/*
 * Parses the embedded logo once and draws it over the card at every paint.
 */
#include "zarn_LoginFormBase.h"

#include <TrelliskData.h>

LoginFormBase::LoginFormBase()
    : logo (juce::Drawable::createFromImageData (TrelliskData::login_logo_svg, TrelliskData::login_logo_svgSize))
{
}

void LoginFormBase::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 30.0f);

    if (logo != nullptr)
    {
        // The logo stays within the top 200 pixels: a 400 by 500 card gives it 330 by 130.
        const juce::Rectangle<int> area (35, 35, juce::jmax (getWidth() - 70, 0), juce::jmax (juce::jmin (getHeight(), 200) - 70, 0));
        logo->drawWithin (g, area.toFloat(), juce::RectanglePlacement::centred, 1.0f);
    }
}
