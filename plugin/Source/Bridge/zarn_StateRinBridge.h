#pragma once

#include <zarn_rin/zarn_rin.h>

/**
    The bridge between the plug-in's state tree and a RIN document: the export builds a new
    document from the tree, the import replaces the tree's groups by a document's content.

    Both run on the message thread, in time linear in the size of what they read. The export
    reads the tree and changes nothing; the import builds the new content apart from the live
    tree, moves it in place without an undo manager and then flips the root's
    loadFromRINRefreshToggle so that every page reloads.
*/
struct StateRinBridge
{
    /** A new document holding the tree's song, album, studios, publishers, credits and union
        sessions (the rows of the sessions pages on the day of recording). */
    static zarn::Rin exportStateToRin (const juce::ValueTree& root);

    /** What an import did. */
    struct ImportResult
    {
        bool imported = false;

        /** Why nothing was imported, for the user; empty when the import took place. */
        juce::String error;

        /** The kinds of content of the document that the state has no place for, one line each. */
        juce::StringArray notKept;
    };

    /** Replaces the content of the root by the document's, keeping the root's currentComponent
        and isLoggedIn; a document larger than checkImportSize allows changes nothing. */
    static ImportResult importRinToState (const zarn::Rin& document, juce::ValueTree& root);

    /** Loads a RIN file for importRinToState: a file whose party list holds more than
        maxFileParties is refused once parsed, and one whose party list gives more than
        maxImportedParticipants participants as the list is read, before the loader builds its
        participants (which takes many times the file's size for parties of a few bytes each). */
    static zarn::RinLoadResult loadForImport (const juce::File& file);

    /** The most participants checkImportSize allows. */
    static constexpr int maxImportedParticipants = 50000;

    /** Twice the participants checkImportSize allows: the parties a file may hold besides its
        participants are few. */
    static constexpr int maxFileParties = 100000;

    /** Why the document is too large for the plug-in's state (far larger than any project it
        is made for), or empty when it is not. */
    static juce::String checkImportSize (const zarn::Rin& document);

    /** Appends a studio record made from the participant, with a fresh studioId and an empty
        "RIN_Unused_Sessions", to the StudioGroup of the target root (nothing when it has none). */
    static void importStudios (juce::ValueTree& target, const zarn::Participant& participant);

    /** The text of a split as the file carries it: a number in plain decimal ("33.3", "50"),
        a text unchanged. */
    static juce::String splitText (const juce::var& split);
};
