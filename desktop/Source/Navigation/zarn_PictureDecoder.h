#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    Decodes picture files that come from outside, such as downloaded profile pictures. PNG data
    is read through libpng's own error-checked interface, because the framework's PNG reader
    crashes on damaged PNG data when built against the system's libpng; other formats go to the
    framework's readers. The format is taken from the file name's extension, else from the
    file's first bytes.
*/
namespace PictureDecoder
{
/** The decoded picture, or an invalid image when the file can't be read or decoded. */
juce::Image decodeFile (const juce::File& file);

/** The decoded PNG data, or an invalid image. */
juce::Image decodePng (const void* data, size_t size);
} // namespace PictureDecoder
