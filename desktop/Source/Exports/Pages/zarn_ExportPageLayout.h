#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ReportDownloadFolderSelector;

/** The margin of an Exports page or panel of the width: 50 px, 25 px when narrower than 800. */
int exportMarginFor (int width);

/** Lays out a file page of the wizard inside its margin: the panel (as high as its
    content), 25 px, the folder line (as high as it needs), 50 px and the button (up to
    120 x 40) at the right. */
void layOutFilePage (juce::Rectangle<int> bounds, juce::Component& panel, int panelHeight, ReportDownloadFolderSelector& folderLine,
                     juce::Component& button);

/** The height of a file page of the width whose panel is as high as the given height. */
int getFilePageHeight (int width, int panelHeight, const ReportDownloadFolderSelector& folderLine);

/** The width inside a file page's margins, and the page's width around a panel's. */
int getFilePagePanelWidth (int pageWidth);
int getFilePageWidthFor (int panelWidth);
