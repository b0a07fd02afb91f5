#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a label's text on one line over its whole area, neither shortened nor fitted: the
    look of the role pills. */
class RoleLabelLAF : public juce::LookAndFeel_V4
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;
};

/** Draws a label's text over its whole area, on as many lines as its height holds, never
    squeezed: the names of the credit rows. */
class NonFittedTextLabelLAF : public juce::LookAndFeel_V4
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;
};

/** A button with no background of its own, its text in a small Saira Condensed Regular,
    centred: the rows' click areas. */
class InvisibleButtonLAF : public juce::LookAndFeel_V4
{
public:
    InvisibleButtonLAF();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    juce::Font font;
    float buttonTextHeight = 13.0f;
    juce::Justification justification = juce::Justification::centred;
};
