#pragma once

#include <zarn_rin/zarn_rin.h>

/**
    The bridge between the plug-in's state tree and a RIN document: the export builds a new
    document from the tree, the import replaces the tree's groups by a document's content.

    Both run on the message thread. The export reads the tree and changes nothing; the import
    builds the new content apart from the live tree, puts it in place without an undo manager
    and then flips the root's loadFromRINRefreshToggle so that every page reloads.
*/
struct StateRinBridge
{
    /** A new document holding the tree's song, album, studios, publishers and credits. */
    static zarn::Rin exportStateToRin (const juce::ValueTree& root);

    /** Replaces the content of the root by the document's, keeping the root's currentComponent
        and isLoggedIn. */
    static void importRinToState (const zarn::Rin& document, juce::ValueTree& root);

    /** Appends a studio record made from the participant, with a fresh studioId and an empty
        "RIN_Unused_Sessions", to the StudioGroup of the target root (nothing when it has none). */
    static void importStudios (juce::ValueTree& target, const zarn::Participant& participant);

    /** The text of a split as the file carries it: a number in plain decimal ("33.3", "50"),
        a text unchanged. */
    static juce::String splitText (const juce::var& split);
};
