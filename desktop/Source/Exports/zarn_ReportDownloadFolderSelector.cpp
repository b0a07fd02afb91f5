/*
 * Shows the folder a report will be saved to, with a button beside it that changes it. A click
 * leads through chooseFolder to the prompt's callback, which stores the new folder, rewrites the
 * label and lays both out again. A folder that fails the write check leaves everything as it was.
 */
#include "zarn_ReportDownloadFolderSelector.h"

#include "zarn_ReportFolders.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int verticalMargin = 25;
constexpr int buttonGap = 20;
constexpr int buttonWidth = 100;
const juce::Colour outlineColour (zarn::Palette::charcoal);
} // namespace

juce::Font ReportDownloadFolderSelector::Theme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getMontserratSemiBold().withHeight (17.0f);
}

ReportDownloadFolderSelector::ReportDownloadFolderSelector (juce::File& shownFolder, zarn::Prompts& promptsToUse)
    : folder (shownFolder), prompts (promptsToUse)
{
    setLookAndFeel (&theme);
    addAndMakeVisible (label);
    addAndMakeVisible (changeButton);
    updateLabel();
    changeButton.onClick = [this] { chooseFolder(); };
}

ReportDownloadFolderSelector::~ReportDownloadFolderSelector()
{
    // The theme must not be in use when it is destroyed, so it is detached before the members go.
    setLookAndFeel (nullptr);
}

void ReportDownloadFolderSelector::chooseFolder()
{
    prompts.chooseFolder ({ "Select folder where report should be saved...", {}, {} },
                          [safe = juce::Component::SafePointer<ReportDownloadFolderSelector> (this)] (const juce::File& chosen) {
                              // The answer can arrive after this component is gone, hence the weak
                              // pointer; an empty file leaves the folder unchanged.
                              if (safe == nullptr || chosen == juce::File())
                                  return;

                              // Refused at once, so no request is sent only for its download to fail.
                              if (! ReportFolders::checkWritable (chosen, safe->prompts))
                                  return;

                              safe->folder = chosen;
                              safe->updateLabel();
                              // The label's width follows its text, so a new path moves the button
                              // although the component's own size stays the same.
                              safe->resized();
                          });
}

void ReportDownloadFolderSelector::updateLabel()
{
    label.setText ("Report will be saved to: " + folder.getFullPathName(), juce::dontSendNotification);
}

void ReportDownloadFolderSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);
}

void ReportDownloadFolderSelector::resized()
{
    auto area = getLocalBounds().reduced (sideMargin, verticalMargin);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));
    // Text, gap and button each take only what is left. At width 600 the area is 500: a text 300
    // wide puts the button at x 370, 100 wide; a text 450 wide leaves it 30.
    label.setBounds (area.removeFromLeft (juce::jmin (area.getWidth(), zarn::getTextWidth (label))));
    area.removeFromLeft (juce::jmin (area.getWidth(), buttonGap));
    changeButton.setBounds (area.removeFromLeft (juce::jmin (area.getWidth(), buttonWidth)));
}
