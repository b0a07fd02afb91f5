#include <ZarnWidgetsData.h>

namespace zarn
{
juce::String getEmbeddedSvgText (const juce::String& fileName)
{
    // The binary data names files with every character other than letters and digits as "_".
    juce::String resourceName;

    for (auto c : fileName)
        resourceName << (juce::CharacterFunctions::isLetterOrDigit (c) ? juce::String::charToString (c) : "_");

    int size = 0;

    if (auto* data = ZarnWidgetsData::getNamedResource (resourceName.toRawUTF8(), size))
        return juce::String::fromUTF8 (data, size);

    return {};
}
} // namespace zarn
