#pragma once

namespace zarn
{
/** Parsing XML that comes from outside the program.

    JUCE's parser follows a DOCTYPE's SYSTEM file when it reads from a file, and it recurses once
    per nesting level, so a deeply nested text would run it out of stack. These functions parse
    from the text alone and refuse texts nested deeper than any document of ours. JUCE's parser
    also builds an attribute value one reference at a time, in time quadratic in its length
    (JUCE writes "&", quotes and every non-ASCII character as references); it is handed the
    values with their characters written out, so a parse takes time linear in the text.
*/
struct XmlText
{
    /** Deeper element nesting than this is refused. */
    static constexpr int maxNestingDepth = 256;

    /** The deepest element nesting of the text, counted without parsing it; comments, CDATA
        sections, declarations and processing instructions do not count. Stops counting once
        the given limit is passed.
    */
    static int getNestingDepth (const juce::String& text, int stopAfter = maxNestingDepth);

    /** Parses the text as parseDocument does; null when it refuses it. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

    /** Parses a document from outside more strictly than parse: refuses a document type
        declaration (no document of ours has one, and its entities can blow up to any size), a
        text cut short or not closed, end tags that do not match, an attribute name given twice
        in one tag, more than one root element and
        nesting deeper than maxNestingDepth, a reference to a surrogate or beyond U+10FFFF.
        Processing instructions are dropped before parsing
        (JUCE's parser can loop on them); comments and CDATA sections are kept as they are.
        On failure the root is null and the result says why. */
    static juce::Result parseDocument (const juce::String& text, std::unique_ptr<juce::XmlElement>& root);
};
} // namespace zarn
