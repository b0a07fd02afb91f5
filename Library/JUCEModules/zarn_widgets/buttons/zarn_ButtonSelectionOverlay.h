#pragma once

namespace zarn
{
/** The purple bar, at most 10 px wide, at the left edge of a selected menu button. */
class ButtonSelectionOverlay : public juce::Component
{
public:
    ButtonSelectionOverlay() { setInterceptsMouseClicks (false, false); }

    void paint (juce::Graphics& g) override
    {
        g.setColour (Palette::accentPurple);
        g.fillRect (0, 0, juce::jmin (getWidth(), 10), getHeight());
    }
};
} // namespace zarn
