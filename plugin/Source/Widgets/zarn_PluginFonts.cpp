#include "zarn_PluginFonts.h"

#include <QuenbrookData.h>

namespace zarn::Fonts
{
namespace
{
juce::Typeface::Ptr makeTypeface (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}
} // namespace

juce::Font sairaCondensedMedium()
{
    static const auto face = makeTypeface (QuenbrookData::SairaCondensed_500Medium_ttf, QuenbrookData::SairaCondensed_500Medium_ttfSize);
    return juce::Font (face);
}

juce::Font sairaCondensedSemiBold()
{
    static const auto face = makeTypeface (QuenbrookData::SairaCondensed_600SemiBold_ttf, QuenbrookData::SairaCondensed_600SemiBold_ttfSize);
    return juce::Font (face);
}

juce::Font sairaCondensedRegular()
{
    static const auto face = makeTypeface (QuenbrookData::SairaCondensed_400Regular_ttf, QuenbrookData::SairaCondensed_400Regular_ttfSize);
    return juce::Font (face);
}

juce::Font sairaCondensedLight()
{
    static const auto face = makeTypeface (QuenbrookData::SairaCondensed_300Light_ttf, QuenbrookData::SairaCondensed_300Light_ttfSize);
    return juce::Font (face);
}
} // namespace zarn::Fonts
