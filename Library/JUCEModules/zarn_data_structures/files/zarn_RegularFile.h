#pragma once

namespace zarn
{
/** Reads a file from outside the program whole, within a size limit: only a regular file
    (following links), opened without waiting, so a FIFO, a device or a folder in its place
    fails at once instead of blocking or never ending. */
struct RegularFile
{
    /** Reads the file into data; fails when it is missing, no regular file, larger than
        maxBytes, or cannot be read whole. */
    static juce::Result read (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& data);

    /** The same, as UTF-8 text. */
    static juce::Result readText (const juce::File& file, juce::int64 maxBytes, juce::String& text);

    /** True when the path names a regular file (following links). */
    static bool isRegular (const juce::File& file);
};
} // namespace zarn

namespace zarn
{
/** Creates a folder and every missing folder above it as 0700 (existing ones are left as they
    are); true when the folder is there afterwards. */
bool createPrivateFolders (const juce::File& folder);
} // namespace zarn
