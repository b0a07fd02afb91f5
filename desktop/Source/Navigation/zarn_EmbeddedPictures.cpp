/*
 * Turns SVG data compiled into the program into images of a fixed size. The picture functions
 * differ only in their data and size and go through renderSvg, which draws anew at each call, so
 * callers keep the result.
 */
#include "zarn_EmbeddedPictures.h"

#include <TrelliskData.h>
#include <zarn_widgets/zarn_widgets.h>

namespace EmbeddedPictures
{
juce::Image renderSvg (const char* data, int dataSize, int width, int height)
{
    auto drawable = zarn::createDrawableFromSvg (juce::String::fromUTF8 (data, dataSize));

    // A size of zero or less also gives the empty image.
    if (drawable == nullptr || width <= 0 || height <= 0)
        return {};

    // Cleared first, so whatever the drawing doesn't cover stays transparent.
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    drawable->drawWithin (g, juce::Rectangle<float> ((float) width, (float) height), juce::RectanglePlacement::stretchToFit, 1.0f);
    return image;
}

juce::Image navigationLogo()
{
    return renderSvg (TrelliskData::navigation_logo_svg, TrelliskData::navigation_logo_svgSize, 98, 94);
}

juce::Image navigationShadow()
{
    return renderSvg (TrelliskData::navigation_shadow_svg, TrelliskData::navigation_shadow_svgSize, 30, 136);
}

juce::Image headerShadow()
{
    return renderSvg (TrelliskData::header_shadow_svg, TrelliskData::header_shadow_svgSize, 29, 23);
}

void setUpShadow (juce::ImageButton& button, const juce::Image& image)
{
    // The flags keep the button's bounds, rescale the image with them and ignore its proportions,
    // so a small strip can fill a long edge.
    button.setImages (false, true, false, image, 1.0f, {}, image, 1.0f, {}, image, 1.0f, {});
    button.setInterceptsMouseClicks (false, false);
}

juce::Image defaultProfilePicture()
{
    return renderSvg (TrelliskData::default_profile_svg, TrelliskData::default_profile_svgSize, 59, 59);
}

juce::Image defaultProfilePictureOver()
{
    return renderSvg (TrelliskData::default_profile_over_svg, TrelliskData::default_profile_over_svgSize, 59, 59);
}

juce::Image defaultProfilePictureDown()
{
    return renderSvg (TrelliskData::default_profile_down_svg, TrelliskData::default_profile_down_svgSize, 59, 59);
}
} // namespace EmbeddedPictures
