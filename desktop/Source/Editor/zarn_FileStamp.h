#pragma once

#include <zarn_rin/zarn_rin.h>

/**
    A file on disk as it was when it was looked at: whether it was there, its size, its
    modification time and a digest of its bytes (read within the RIN load limit; a larger file
    is known by its size and time only). Two stamps of the same file differ when any of them
    does.
*/
struct FileStamp
{
    /** The file as it is now. */
    static FileStamp of (const juce::File& file);

    bool operator== (const FileStamp& other) const noexcept;
    bool operator!= (const FileStamp& other) const noexcept { return ! operator== (other); }

    bool exists = false;
    juce::int64 size = 0;
    juce::int64 modifiedMs = 0;
    juce::String digest;
};
