#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Lays out a file page of the wizard inside its 50 px margin: the panel (as high as its
    content), 25 px, the folder line (up to 85), 50 px and the button (up to 120 x 40) at the right. */
void layOutFilePage (juce::Rectangle<int> bounds, juce::Component& panel, int panelHeight, juce::Component& folderLine,
                     juce::Component& button);
