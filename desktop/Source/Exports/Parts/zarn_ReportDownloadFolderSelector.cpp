/*
 * Keeps the report folder in a juce::File that belongs to the owner: the reference taken in the
 * constructor is read for the label and written after a choice, so that object must outlive this
 * component. A chosen folder passes the writability check first, then is stored, then shown, and
 * the new text makes the parent lay out again. The parent gets the height from getHeightFor, which
 * measures the label at the same width resized() gives it, so the two must keep sharing
 * getLabelWidthFor.
 */
#include "zarn_ReportDownloadFolderSelector.h"

#include "zarn_RecordingFileTable.h"
#include "Exports/Files/zarn_ReportFolders.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int verticalMargin = 25;
constexpr int buttonGap = 20;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 35;
const juce::Colour outlineColour (zarn::Palette::charcoal);
const juce::Colour inkColour (zarn::Palette::darkText);
} // namespace

ReportDownloadFolderSelector::ReportDownloadFolderSelector (juce::File& shownFolder, zarn::Prompts& promptsToUse)
    : folder (shownFolder), prompts (promptsToUse), label ({}, zarn::Fonts::getMontserratSemiBold().withHeight (17.0f), inkColour)
{
    addAndMakeVisible (label);
    addAndMakeVisible (changeButton);
    // There is no parent yet, so this call ends in resized() and not in a page layout.
    updateLabel();
    changeButton.onClick = [this] { chooseFolder(); };
}

void ReportDownloadFolderSelector::chooseFolder()
{
    prompts.chooseFolder ({ "Select folder where report should be saved...", {}, {} },
                          [safe = juce::Component::SafePointer<ReportDownloadFolderSelector> (this)] (const juce::File& chosen) {
                              // The answer can come after the component is gone, so the pointer is
                              // tested before any member is used; an empty File means nothing was
                              // chosen.
                              if (safe == nullptr || chosen == juce::File())
                                  return;

                              // Refused at once, so no request is sent only for its download to fail.
                              if (! ReportFolders::checkWritable (chosen, safe->prompts))
                                  return;

                              safe->folder = chosen;
                              safe->updateLabel();
                          });
}

void ReportDownloadFolderSelector::updateLabel()
{
    label.setText ("Report will be saved to: " + folder.getFullPathName(), juce::dontSendNotification);

    // A longer path may need more lines: the page lays out again.
    if (auto* page = getParentComponent())
        layOutAround (*page);
    else
        resized();
}

void ReportDownloadFolderSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);
}

int ReportDownloadFolderSelector::getLabelWidthFor (int width) const
{
    // One line when it fits beside the button, else all the room the button leaves.
    const auto room = juce::jmax (0, width - 2 * sideMargin - buttonGap - buttonWidth);
    // At width 600 the room is 600 - 100 - 20 - 100 = 380 px: a text of 250 px gets 251, one of
    // 500 px gets 380 and has to wrap.
    return juce::jmin (room, (int) std::ceil (label.getFont().getStringWidthFloat (label.getText())) + 1);
}

int ReportDownloadFolderSelector::getHeightFor (int width) const
{
    // A label of up to 35 px gives 50 + 35 = 85 px; one of 60 px gives 110.
    return 2 * verticalMargin + juce::jmax (buttonHeight, label.getHeightFor (getLabelWidthFor (width)));
}

void ReportDownloadFolderSelector::resized()
{
    auto area = getLocalBounds().reduced (sideMargin, verticalMargin);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));
    const auto labelWidth = getLabelWidthFor (getWidth());
    const auto lines = label.getHeightFor (labelWidth);
    // Label, gap and button are cut from the left in turn, each at most as wide as what is left,
    // so in a narrow component the button shrinks first.
    label.setBounds (area.removeFromLeft (labelWidth).withHeight (juce::jmin (area.getHeight(), juce::jmax (buttonHeight, lines))));
    area.removeFromLeft (juce::jmin (area.getWidth(), buttonGap));
    changeButton.setBounds (area.removeFromLeft (juce::jmin (area.getWidth(), buttonWidth)).withHeight (juce::jmin (area.getHeight(), buttonHeight)));
}
