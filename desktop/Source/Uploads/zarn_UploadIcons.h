#pragma once

#include <juce_core/juce_core.h>

/** The SVG texts of the upload page's icons, drawn for this program. */
namespace UploadIcons
{
juce::String imageIcon(); ///< a picture frame, 512 x 384: stands in for a file that is no image
juce::String imagePlus(); ///< attach one image
juce::String imagesPlus(); ///< attach several images
juce::String imageMinus(); ///< remove an image
juce::String trashDark(); ///< remove a file
juce::String editDark(); ///< edit notes
juce::String soundwave(); ///< a recording's row
juce::String album(); ///< a release's row
} // namespace UploadIcons
