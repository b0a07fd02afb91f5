#pragma once

#include "Frame/zarn_ScreenLookAndFeels.h"

/**
    Notes of the current credit, over the credit list. SAVE stores them and stays; the back
    button drops what was not saved and returns to the credit list.
*/
class NotesComponent : public juce::Component, private juce::ValueTree::Listener
{
public:
    NotesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~NotesComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentSizeChanged() override;
    void visibilityChanged() override;

    /** Loads the text box and the title from the current credit. */
    void openForCurrentCredit();

    /** Writes the text as the current credit's notes, through the page undo manager or
        without undo. */
    void saveToState (bool undoable);

    /** SAVE is enabled when the text differs from the stored notes or the page's undo
        transaction holds changes. */
    void updateSaveButton();

    juce::Label titleLabel, hintLabel;
    juce::TextEditor notesBox;
    juce::ImageButton backButton, saveButton;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void showCreditsBeneath();

    juce::ValueTree& state;
    juce::UndoManager* pageUndoManager;
    TextBoxLAF boxLook;
    juce::Image panel;
};
