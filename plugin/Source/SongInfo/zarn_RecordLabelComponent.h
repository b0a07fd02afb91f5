#pragma once

#include "zarn_LabelNameSearchTable.h"
#include "zarn_SongInfoPage.h"

/**
    "NEW RECORDING - LABEL": record label or indie, and for a label the name, listed or not.
    Keeps isLabel, recordLabelName and hasUnregisteredRecordLabel of EditSongInfoGroup.
*/
class RecordLabelComponent : public SongInfoPage, public juce::ActionListener
{
public:
    RecordLabelComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~RecordLabelComponent() override;

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override {}
    void exitButtonClicked() override;
    void refreshFromState() override;
    void actionListenerCallback (const juce::String& message) override;

    juce::Label titleLabel, questionLabel, labelOptionLabel, indieOptionLabel;
    juce::ToggleButton labelTick, indieTick;
    LabelNameSearchTable labelSearch;

private:
    void writeToState (juce::UndoManager* undoManager) override;
    void updateNextButton();

    bool nextAllowed = false;
    bool labelUnregistered = false;
};
