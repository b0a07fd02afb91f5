#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn
{
/** An image button that draws its image clipped to the ellipse inscribed in its image area,
    such as the user's round profile picture. */
class RoundedImageButton : public juce::ImageButton
{
public:
    /** Draws the image stretched onto its rectangle and clipped to the inscribed ellipse; a
        disabled button draws at 30 % of the opacity. */
    class Theme : public juce::LookAndFeel_V4
    {
    public:
        void drawImageButton (juce::Graphics&, juce::Image*, int imageX, int imageY, int imageW, int imageH,
                              const juce::Colour& overlayColour, float imageOpacity, juce::ImageButton&) override;
    };

    explicit RoundedImageButton (const juce::String& name = {});
    ~RoundedImageButton() override;

private:
    Theme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoundedImageButton)
};
} // namespace zarn
