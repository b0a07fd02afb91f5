/*
 * Joins the file selector, the folder line and GENERATE on one page and sizes them through the
 * shared file page layout. The selector edits the request owned by the wizard, and its check
 * result decides whether GENERATE is enabled.
 */
#include "zarn_ReportFileSelectionComponent.h"

#include "zarn_ExportPageLayout.h"

ReportFileSelectionComponent::ReportFileSelectionComponent (ReportRequest* requestToUse, juce::File& reportFolder, zarn::Prompts& prompts)
    : zarn::ViewportChild ("Select RINs"), request (requestToUse), selector (requestToUse, prompts), folderSelector (reportFolder, prompts)
{
    addAndMakeVisible (selector);
    addAndMakeVisible (folderSelector);
    addAndMakeVisible (generateButton);
    generateButton.setEnabled (false);

    // The request is read each time a check reports, so the pointer must not be null and must
    // outlive this page.
    selector.onChecked = [this] (bool passed) { generateButton.setEnabled (passed && ! request->files.isEmpty()); };
}

int ReportFileSelectionComponent::getNarrowestWidth()
{
    // A selector that needs 600 px asks for a page of 650.
    return getFilePageWidthFor (selector.getNarrowestWidth());
}

int ReportFileSelectionComponent::getContentHeight()
{
    // The table's cells may wrap: its height is asked at the width it will have.
    selector.setSize (getFilePagePanelWidth (getWidth()), selector.getHeight());
    return getFilePageHeight (getWidth(), selector.getContentHeight(), folderSelector);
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
