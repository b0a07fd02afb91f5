#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The "+N" box that stands for the images of a row beyond those shown as thumbnails. */
class AdditionalImagesComponent : public juce::Component
{
public:
    void setCount (int numberNotShown);
    int getCount() const noexcept { return count; }

    void paint (juce::Graphics&) override;

private:
    int count = 0;
};
