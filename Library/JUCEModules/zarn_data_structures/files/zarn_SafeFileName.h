#pragma once

namespace zarn
{
/** A file name made from a name that came from outside (the service, a document): what it shows
    is what it is, and the system takes it. */
struct SafeFileName
{
    /** Longest name made, in UTF-8 bytes: below the system's 255, with room for " (99)". */
    static constexpr int maxBytes = 240;

    /** The name without control characters, Unicode's default-ignorable ones (a right-to-left
        override would show "exe.txt" for "txt.exe", tag characters nothing at all), path
        separators and characters other systems refuse, leading dots, spaces of any kind and
        tildes (no hidden file, no home folder: JUCE reads "~" and "~user" as one), trailing
        dots and spaces of any kind; shortened to maxBytes on a character
        boundary, keeping a short extension. Empty when nothing is left, so the caller picks
        its own name. */
    static juce::String make (const juce::String& name);

    /** The file of that name directly inside the folder: the one way a name from outside
        becomes a file. Only a name that make() leaves as it is (apart from its length, at most
        255 bytes; a numbered form of a made name is one) is taken; for any other name, or a
        null folder, a null file. */
    static juce::File childOf (const juce::File& folder, const juce::String& name);
};
} // namespace zarn
