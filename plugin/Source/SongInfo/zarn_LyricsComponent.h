#pragma once

#include "zarn_LyricsBackground.h"
#include "zarn_LyricsTipsComponent.h"
#include "Frame/zarn_ScreenLookAndFeels.h"

/**
    The song's lyrics and explicit mark (LyricsGroup), under the artist and song of the
    credit group. SAVE stores them and stays; CLOSE drops what was not saved and returns to
    the credit list.
*/
class LyricsComponent : public juce::Component, private juce::ValueTree::Listener
{
public:
    LyricsComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~LyricsComponent() override;

    void resized() override;
    void parentSizeChanged() override;

    /** Loads the text, the tick and the artist line from the state. */
    void showForSong();

    /** Writes the text and the tick without undo and disables SAVE. */
    void saveToState();

    /** SAVE is enabled when the page differs from the state or the page's undo transaction
        holds changes. */
    void updateSaveButton();

    /** Hides every screen of the editor and shows the named one. */
    void showScreen (const juce::String& name);

    LyricsBackground background;
    juce::Label titleLabel, explicitLabel, artistLabel;
    juce::TextEditor lyricsBox;
    juce::ToggleButton explicitTick;
    juce::ImageButton tipsButton, closeButton, saveButton;
    LyricsTipsComponent tips;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void writeLyrics (juce::UndoManager* undoManager);
    juce::ValueTree lyricsGroup() const;

    juce::ValueTree& state;
    juce::UndoManager* pageUndoManager;
    TextBoxLAF boxLook, tickLook;
};
