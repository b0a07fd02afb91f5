#pragma once

namespace zarn::ButtonBackground
{
/** The fill colour of a button background, worked out from the colour the framework passes in:
    saturation x1.3 with keyboard focus (else x0.9), half alpha when the button or its parent is
    disabled, then a contrast of 0.1 when down or 0.05 when hovered (light themes), or 0.2 when
    down or hovered (dark theme). */
juce::Colour baseColour (const juce::Button& button, juce::Colour colour, bool over, bool down, bool darkTheme);

/** The button's bounds less half a pixel on each side. */
juce::Rectangle<float> area (const juce::Button& button);
} // namespace zarn::ButtonBackground
