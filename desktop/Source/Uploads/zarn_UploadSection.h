#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look shared by the sections of the upload page. */
namespace UploadSection
{
const juce::Colour outline (zarn::Palette::midGrey);
const juce::Colour titleText (zarn::Palette::darkText);

/** Fills the section white and outlines it in grey, 1 px. */
inline void paintBox (juce::Graphics& g, const juce::Component& section)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outline);
    g.drawRect (section.getLocalBounds(), 1);
}
} // namespace UploadSection
