#pragma once

#include "zarn_OwnFontLabel.h"

namespace zarn
{
/** Lays out a studio's City and State fields side by side in the area. Each takes half where
    that leaves the city a box of 150 pixels; below that the State caption narrows to its text
    and its box to a state's code, and the city takes the rest. */
void layOutCityAndState (Labeled<OrvaneTextEditor>& city, Labeled<OrvaneTextEditor>& state, juce::Rectangle<int> area);

/** The "Select Studio" heading and the hint under it that both forms' studio panels show. */
struct StudioPanelTexts
{
    StudioPanelTexts();

    void addTo (juce::Component& panel);

    /** The heading at (25, 25) and the hint below it, each 30 high at most, in the panel's width
        less 25 on each side. */
    void layOut (int panelWidth, int panelHeight);

    OwnFontLabel heading, hint;
};
} // namespace zarn
