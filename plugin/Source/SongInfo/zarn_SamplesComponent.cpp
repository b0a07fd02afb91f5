/*
 * Asks one yes/no question and keeps the answer as a boolean property of the song info group,
 * where a missing or empty property means unanswered. The constructor builds the widgets and then
 * loads them; next and exit save before moving on, back undoes the page's open changes, and the
 * destructor stores an answer changed since the last load or save.
 */
#include "zarn_SamplesComponent.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Processor/zarn_ScreenIds.h"

namespace
{
const juce::Identifier isUsingSamples ("isUsingSamples");
}

SamplesComponent::SamplesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SongInfoPage (stateRoot, creditUndo, pageUndo)
{
    SongInfoParts::addTitle (*this, titleLabel, "NEW RECORDING - SAMPLES", secondFont.withHeight (32.0f));
    SongInfoParts::addQuestion (*this, questionLabel, "THIS RECORDING USING SAMPLES?", titleFont.withHeight (32.0f));

    answerBox.addItem ("Yes", 1);
    answerBox.addItem ("No", 2);
    answerBox.setTextWhenNothingSelected ("Select");
    answerBox.setLookAndFeel (&comboBoxLAF);
    addAndMakeVisible (answerBox);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);
    refreshFromState();
}

SamplesComponent::~SamplesComponent()
{
    // Has to run in this destructor, while answerBox exists and writeToState still resolves to
    // this class.
    writeOnClose();
    answerBox.setLookAndFeel (nullptr);
}

void SamplesComponent::resized()
{
    SongInfoPage::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    questionLabel.setBounds (68, 138, 250, 32);
    answerBox.setBounds (SongInfoParts::boxBounds (0));
}

void SamplesComponent::refreshFromState()
{
    const auto answer = songInfoGroup.getProperty (isUsingSamples, juce::String());
    // Id 0 shows the hint. Emptiness is tested first because an empty value also converts to false
    // and would show as No.
    answerBox.setSelectedId (answer.toString().isEmpty() ? 0 : ((bool) answer ? 1 : 2), juce::sendNotificationAsync);
    loaded();
}

void SamplesComponent::writeToState (juce::UndoManager* undoManager)
{
    // With nothing selected, a stored answer is left in place instead of being overwritten with
    // false.
    if (const auto answer = answerBox.getSelectedId(); answer != 0)
        songInfoGroup.setProperty (isUsingSamples, answer == 1, undoManager);
}

void SamplesComponent::nextButtonClicked()
{
    saveAndShow (ScreenIds::RecordingInfo1Component);
}

void SamplesComponent::backButtonClicked()
{
    revertAndShow (anyCreditIsUnion() ? ScreenIds::SessionComponent : ScreenIds::RecordLabelComponent);
}

void SamplesComponent::exitButtonClicked()
{
    saveAndShow (ScreenIds::CreditScreenComponent);
}
