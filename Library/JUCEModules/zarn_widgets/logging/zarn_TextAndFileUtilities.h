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

/** A path in the folder for the file name that does not exist yet: the name itself when it is
    free, otherwise the name with " (1)", " (2)", ... inserted before its extension.
    A name that would leave the folder (one holding a path separator, "." or "..") has those
    characters replaced, so the result is always directly inside the folder. */
juce::File makeUniqueFileName (const juce::File& folder, const juce::String& fileName);
} // namespace zarn
