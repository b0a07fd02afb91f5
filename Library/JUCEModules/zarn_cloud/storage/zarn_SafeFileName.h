#pragma once

namespace zarn
{
/** A file name made from a name that came from outside (the service, a document): what it shows
    is what it is, and the system takes it. */
struct SafeFileName
{
    /** Longest name made, in UTF-8 bytes: below the system's 255, with room for " (99)". */
    static constexpr int maxBytes = 240;

    /** The name without control, format and direction characters (a right-to-left override
        would show "exe.txt" for "txt.exe"), path separators and characters other systems
        refuse, leading dots and spaces (no hidden file), trailing dots and spaces; shortened
        to maxBytes on a character boundary, keeping a short extension. Empty when nothing is
        left, so the caller picks its own name. */
    static juce::String make (const juce::String& name);
};
} // namespace zarn
