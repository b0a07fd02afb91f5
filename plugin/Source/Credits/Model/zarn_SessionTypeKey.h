#pragma once

#include <juce_core/juce_core.h>

/**
    The tree type of a credit's session node for a session type, and back. The DDEX session
    types have fixed keys (the display name with "-" for each space, so "Pre-Production" stays
    "Pre-Production"); no session type is "NONE"; any other text is escaped into a key that
    starts with "_" and is a valid XML name whatever the text holds, so a crafted session type
    can never make the state unsavable. Every reader and writer of session nodes goes through
    these two functions.
*/
struct SessionTypeKey
{
    /** The key of a session type: a valid XML name, never empty. */
    static juce::String encode (const juce::String& sessionType);

    /** The session type of a key; "NONE" and "RINIMPORT" are no session type. A key of neither
        form (an older state's) reads with its "-" as spaces. */
    static juce::String decode (const juce::String& key);

    static inline const juce::String noSessionType { "NONE" };
    static inline const juce::String importedRoles { "RINIMPORT" };
};
