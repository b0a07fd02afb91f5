#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zarn::Fonts
{
/** The plug-in's Saira Condensed faces. Each typeface is made from the plug-in's embedded font
    once (safe from any thread) and shared; each call returns a new font on it at height 14. */
juce::Font sairaCondensedMedium();
juce::Font sairaCondensedSemiBold();
juce::Font sairaCondensedRegular();
juce::Font sairaCondensedLight();
} // namespace zarn::Fonts
