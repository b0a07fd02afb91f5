#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class HeaderComponent;

/** The header's look-and-feel: transparent text buttons that darken under the mouse, Montserrat
    Regular 16 for button texts, SemiBold 16 for the badge and SemiBold 20 for other labels. */
class HeaderTheme : public juce::LookAndFeel_V4
{
public:
    explicit HeaderTheme (HeaderComponent& header);

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getLabelFont (juce::Label&) override;

private:
    HeaderComponent* header;
};
