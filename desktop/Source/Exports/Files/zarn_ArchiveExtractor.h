#pragma once

#include <juce_core/juce_core.h>

/**
    Unpacks a downloaded zip archive into a new folder beside it, named after the archive
    (numbered when that name is taken). Every entry must land inside that folder: each name of
    its path is made by zarn::SafeFileName, and every folder and file is made through
    SafeFileName::childOf, checked before it is made. An entry whose name is not UTF-8 (looked
    for before JUCE's reader opens the archive), that is a symbolic link, has an absolute path, a ".." segment or a name of which nothing is left ("~"), or would make the
    archive hold more than maxEntries entries or maxTotalBytes of content fails the extraction.
    On failure the new folder is removed and the archive stays; on success the archive is
    deleted.
*/
namespace ArchiveExtractor
{
struct Limits
{
    int maxEntries = 2000;
    juce::int64 maxTotalBytes = 1024LL * 1024 * 1024;
};

/** The folder the archive was unpacked into, or the archive itself when it could not be. */
juce::File extract (const juce::File& archive, const Limits& limits = {});

/** The entry's path relative to the folder it is unpacked into, "\\" read as "/", "."
    segments dropped and each name made by zarn::SafeFileName; empty when the entry must not be
    unpacked (absolute, "..", empty, a control character, a name of which nothing is left). */
juce::String safeRelativePath (const juce::String& entryName);
} // namespace ArchiveExtractor
