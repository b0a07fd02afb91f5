/*
 * Declares an optional song information page with two text boxes and a date editor, whose
 * overrides load, store and leave it.
 */
#pragma once

#include "zarn_SongInfoPage.h"
#include "Widgets/zarn_DateEditor.h"

/** "NEW RECORDING - OPTIONAL": genre, date of recording and version. */
class RecordingInfo1Component : public SongInfoPage
{
public:
    RecordingInfo1Component (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~RecordingInfo1Component() override;

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;
    void exitButtonClicked() override;
    void refreshFromState() override;

    juce::Label titleLabel, genreLabel, dateLabel, versionLabel;
    juce::TextEditor genreBox;
    /* Read and set through its Value object, not as text like the boxes. */
    DateEditor dateEditor;
    juce::TextEditor versionBox;

private:
    /* A null undo manager writes without recording undo. */
    void writeToState (juce::UndoManager* undoManager) override;
};
