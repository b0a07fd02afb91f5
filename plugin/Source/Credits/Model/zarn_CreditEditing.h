#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    The steps that begin and end the editing of a credit. Each clears the history of both undo
    managers where one credit's editing begins or ends, so that taking back one credit's edits
    never takes back another's.
*/
struct CreditEditing
{
    /** Clears the history of both undo managers (either may be null). */
    static void clearUndoHistories (juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** A new credit, made current and appended to the credit group (no undo); both histories
        cleared. Returns the credit. */
    static juce::ValueTree addCredit (juce::ValueTree& root, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** Makes the credit of this creditUUID current and marks it as being modified (both
        without undo), with both histories cleared and a new transaction begun on the credit
        undo manager, so that abandoning takes back this modification's edits only. */
    static void beginModifying (juce::ValueTree& root, const juce::String& creditUUID, juce::UndoManager* creditUndo,
                                juce::UndoManager* pageUndo);

    /** Leaves the current credit's editing without keeping it: the page's current transaction
        is taken back; a credit being modified is rolled back through the credit undo manager
        and marked ready to load (which puts it back at rest); a new credit is removed. Both
        histories are then cleared. */
    static void abandonCurrentCredit (juce::ValueTree& root, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** The undo manager a page's confirmed writes to the current credit go through: the credit
        undo manager while the credit is being modified, none for a new credit. */
    static juce::UndoManager* creditEditUndoManager (const juce::ValueTree& credit, juce::UndoManager* creditUndo);
};
