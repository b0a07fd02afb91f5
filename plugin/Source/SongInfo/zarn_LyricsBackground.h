#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The lyrics page's picture at half scale and its bottom bar, split by a grey line. */
class LyricsBackground : public juce::Component
{
public:
    LyricsBackground();

    void paint (juce::Graphics& g) override;
    void parentSizeChanged() override;

private:
    juce::Image picture;
};
