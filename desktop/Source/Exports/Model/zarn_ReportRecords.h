#pragma once

#include <juce_graphics/juce_graphics.h>

/** The A&R administrator a label-style report names: found by the lookup, invited otherwise. */
struct ARAdminDetails
{
    juce::String id;
    juce::String name;
    juce::String email;
    juce::String label;
};

/** What the social-media page hands to its request thread. */
struct SocialMediaImageItem
{
    juce::String rinPath; ///< the recording's RIN file
    juce::String coverImagePath; ///< the chosen image file; empty when none
    juce::Image coverImage; ///< decoded from that file; null when none
};
