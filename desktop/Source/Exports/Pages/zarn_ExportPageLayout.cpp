#include "zarn_ExportPageLayout.h"

namespace
{
constexpr int pageMargin = 50;
constexpr int panelGap = 25;
constexpr int folderLineHeight = 85;
constexpr int buttonGap = 50;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
} // namespace

void layOutFilePage (juce::Rectangle<int> bounds, juce::Component& panel, int panelHeight, juce::Component& folderLine,
                     juce::Component& button)
{
    auto area = bounds.reduced (pageMargin);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));
    panel.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), panelHeight)));
    area.removeFromTop (juce::jmin (area.getHeight(), panelGap));
    folderLine.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), folderLineHeight)));
    area.removeFromTop (juce::jmin (area.getHeight(), buttonGap));
    button.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), buttonHeight))
                          .removeFromRight (juce::jmin (area.getWidth(), buttonWidth)));
}
