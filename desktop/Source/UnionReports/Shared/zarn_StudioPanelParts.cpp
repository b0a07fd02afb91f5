/*
 * Splits an area between the City and State fields, and creates, attaches and places the two texts
 * of a studio panel. Sizes are clamped at zero, so an area that is too small gives empty bounds
 * and not negative ones.
 */
#include "zarn_StudioPanelParts.h"

namespace zarn
{
void layOutCityAndState (Labeled<OrvaneTextEditor>& city, Labeled<OrvaneTextEditor>& state, juce::Rectangle<int> area)
{
    constexpr int captionWidth = 225, gap = 35, smallestCityBox = 150, stateBox = 80;
    const auto w = area.getWidth();
    auto cityWidth = juce::jmin (w, juce::jmax (0, w / 2 - gap));
    // Restored on each call, because an earlier narrow layout may have reduced it.
    state.captionWidth = captionWidth;

    if (cityWidth - city.captionWidth < smallestCityBox)
    {
        auto& caption = state.caption;
        const auto textWidth = caption.getLookAndFeel().getLabelFont (caption).getStringWidthFloat (caption.getText());
        state.captionWidth = juce::jmin (captionWidth, (int) std::ceil (textWidth) + caption.getBorderSize().getLeftAndRight() + 10);
        // At 800 pixels with a city caption of 225, half would leave a box of 365 - 225 = 140, so
        // a State caption of 60 gives the city 800 - 35 - 60 - 80 = 625.
        cityWidth = juce::jmax (0, w - gap - state.captionWidth - stateBox);
    }

    city.setBounds (area.withWidth (cityWidth));
    state.setBounds (area.withTrimmedLeft (juce::jmin (w, cityWidth + gap)));
}

StudioPanelTexts::StudioPanelTexts()
    : heading ("Select Studio", Fonts::getMontserratBold().withHeight (18.0f), zarn::Palette::darkText, juce::Justification::topLeft),
      hint ("Connect performers to studios in the Zedaruv Edivuro tab. Then, select the studio here to have the performers for "
            "a session automatically populate.",
            Fonts::getMontserratRegular().withHeight (14.0f), zarn::Palette::darkText, juce::Justification::topLeft)
{
}

void StudioPanelTexts::addTo (juce::Component& panel)
{
    panel.addAndMakeVisible (heading);
    panel.addAndMakeVisible (hint);
}

void StudioPanelTexts::layOut (int panelWidth, int panelHeight)
{
    constexpr int margin = 25, band = 30;
    const auto w = juce::jmax (0, panelWidth - 2 * margin);
    const auto headingHeight = juce::jlimit (0, band, panelHeight - margin);
    heading.setBounds (margin, margin, w, headingHeight);
    // In a panel 70 high the heading takes 30 and the hint gets the remaining 15.
    hint.setBounds (margin, margin + headingHeight, w, juce::jlimit (0, band, panelHeight - margin - headingHeight));
}
} // namespace zarn
