/*
 * Paints the component's whole area white, then the outline just inside its edge.
 */
#include "zarn_SessionPanelComponent.h"

namespace zarn
{
void SessionPanelComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (zarn::Palette::outlineGrey);
    g.drawRect (getLocalBounds(), 1);
}
} // namespace zarn
