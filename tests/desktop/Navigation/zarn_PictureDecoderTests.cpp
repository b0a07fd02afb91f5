#include "Navigation/zarn_PictureDecoder.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

TEST (PictureDecoder, PngKeepsItsColoursAndTransparency)
{
    juce::Image source (juce::Image::ARGB, 3, 2, true);
    source.setPixelAt (0, 0, juce::Colour (0xffff0000));
    source.setPixelAt (1, 0, juce::Colour (0x8000ff00));
    source.setPixelAt (2, 1, juce::Colour (0x400000ff));

    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (source, png));

    const auto decoded = PictureDecoder::decodePng (png.getData(), png.getDataSize());
    ASSERT_TRUE (decoded.isValid());
    ASSERT_EQ (decoded.getBounds(), source.getBounds());

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            const auto a = source.getPixelAt (x, y), b = decoded.getPixelAt (x, y);
            SCOPED_TRACE (juce::String (x) + "," + juce::String (y));
            EXPECT_EQ (a.getAlpha(), b.getAlpha());
            EXPECT_NEAR (a.getRed(), b.getRed(), 2);
            EXPECT_NEAR (a.getGreen(), b.getGreen(), 2);
            EXPECT_NEAR (a.getBlue(), b.getBlue(), 2);
        }
}

TEST (PictureDecoder, DamagedOrForeignDataGivesNoPicture)
{
    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (juce::Image (juce::Image::RGB, 40, 40, true), png));
    const auto* bytes = static_cast<const char*> (png.getData());

    juce::MemoryBlock flipped (png.getData(), png.getDataSize());
    flipped[png.getDataSize() / 2] = (char) (flipped[png.getDataSize() / 2] ^ 0x5a);

    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "empty", {} },
        { "signature only", juce::MemoryBlock (bytes, 8) },
        { "cut in half", juce::MemoryBlock (bytes, png.getDataSize() / 2) },
        { "a byte changed", flipped },
        { "text", juce::MemoryBlock ("not a picture at all", 20) },
    };

    for (auto& [name, data] : cases)
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (PictureDecoder::decodePng (data.getData(), data.getSize()).isValid());

        zarn::test::TemporaryFolder folder;
        const auto file = folder.getChildFile ("picture.png");
        ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        EXPECT_FALSE (PictureDecoder::decodeFile (file).isValid());
    }
}
