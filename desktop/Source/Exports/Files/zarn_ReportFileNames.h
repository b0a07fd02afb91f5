#pragma once

#include <zarn_cloud/zarn_cloud.h>

#include <functional>

/**
    The names downloaded reports land under. A name taken from the service's link becomes one
    file name through zarn::SafeFileName, and the file is made directly inside the chosen folder
    through SafeFileName::childOf; a file is never put where another already is: a name that is
    taken gets " (1)", " (2)", ... before its extension.
*/
namespace ReportFileNames
{
/** "+" becomes a blank and "%" with two hexadecimal digits the byte they denote; the bytes are
    read as UTF-8. Any other "%" stays as it is. */
juce::String unescape (const juce::String& text);

/** The text as one file name: zarn::SafeFileName::make's. Empty when nothing is left. */
juce::String legalName (const juce::String& text);

/** The name a link's file is saved under: the last segment of its path (query and fragment
    dropped), unescaped, of which again only the part after the last "/" or "\\" counts, made
    legal; the legal form of the fallback when that leaves nothing, ".", or "..". */
juce::String nameFromLink (const juce::String& link, const juce::String& fallback);

/** The n-th form of a name: the name itself for 0, else the name without its extension, " (n)"
    and the extension (the text from its last "."). */
juce::String numberedName (const juce::String& name, int n);

/** True when the file's parent is exactly the folder. */
bool isDirectlyInside (const juce::File& file, const juce::File& folder);

/** Makes something under the first free numbered form of the name in the folder (each one
    made through SafeFileName::childOf, so a name it does not take makes nothing): make is
    called with each candidate in turn and returns 0 when it made the file, EEXIST when the name
    is taken (try the next), any other errno to give up. Returns the file made, or a null file
    when none could be made within maxAttempts. */
juce::File makeUnderFreeName (const juce::File& folder, const juce::String& name,
                              const std::function<int (const juce::File&)>& make);

/** Gives a finished file in the folder its name without replacing anything: links it under the
    first free numbered form of the name, then removes the old name. The file must already be
    in the folder. Returns the new file, or a null file (and the old file stays) on failure. */
juce::File placeWithoutReplacing (const juce::File& written, const juce::File& folder, const juce::String& name);

/** Creates a new file for writing, failing when anything (a symbolic link included) already
    has that name; the open descriptor, or -1 with errno set. */
int createExclusively (const juce::File& file);

/** Writes all the bytes to the descriptor, going on after interruptions; false on failure. */
bool writeAll (int descriptor, const char* data, size_t numBytes);

constexpr int maxNameBytes = zarn::SafeFileName::maxBytes;
constexpr int maxAttempts = 10000;
} // namespace ReportFileNames
