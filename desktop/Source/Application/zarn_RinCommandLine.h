#pragma once

#include <juce_core/juce_core.h>

namespace zarn::RinCommandLine
{
/** Splits a command line into its arguments; text in double quotes stays one argument and
    loses its quotes. */
juce::StringArray split (const juce::String& commandLine);

/** Whether the text names a RIN file the program may open: an absolute path, ending in ".rin"
    (lower case, as the program writes it), of an existing regular file. */
bool isOpenableRinPath (const juce::String& path);

/** The first argument that isOpenableRinPath() accepts, or a default juce::File. */
juce::File findRinFile (const juce::StringArray& arguments);

/** The same for a command line given as one text. */
juce::File findRinFile (const juce::String& commandLine);
} // namespace zarn::RinCommandLine
