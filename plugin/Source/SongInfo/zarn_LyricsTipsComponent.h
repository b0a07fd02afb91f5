#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Advice on entering lyrics, over the whole lyrics page until CLOSE TIPS hides it. */
class LyricsTipsComponent : public juce::Component
{
public:
    LyricsTipsComponent();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentSizeChanged() override;

    juce::ImageButton closeTipsButton;

private:
    juce::Font regular, semiBold;
    juce::Image icons[3];
    juce::OwnedArray<juce::Label> labels;
};
