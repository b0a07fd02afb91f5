#include "zarn_SessionPanelComponent.h"

namespace zarn
{
void SessionPanelComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colour (0xffc2c2c2));
    g.drawRect (getLocalBounds(), 1);
}
} // namespace zarn
