/*
 * A wizard page whose text boxes and duration editor are filled by refreshFromState and carried
 * back by writeToState, which the base class calls whenever it saves the page or takes a snapshot
 * of what it shows.
 */
#pragma once

#include "zarn_SongInfoPage.h"
#include "Widgets/zarn_DurationEditor.h"

/** "NEW RECORDING - OPTIONAL", the last page: key and time signature, tempo and duration. */
class RecordingInfo3Component : public SongInfoPage
{
public:
    RecordingInfo3Component (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~RecordingInfo3Component() override;

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    /* Skip has no effect here: the page stays open and its state unchanged. */
    void skipButtonClicked() override {}
    void exitButtonClicked() override;
    void refreshFromState() override;

    juce::Label titleLabel, keyLabel, timeLabel, tempoLabel, durationLabel;
    juce::TextEditor keyBox, timeBox, tempoBox;
    DurationEditor durationEditor;

private:
    void writeToState (juce::UndoManager* undoManager) override;
};
