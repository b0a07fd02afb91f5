#pragma once

namespace zarn
{

/**
    Replaces a file's content in one step: the data goes to a new file beside the target, is
    flushed to disk and then renamed over the target. A reader sees either the old or the new
    content, and a write that does not complete (a short write, a full disk, a failed flush)
    leaves the old file whole and reports failure.

    What the user set on an existing target is kept: its permission bits stay, its group stays
    where the user may give the file that group, a target without any write permission is
    refused rather than replaced (checked again just before the replacement), a symbolic link
    is written through to the file it points to (the link stays a link), and a file with
    several hard links is written in place, so that every name of it sees the new content (its
    old content is copied aside first and put back when the write fails). After the rename the
    folder is synced as well, so the replacement itself is on disk when the commit succeeds.
*/
struct AtomicFileWriter
{
    /** Ending of the temporary files the writer makes ("." + file name + random part + this).
        A leftover one never ends in a document's extension. */
    static constexpr const char* temporarySuffix = ".partial";

    /** Writes the data to a new file beside the target and moves it over the target. A new
        target gets the given mode; an existing one keeps its own. The target's folder must
        exist. On failure nothing was replaced and the result's message says why. */
    static juce::Result replace (const juce::File& target, const void* data, size_t numBytes, int modeForNewFile);

    /** A replacement written in pieces: made for a target, written to, then committed. Until
        the commit succeeds the target is untouched; one dropped without a commit removes its
        temporary file. After the first failure, writes do nothing and the commit reports it. */
    class Pending
    {
    public:
        /** Checks the target and creates the temporary file, as replace does. */
        Pending (const juce::File& target, int modeForNewFile);
        ~Pending();

        /** Appends the bytes; false once anything has failed. */
        bool write (const void* data, size_t numBytes);

        /** Writes the file to disk and moves it over the target; on failure nothing was
            replaced and the result says why. */
        juce::Result commit();

    private:
        void discard();

        juce::File target;
        juce::HeapBlock<char> temporaryPath;
        int fd = -1;
        mode_t mode = 0;
        gid_t group = (gid_t) -1;
        juce::Result status = juce::Result::ok();

        JUCE_DECLARE_NON_COPYABLE (Pending)
    };

    /** The file a write to the target lands in: the target itself, or the end of its chain of
        symbolic links. Fails for a link that leads nowhere or round in a circle. */
    static juce::Result resolveTarget (const juce::File& target, juce::File& resolved);
};

} // namespace zarn
