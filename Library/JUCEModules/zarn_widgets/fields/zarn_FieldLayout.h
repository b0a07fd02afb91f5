#pragma once

namespace zarn
{
/** Lays out three boxes from the left, each (width - 30) / 3 wide with 15-pixel gaps. */
void layOutThreeBoxes (juce::Rectangle<int> area, juce::Component& first, juce::Component& second, juce::Component& third);
} // namespace zarn
