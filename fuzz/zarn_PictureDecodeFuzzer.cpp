// Decodes arbitrary bytes as a picture from outside and checks that what decodes stays within
// the decoder's limits and that every pixel of it can be read.
#include <juce_graphics/juce_graphics.h>

#include "Navigation/zarn_PictureDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto image = PictureDecoder::decode (data, size);

    if (! image.isValid())
        return 0;

    const auto width = image.getWidth(), height = image.getHeight();

    if (width > PictureDecoder::maximumSide || height > PictureDecoder::maximumSide
        || (juce::int64) width * height > PictureDecoder::maximumPixels)
        std::abort();

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    juce::uint32 sum = 0;

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            sum += pixels.getPixelColour (x, y).getARGB();

    // Keeps the reads from being optimised away.
    if (sum == 0x5eed5eedu && width == 0)
        std::abort();

    return 0;
}
