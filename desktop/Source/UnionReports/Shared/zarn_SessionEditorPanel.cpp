/*
 * Fills the given bounds white before outlining them, since the fill would cover the outline.
 */
#include "zarn_SessionEditorPanel.h"

namespace zarn
{
void SessionEditorPanel::paint (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    g.setColour (juce::Colours::white);
    g.fillRect (bounds);
    g.setColour (juce::Colour (0xffc2c2c2));
    g.drawRect (bounds, 1);
}
} // namespace zarn
