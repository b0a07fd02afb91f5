#pragma once

namespace zarn
{
/** Numbers read from text that comes from outside the program.

    juce::String::getDoubleValue builds the exponent in an int, which overflows (undefined
    behaviour) for exponents of ten digits or more; toDouble reads the same numbers without it,
    and reads no infinity or NaN from words ("inf" gives 0), which JSON could not carry.
*/
struct NumberText
{
    /** The decimal number at the start of the text (after white space and an optional sign),
        as getDoubleValue reads it: "2.5kg" gives 2.5, "" and "abc" give 0. A number too large
        for a double gives infinity with its sign, one too small gives 0. */
    static double toDouble (const juce::String& text);
};
} // namespace zarn
