#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    Decodes every picture that comes from outside: profile pictures from the service, covers
    and pictures the user chooses. The format is taken from the data's first bytes (PNG, JPEG
    or GIF, whatever the file is called), and the picture's size from its header before
    anything is decoded: a picture wider or taller than maximumSide, or of more than
    maximumPixels, is refused, as is a file larger than maximumFileBytes. PNG is read through
    libpng's error-checked interface and JPEG through libjpeg with an error handler that
    stops the decoding, because the framework's readers allocate whatever size a header
    claims and carry on past errors; GIF (its first frame) is read here. Damaged data gives no
    picture, never a crash.

    A large picture takes a while: decode on a worker thread, never on the message thread.
*/
namespace PictureDecoder
{
constexpr int maximumSide = 10000;
constexpr juce::int64 maximumPixels = 100'000'000;
constexpr juce::int64 maximumFileBytes = 32 * 1024 * 1024;

/** The decoded picture, or an invalid image when the data is no picture of a format read
    here, is damaged, or is larger than the limits. An opaque picture is an RGB image, one
    with transparency an ARGB image. */
juce::Image decode (const void* data, size_t size);

/** The same for a file, read only when it is a regular file within maximumFileBytes. */
juce::Image decodeFile (const juce::File& file);
} // namespace PictureDecoder
