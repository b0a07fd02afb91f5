#pragma once

namespace zarn
{
/** Parsing JSON that comes from outside the program (embedded in a document, a service reply).

    JUCE's JSON parser recurses once per nesting level, so a deeply nested text would run it out
    of stack, and it reads the two halves of an escaped surrogate pair ("\ud83d\ude00", the form
    JUCE itself writes for characters outside the Basic Multilingual Plane) as two broken
    characters. parse refuses texts nested deeper than the given bound and joins such pairs.
*/
struct JsonText
{
    /** Deeper nesting of arrays and objects than this is refused by default. */
    static constexpr int maxNestingDepth = 64;

    /** The deepest nesting of arrays and objects in the text, counted without parsing it
        (brackets inside strings do not count). Stops counting once the limit is passed. */
    static int getNestingDepth (const juce::String& text, int stopAfter = maxNestingDepth);

    /** Parses the text as JSON into result (void on failure). Fails without parsing when the
        text nests deeper than maxDepth or holds a number of more than 18 digits (JUCE's parser
        would overflow on it), and with JUCE's message when it is no valid JSON. */
    static juce::Result parse (const juce::String& text, juce::var& result, int maxDepth = maxNestingDepth);
};
} // namespace zarn
