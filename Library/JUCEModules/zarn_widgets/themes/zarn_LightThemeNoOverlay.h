#pragma once

namespace zarn
{
/** The light theme for list-like toggle buttons: transparent labels, and a toggled-on button
    filled with the accent purple at a quarter alpha, without an outline. */
class LightThemeNoOverlay : public LightTheme
{
public:
    LightThemeNoOverlay();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};
} // namespace zarn
