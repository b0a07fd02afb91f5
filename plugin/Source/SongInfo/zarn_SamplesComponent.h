/*
 * One label and one Yes/No box over a single stored property; refreshFromState and writeToState
 * must agree that selection id 0 means no answer, or an unanswered page would store one.
 */
#pragma once

#include "zarn_SongInfoPage.h"

/** "NEW RECORDING - SAMPLES": whether the recording uses samples (isUsingSamples). */
class SamplesComponent : public SongInfoPage
{
public:
    SamplesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~SamplesComponent() override;

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override {}
    void exitButtonClicked() override;
    void refreshFromState() override;

    juce::Label titleLabel, questionLabel;
    juce::ComboBox answerBox;

private:
    void writeToState (juce::UndoManager* undoManager) override;
};
