#pragma once

#include <juce_core/juce_core.h>

/**
    The notice after an import of a RIN file of which not everything was kept: the kinds of
    data left out in the user's words, a handful of lines at most, and every line of detail
    (the file's elements the reader left out, what the plug-in's state has no place for) in
    the log.
*/
struct ImportNotice
{
    /** The kind of data a line of detail names ("second names", "places of birth", ...);
        "other details" for a line of no known kind. */
    static juce::String kindOf (const juce::String& detail);

    /** The notice's text for the lines of detail: each kind once, in the order first met, at
        most maxKinds lines (the rest together as "other details"). */
    static juce::String message (const juce::StringArray& details);

    /** Writes the lines of detail to the log, one entry. */
    static void log (const juce::StringArray& details);

    static constexpr int maxKinds = 5;
    static constexpr const char* title = "Warning: Some data was not kept";
};
