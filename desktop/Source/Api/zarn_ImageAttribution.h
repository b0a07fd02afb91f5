#pragma once

#include <juce_core/juce_core.h>

/** The credit line kept for an uploaded image: the image it belongs to, the attribution text
    and the attribution's web address. */
struct ImageAttribution
{
    juce::String imagePath;
    juce::String text;
    juce::String link;
};
