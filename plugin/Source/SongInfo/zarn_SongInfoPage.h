#pragma once

#include "Frame/zarn_ScreenBases.h"

/**
    A page of the song information wizard. Its widgets are written into the state on next and
    exit (after the page undo history is cleared, without undo) and when the editor closes
    (through the page undo manager, only what differs, which each page's destructor does through
    writeOnClose); back and skip undo the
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

    /** The page has loaded its widgets from the state: what they show now counts as
        unchanged. Called at the end of each page's refreshFromState. */
    void loaded();

    /** The editor is closing: the values the user changed since the page last loaded or saved
        go into the state through the page undo manager; the others are not rewritten (a stored
        "1" shown as Yes stays as it is), so a page that has reloaded a restored project changes
        nothing in it. Called from the page's destructor. */
    void writeOnClose();

    void saveAndShow (const juce::String& screenName);
    void revertAndShow (const juce::String& screenName);

private:
    /** What writeToState would write, written into a copy of the group. */
    juce::NamedValueSet shownValues();

    juce::NamedValueSet loadedValues;
};
