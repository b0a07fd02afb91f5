#pragma once

namespace zarn
{
/** The one way JSON from outside the program (a service reply, a file, a text embedded in a
    document) is read.

    It reads every form JUCE's parser reads (strings in double or single quotes, JUCE's escapes,
    a trailing comma) into the same values, without recursion and within fixed bounds: the size
    of the text, the nesting of arrays and objects, the length of a number, the members of one
    object, and what the values may cost in memory compared with the text they came from. An
    escaped surrogate pair ("\ud83d\ude00", the form JUCE itself writes for characters outside
    the Basic Multilingual Plane) is read as the one character; an escaped NUL is dropped, as a
    juce::String cannot hold it.
*/
struct JsonText
{
    /** Deeper nesting of arrays and objects than this is refused by default. */
    static constexpr int maxNestingDepth = 64;

    /** Longer texts are refused. */
    static constexpr size_t maxTextBytes = 64 * 1024 * 1024;

    /** A number (sign, digits, point and exponent) longer than this is refused; JUCE's own
        parser overflows on whole numbers of more than 18 digits and exponents of more than 9. */
    static constexpr int maxNumberLength = 64;

    /** An object with more members than this is refused (each member added searches the ones
        before it). */
    static constexpr int maxObjectMembers = 10000;

    /** The parsed values may cost at most this many times the text's size in memory, plus
        expansionAllowance bytes; a text of tiny values (ten million nulls) is refused. */
    static constexpr size_t maxExpansion = 16;
    static constexpr size_t expansionAllowance = 1024 * 1024;

    /** Parses the text, which must hold an object or an array (or nothing, which gives void),
        into result. On failure result is void and the message says what was wrong and where. */
    static juce::Result parse (const juce::String& text, juce::var& result, int maxDepth = maxNestingDepth);

    /** Parses a text holding any one JSON value (a string, a number...); void on failure. */
    static juce::var parseValue (const juce::String& text, int maxDepth = maxNestingDepth);

    /** While one stands on a thread, the texts parsed on that thread share one count of values,
        at most valueAllowance plus one per bytesPerValue bytes of the document they come from:
        a document's embedded texts together can't make more values than its size allows,
        however they are spread (ten million nulls in one list or in many). */
    class ScopedValueBudget
    {
    public:
        explicit ScopedValueBudget (size_t documentBytes);
        ~ScopedValueBudget();

    private:
        ScopedValueBudget* const previous;
        size_t remaining;
        friend struct JsonText;

        JUCE_DECLARE_NON_COPYABLE (ScopedValueBudget)
    };

    static constexpr size_t bytesPerValue = 64;
    static constexpr size_t valueAllowance = 100000;

    /** Takes count values from the budget standing on this thread, if any; false once it is
        spent. For readers of embedded texts that count values of their own. */
    static bool takeValues (size_t count);
};
} // namespace zarn
