#pragma once

namespace zarn
{

/**
    Replaces a file's content in one step: the data goes to a new file beside the target, is
    flushed to disk and then renamed over the target. A reader sees either the old or the new
    content, and a write that does not complete (a short write, a full disk, a failed flush)
    leaves the old file whole and reports failure.
*/
struct AtomicFileWriter
{
    /** Writes the data to a new file of the given mode beside the target and moves it over the
        target. The target's folder must exist. Returns false when nothing was replaced. */
    static bool replace (const juce::File& target, const void* data, size_t numBytes, int mode);
};

} // namespace zarn
