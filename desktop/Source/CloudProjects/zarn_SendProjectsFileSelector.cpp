/*
 * Lets the user pick files, loads them into the shared selection and lists the result in two
 * tables stacked under the button. The tables are filled from the selection, so it must be loaded
 * first. Each choice changes the height this box needs, which its owner learns through
 * onFilesChosen.
 */
#include "zarn_SendProjectsFileSelector.h"

#include "zarn_ChooseRinFiles.h"

namespace
{
constexpr int margin = 50;
constexpr int buttonTop = 25;
constexpr int buttonWidth = 130;
constexpr int buttonHeight = 40;
constexpr int tableGap = 10;
constexpr int releasesGap = 50;
} // namespace

SendProjectsFileSelector::SendProjectsFileSelector (SendSelection& selectionToFill, zarn::Prompts& promptsToUse)
    : selection (selectionToFill),
      prompts (promptsToUse),
      recordingTable (std::make_unique<SendProjectsRecordingTable>()),
      albumTable (std::make_unique<SendProjectsAlbumTable>())
{
    addAndMakeVisible (selectButton);
    addAndMakeVisible (*recordingTable);
    addAndMakeVisible (*albumTable);
    selectButton.onClick = [this] { chooseFiles(); };
}

SendProjectsFileSelector::~SendProjectsFileSelector() = default;

void SendProjectsFileSelector::chooseFiles()
{
    // The safe pointer turns null if this component is deleted before the chooser answers, and the
    // answer is then dropped.
    chooseRinFiles (prompts, "Select RIN File(s)", [self = juce::Component::SafePointer<SendProjectsFileSelector> (this)] (const juce::Array<juce::File>& files) {
        if (self != nullptr)
            self->showFiles (files);
    });
}

void SendProjectsFileSelector::showFiles (const juce::Array<juce::File>& files)
{
    // This also fires the selection's onChanged, before the tables are rebuilt.
    selection.setFiles (files);
    recordingTable->rebuild (selection.rins);
    albumTable->rebuild (selection.rins);
    resized();

    if (onFilesChosen != nullptr)
        onFilesChosen();
}

int SendProjectsFileSelector::getContentHeight()
{
    const auto releases = albumTable->getContentHeight();

    // The 100 covers the space above the button (25), the button (40), the table gap (10) and 25
    // below. With releases, 125 go to these upper parts and the gap between the tables, leaving 75
    // below.
    if (releases == 0)
        return recordingTable->getContentHeight() + 100;

    return recordingTable->getContentHeight() + releases + 200;
}

void SendProjectsFileSelector::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::midGrey);
    g.drawRect (getLocalBounds(), 1);
}

void SendProjectsFileSelector::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    selectButton.setBounds (margin, buttonTop, juce::jmin (width, buttonWidth), juce::jmax (0, juce::jmin (getHeight() - 2 * buttonTop, buttonHeight)));

    auto area = juce::Rectangle<int> (margin, selectButton.getBottom(), width, juce::jmax (0, getHeight() - selectButton.getBottom()));
    area.removeFromTop (tableGap);
    recordingTable->setBounds (area.removeFromTop (recordingTable->getContentHeight()));
    area.removeFromTop (releasesGap);
    // Without releases this height is 0, so the table gets empty bounds.
    albumTable->setBounds (area.removeFromTop (albumTable->getContentHeight()));
}
