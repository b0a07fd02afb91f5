#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    Saving what the add-studio-roles page holds into the current credit's studio-role entry:
    the studio (an existing one of the same name and country, or a new record), the roles under
    the session key, and the entry's flags.

    An entry saved for a studio that another entry of the credit already has joins that entry:
    the roles of the other entry under the same key come first, and the edited entry's other
    sessions move along with it. A new studio never joins another entry. When an edited entry's
    session type changes, the old session is dropped from the edited entry only.
*/
struct StudioRoleSave
{
    /** What the page holds. */
    struct Input
    {
        juce::String studioName, country, sessionType;
        juce::StringArray roles;
    };

    /** Writes the input into the entry that the current credit's currentStudioId names, through
        the given undo manager (nullptr for none); the entry's two flags are written without.
        Missing trees end the save where they are needed. */
    static void save (juce::ValueTree& root, const Input& input, juce::UndoManager* undo);

    /** The same into the given credit's entry. */
    static void save (juce::ValueTree& root, juce::ValueTree credit, const Input& input, juce::UndoManager* undo);

    /** The undo manager a save from the next button uses: the credit's one when the credit or
        the entry is being modified, none for a new credit. */
    static juce::UndoManager* undoManagerForNext (const juce::ValueTree& root, juce::UndoManager* creditUndo);

    /** The roles stored under a session node, role0 up to role(n-1) for its n properties; a
        missing one reads as empty. */
    static juce::StringArray readRoles (const juce::ValueTree& session);

    /** Replaces the session node's properties by the roles, role0 upwards. */
    static void writeRoles (juce::ValueTree& session, const juce::StringArray& roles, juce::UndoManager* undo);

    /** The current credit's entry that its currentStudioId names, or an invalid tree. */
    static juce::ValueTree findCurrentEntry (const juce::ValueTree& root);
};
