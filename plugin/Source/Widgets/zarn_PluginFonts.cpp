/*
 * Turns four embedded font files into juce::Font objects. Each public function passes a key, the
 * font's bytes and their size to fontOn, which takes the typeface from the resource cache and
 * wraps it in a font.
 */
#include "zarn_PluginFonts.h"

#include <QuenbrookData.h>
#include <zarn_widgets/zarn_widgets.h>

namespace zarn::Fonts
{
namespace
{
// The key must differ for each face, since the cache looks typefaces up by it alone.
juce::Font fontOn (const char* key, const char* data, int size)
{
    // The lambda captures data and size by reference, so it may only be run before fontOn returns.
    return juce::Font (zarn::ResourceCache::get (juce::String ("quenbrook.fonts.") + key,
                                                 [&] { return juce::Typeface::createSystemTypefaceFor (data, (size_t) size); }));
}
} // namespace

juce::Font sairaCondensedMedium()
{
    return fontOn ("SairaCondensed_500Medium", QuenbrookData::SairaCondensed_500Medium_ttf, QuenbrookData::SairaCondensed_500Medium_ttfSize);
}

juce::Font sairaCondensedSemiBold()
{
    return fontOn ("SairaCondensed_600SemiBold", QuenbrookData::SairaCondensed_600SemiBold_ttf, QuenbrookData::SairaCondensed_600SemiBold_ttfSize);
}

juce::Font sairaCondensedRegular()
{
    return fontOn ("SairaCondensed_400Regular", QuenbrookData::SairaCondensed_400Regular_ttf, QuenbrookData::SairaCondensed_400Regular_ttfSize);
}

juce::Font sairaCondensedLight()
{
    return fontOn ("SairaCondensed_300Light", QuenbrookData::SairaCondensed_300Light_ttf, QuenbrookData::SairaCondensed_300Light_ttfSize);
}
} // namespace zarn::Fonts
