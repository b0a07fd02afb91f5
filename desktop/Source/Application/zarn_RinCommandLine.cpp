/*
 * Finds the RIN file to open in a command line: the text is split into plain arguments, each is
 * tested by name and on disk, and the first that passes wins.
 */
#include "zarn_RinCommandLine.h"

#include <sys/stat.h>

namespace zarn::RinCommandLine
{
juce::StringArray split (const juce::String& commandLine)
{
    juce::StringArray arguments;
    arguments.addTokens (commandLine, " \t", "\"");
    arguments.removeEmptyStrings();

    for (auto& argument : arguments)
        argument = argument.unquoted();

    return arguments;
}

bool isOpenableRinPath (const juce::String& path)
{
    if (! path.startsWithChar ('/') || ! path.endsWith (".rin") || path.containsChar ('\0'))
        return false;

    struct stat info
    {};
    // stat() follows links, so a link to a regular file passes, while a folder named "x.rin" does
    // not.
    return ::stat (path.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

juce::File findRinFile (const juce::StringArray& arguments)
{
    for (auto& argument : arguments)
        if (isOpenableRinPath (argument))
            return juce::File (argument);

    return {};
}

juce::File findRinFile (const juce::String& commandLine)
{
    return findRinFile (split (commandLine));
}
} // namespace zarn::RinCommandLine
