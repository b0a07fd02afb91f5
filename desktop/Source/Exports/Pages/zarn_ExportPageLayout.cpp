/*
 * Stacks the panel, folder line and button of a file page and works out the height the stack
 * needs. getFilePageHeight and layOutFilePage add up the same margins, gaps and heights, so they
 * have to change together.
 */
#include "zarn_ExportPageLayout.h"

#include "Exports/Parts/zarn_ReportDownloadFolderSelector.h"

namespace
{
constexpr int pageMargin = 50;
constexpr int narrowMargin = 25;
constexpr int narrowBelow = 800;
constexpr int panelGap = 25;
constexpr int buttonGap = 50;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
} // namespace

int exportMarginFor (int width)
{
    return width < narrowBelow ? narrowMargin : pageMargin;
}

int getFilePagePanelWidth (int pageWidth)
{
    return juce::jmax (0, pageWidth - 2 * exportMarginFor (pageWidth));
}

int getFilePageWidthFor (int panelWidth)
{
    // Adds the narrow margins: a panel of 500 needs a page of 550, which gives 500 back.
    return panelWidth + 2 * narrowMargin;
}

int getFilePageHeight (int width, int panelHeight, const ReportDownloadFolderSelector& folderLine)
{
    // At width 900 with a panel of 300 and a folder line of 30: 100 + 300 + 25 + 30 + 50 + 40 =
    // 545.
    return 2 * exportMarginFor (width) + panelHeight + panelGap + folderLine.getHeightFor (getFilePagePanelWidth (width)) + buttonGap + buttonHeight;
}

void layOutFilePage (juce::Rectangle<int> bounds, juce::Component& panel, int panelHeight, ReportDownloadFolderSelector& folderLine,
                     juce::Component& button)
{
    auto area = bounds.reduced (exportMarginFor (bounds.getWidth()));
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));
    // Each strip is cut from what is left, so in a short page the lower parts shrink first.
    panel.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), panelHeight)));
    area.removeFromTop (juce::jmin (area.getHeight(), panelGap));
    folderLine.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), folderLine.getHeightFor (area.getWidth()))));
    area.removeFromTop (juce::jmin (area.getHeight(), buttonGap));
    button.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), buttonHeight))
                          .removeFromRight (juce::jmin (area.getWidth(), buttonWidth)));
}
