#pragma once

namespace zarn
{
/** The whole number at the start of a text after trimming white space ("  42abc" gives 42);
    0 when the trimmed text does not start with a digit. Values above the int range give the
    largest int. */
int parseLeadingInteger (const juce::String& text);

/** The whole number formed by the run of decimal digits at the end of the text, negative when
    a '-' stands right before the run ("Job-12" gives -12, "A12" gives 12). digitCount receives
    the number of those digits; a text that does not end in a digit gives 0 with a count of 0.
    Values beyond the int range are clamped to it. */
int parseTrailingInteger (const juce::String& text, int& digitCount);

/** A path in the folder for the file name that does not exist yet: the name as
    zarn::SafeFileName makes it ("_" when nothing is left) when it is free, otherwise with
    " (1)", " (2)", ... inserted before its extension. Made through SafeFileName::childOf, so the
    result is always directly inside the folder (a null file for a null folder). */
juce::File makeUniqueFileName (const juce::File& folder, const juce::String& fileName);
} // namespace zarn
