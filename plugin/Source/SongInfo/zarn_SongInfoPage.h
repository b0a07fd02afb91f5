#pragma once

#include "Screens/zarn_ScreenBases.h"

/**
    A page of the song information wizard. Its widgets are written into the state on next and
    exit (after the page undo history is cleared, without undo) and when the editor closes
    (through the page undo manager, which each page's destructor does); back and skip undo the
    page's open transaction and load the page again.
*/
class SongInfoPage : public OVBaseComponent
{
public:
    using OVBaseComponent::OVBaseComponent;

    /** Clears the page undo history and writes the page without undo. */
    void saveToState();

protected:
    /** Writes the page's widgets into the state through the undo manager. */
    virtual void writeToState (juce::UndoManager* undoManager) = 0;

    void saveAndShow (const juce::String& screenName);
    void revertAndShow (const juce::String& screenName);
};
