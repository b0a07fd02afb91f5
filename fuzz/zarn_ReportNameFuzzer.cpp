// Makes file names of arbitrary text through the name functions for names from outside (a
// report link's name, zarn::SafeFileName) and checks each is one safe name directly inside a
// folder: no separator, no "." or "..", nothing that JUCE reads as a home folder, no control,
// format or direction character, no leading or trailing dot or blank, within the system's length.
#include <zarn_cloud/zarn_cloud.h>

#include "zarn_FuzzSupport.h"
#include "Exports/Files/zarn_ReportFileNames.h"

namespace
{
bool isInvisible (juce::juce_wchar c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xad || c == 0x61c || c == 0x180e || (c >= 0x200b && c <= 0x200f)
        || (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb);
}

bool isSafeName (const juce::String& name, const juce::File& folder)
{
    if (name.isEmpty() || name == "." || name == ".." || name.containsAnyOf ("/\\") || name.getNumBytesAsUTF8() > 255)
        return false;

    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        if (isInvisible (*p))
            return false;

    const auto first = name[0], last = name.getLastCharacter();

    if (first == '.' || last == '.' || juce::CharacterFunctions::isWhitespace (first) || juce::CharacterFunctions::isWhitespace (last))
        return false;

    const auto file = folder.getChildFile (name);
    return file.getParentDirectory() == folder && file.getFileName() == name;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static zarn::fuzz::SilentLogger logger;
    static const auto folder = zarn::fuzz::fuzzFile ("zarn-fuzz-names-", "");
    juce::Logger::setCurrentLogger (&logger);

    const auto text = zarn::Utf8Text::fromBytes (reinterpret_cast<const char*> (data), size);

    // A link's name falls back to the fallback's, and that to a fixed one: never empty.
    if (! isSafeName (ReportFileNames::nameFromLink (text, "Report.pdf"), folder))
        __builtin_trap();

    // Empty when nothing is left, for the caller to pick a name.
    if (const auto name = zarn::SafeFileName::make (text); name.isNotEmpty() && ! isSafeName (name, folder))
        __builtin_trap();

    return 0;
}
