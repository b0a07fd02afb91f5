/*
 * Keeps two pictures as SVG text and parses the text anew on each call, so every caller owns a
 * drawable of its own.
 */
#include "zarn_CloudProjectIcons.h"

namespace CloudProjectIcons
{
namespace
{
// Each bar is centred on y = 24: the tallest is 36 high and starts at 24 - 18 = 6. Keep y at 24
// minus half the height when changing one.
const char* const recordingSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<g fill="#8500d1">
<rect x="4" y="20" width="4" height="8" rx="2"/>
<rect x="11" y="14" width="4" height="20" rx="2"/>
<rect x="18" y="6" width="4" height="36" rx="2"/>
<rect x="25" y="11" width="4" height="26" rx="2"/>
<rect x="32" y="17" width="4" height="14" rx="2"/>
<rect x="39" y="21" width="4" height="6" rx="2"/>
</g></svg>)";

// Later circles are painted over earlier ones, so the order runs from the largest to the smallest.
const char* const albumSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<circle cx="24" cy="24" r="21" fill="#333434"/>
<circle cx="24" cy="24" r="15" fill="none" stroke="#616161" stroke-width="1"/>
<circle cx="24" cy="24" r="8" fill="#8500d1"/>
<circle cx="24" cy="24" r="2.5" fill="#ffffff"/>
</svg>)";

std::unique_ptr<juce::Drawable> fromSvg (const char* text)
{
    // Text that is not well-formed XML gives no element, and the caller then receives a null
    // pointer.
    if (auto xml = juce::parseXML (juce::String (text)))
        return juce::Drawable::createFromSVG (*xml);

    return {};
}
} // namespace

std::unique_ptr<juce::Drawable> createRecordingIcon()
{
    return fromSvg (recordingSvg);
}

std::unique_ptr<juce::Drawable> createAlbumIcon()
{
    return fromSvg (albumSvg);
}
} // namespace CloudProjectIcons
