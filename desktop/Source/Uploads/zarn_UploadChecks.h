#pragma once

#include <zarn_rin/zarn_rin.h>

/**
    The checks run before an upload: the chosen files must agree on each release's release
    date, and no two files of a release may have the same track on the same disc.
*/
struct UploadChecks
{
    /** What the checks read of one chosen file (empty texts for a file that does not load). */
    struct FileFacts
    {
        juce::String albumTitle, releaseDate, trackNumber, discNumber, title;

        static FileFacts read (const juce::File& rinFile);
    };

    /** The album title of the last release row (in row order) whose files name two different
        release dates; empty when they agree. Album titles match ignoring case; a file without
        a date is taken over while the release has none yet. */
    static juce::String conflictingReleaseDate (const juce::StringArray& releaseRowTitles,
                                                const juce::Array<FileFacts>& files);

    /** The text listing each file whose track and disc repeat those of any earlier file of the
        same release (album titles compared exactly); empty when there is none. Files without a
        track number never conflict; a track that is no number reads as 0. */
    static juce::String conflictingTrackNumbers (const juce::StringArray& releaseRowTitles,
                                                 const juce::Array<FileFacts>& files);
};
