#pragma once

#include <juce_core/juce_core.h>

namespace zarn::UnionJsonValues
{
/** One number per character of the text, each the character's decimal value (0 for a character
    that is not a digit): "024" gives [0, 2, 4]; an empty text gives an empty array. */
juce::var digitsToArray (const juce::String& digits);

/** One number per ","-separated piece (a double quote quotes), each the value of its leading
    digits after blanks (0 when it has none): "1,,2" gives [1, 0, 2]; an empty text gives an
    empty array. */
juce::var commaListToArray (const juce::String& list);

/** The text with the characters of more that it does not hold yet appended in their order:
    "01" and "12" give "012". */
juce::String appendMissingCharacters (const juce::String& text, const juce::String& more);

/** A social security number as it may leave the program: "XXX-XX-" and the last four of its
    digits, whatever was stored ("1234", "123-45-6789" and "123456789" keep 1234 or 6789).
    Fewer than four digits give "XXX-XX-" and those digits; no digit at all gives "". */
juce::String maskSsn (const juce::String& stored);

/** Masks, in place, every member named "ssn" or "social_security_number" of the JSON value and of
    the objects and arrays inside it (see maskSsn). Values that are not text are left alone. */
void maskSsnMembers (const juce::var& json);
} // namespace zarn::UnionJsonValues
