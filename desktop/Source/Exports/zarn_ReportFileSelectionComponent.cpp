/*
 * Lays out the page that picks the files for a report: file selector, folder selector and generate
 * button around one shared request.
 */
#include "zarn_ReportFileSelectionComponent.h"

#include "zarn_ExportPageLayout.h"

namespace
{
constexpr int heightBesideRows = 450;
constexpr int selectorHeightBesideRows = 150;
} // namespace

ReportFileSelectionComponent::ReportFileSelectionComponent (ReportRequest* requestToUse, juce::File& reportFolder, zarn::Prompts& prompts)
    : zarn::ViewportChild ("Select RINs"), request (requestToUse), selector (requestToUse, prompts), folderSelector (reportFolder, prompts)
{
    addAndMakeVisible (selector);
    addAndMakeVisible (folderSelector);
    addAndMakeVisible (generateButton);
    generateButton.setEnabled (false);

    // Needs both a passed check and at least one file, so a check that passes on an empty list
    // leaves the button disabled.
    selector.onChecked = [this] (bool passed) { generateButton.setEnabled (passed && ! request->files.isEmpty()); };
}

int ReportFileSelectionComponent::getContentHeight()
{
    // Swaps the selector's share of 150 for the page's 450: a selector 400 high gives 400 - 150 +
    // 450 = 700.
    return selector.getContentHeight() - selectorHeightBesideRows + heightBesideRows;
}

void ReportFileSelectionComponent::visibilityChanged()
{
    selector.updateIcon();
}

void ReportFileSelectionComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void ReportFileSelectionComponent::resized()
{
    layOutFilePage (getLocalBounds(), selector, selector.getContentHeight(), folderSelector, generateButton);
}
