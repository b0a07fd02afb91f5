#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pictures of the window frame, drawn from our embedded SVG files at their design sizes. */
namespace EmbeddedPictures
{
/** The SVG data drawn into an ARGB image of the given size; an empty image when the data is
    not SVG. */
juce::Image renderSvg (const char* data, int dataSize, int width, int height);

/** The navigation bar's logo, 98 x 94. */
juce::Image navigationLogo();

/** The shadow strip at the navigation bar's right edge, 30 x 136. */
juce::Image navigationShadow();

/** The shadow strip under the header, 29 x 23. */
juce::Image headerShadow();

/** Makes the button show the image in every state, stretched over its bounds, and lets mouse
    clicks through: a shadow over its neighbours. */
void setUpShadow (juce::ImageButton& button, const juce::Image& image);

/** The default profile picture, 59 x 59: normal, under the mouse and pressed. */
juce::Image defaultProfilePicture();
juce::Image defaultProfilePictureOver();
juce::Image defaultProfilePictureDown();
} // namespace EmbeddedPictures
