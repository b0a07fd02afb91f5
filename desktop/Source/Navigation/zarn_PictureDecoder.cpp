#include "zarn_PictureDecoder.h"

#include <png.h>

namespace PictureDecoder
{
juce::Image decodePng (const void* data, size_t size)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;

    if (png_image_begin_read_from_memory (&png, data, size) == 0)
        return {};

    constexpr int maximumSide = 16384;

    if (png.width == 0 || png.height == 0 || png.width > maximumSide || png.height > maximumSide)
    {
        png_image_free (&png);
        return {};
    }

    png.format = PNG_FORMAT_BGRA;
    std::vector<png_byte> pixels (PNG_IMAGE_SIZE (png));

    if (png_image_finish_read (&png, nullptr, pixels.data(), 0, nullptr) == 0)
    {
        png_image_free (&png);
        return {};
    }

    const auto width = (int) png.width;
    const auto height = (int) png.height;
    juce::Image image (juce::Image::ARGB, width, height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        auto* source = pixels.data() + (size_t) y * (size_t) width * 4;

        for (int x = 0; x < width; ++x, source += 4)
        {
            bitmap.setPixelColour (x, y, juce::Colour (source[2], source[1], source[0], source[3]));
        }
    }

    return image;
}

juce::Image decodeFile (const juce::File& file)
{
    juce::MemoryBlock data;

    if (! file.existsAsFile() || ! file.loadFileAsData (data) || data.getSize() == 0)
        return {};

    juce::MemoryInputStream stream (data, false);
    auto* format = juce::ImageFileFormat::findImageFormatForFileExtension (file);

    if (format == nullptr)
        format = juce::ImageFileFormat::findImageFormatForStream (stream);

    if (format == nullptr)
        return {};

    stream.setPosition (0);

    if (! format->canUnderstand (stream))
        return {};

    if (dynamic_cast<juce::PNGImageFormat*> (format) != nullptr)
        return decodePng (data.getData(), data.getSize());

    stream.setPosition (0);
    return format->decodeImage (stream);
}
} // namespace PictureDecoder
