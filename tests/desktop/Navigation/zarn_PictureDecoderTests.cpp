/*
 * Tests a decoder that turns PNG, JPEG and GIF bytes into an image, or into an invalid image when
 * it refuses or fails. Good data is compared pixel by pixel with its source or with what JUCE's
 * own readers make of it. Oversized, damaged and foreign data has to come back invalid. The tests
 * use decoded for bytes in memory and decodeFile for files, which adds a limit on the file's size;
 * the inputs are encoded on the spot, read from stored fixtures or built with false dimensions.
 */
#include "Navigation/zarn_PictureDecoder.h"

#include "zarn_PictureFixtures.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
juce::Image decoded (const juce::MemoryBlock& data)
{
    return PictureDecoder::decode (data.getData(), data.getSize());
}

juce::MemoryBlock fixture (const char* name)
{
    juce::MemoryBlock data;
    // A fixture that cannot be read fails the test here but still returns a block, so the caller
    // goes on with what was loaded.
    EXPECT_TRUE (zarn::test::dataFile (juce::String ("pictures/") + name).loadFileAsData (data)) << name;
    return data;
}

void expectSamePixels (const juce::Image& expected, const juce::Image& actual, int tolerance)
{
    ASSERT_TRUE (actual.isValid());
    // Equal bounds are required before the loops, which use the expected size to read pixels from
    // both images.
    ASSERT_EQ (actual.getBounds(), expected.getBounds());
    EXPECT_EQ (actual.hasAlphaChannel(), expected.hasAlphaChannel());

    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
        {
            const auto a = expected.getPixelAt (x, y), b = actual.getPixelAt (x, y);

            // Alpha must match exactly, and the tolerance applies to each colour channel by
            // itself. The first mismatch ends the comparison, so one wrong picture does not report
            // thousands of pixels.
            if (a.getAlpha() != b.getAlpha() || std::abs (a.getRed() - b.getRed()) > tolerance
                || std::abs (a.getGreen() - b.getGreen()) > tolerance || std::abs (a.getBlue() - b.getBlue()) > tolerance)
            {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << a.toDisplayString (true) << " became "
                              << b.toDisplayString (true);
                return;
            }
        }
}
} // namespace

TEST (PictureDecoder, PngKeepsItsColoursAndTransparency)
{
    juce::Image source (juce::Image::ARGB, 3, 2, true);
    source.setPixelAt (0, 0, juce::Colour (0xffff0000));
    source.setPixelAt (1, 0, juce::Colour (0x8000ff00));
    source.setPixelAt (2, 1, juce::Colour (0x400000ff));

    const auto picture = decoded (zarn::test::encoded (juce::PNGImageFormat(), source));
    // ARGB images hold colours multiplied by their alpha, so half and quarter transparent pixels
    // can shift slightly by rounding; hence a tolerance of 2. The opaque picture below has no such
    // loss and must match exactly.
    expectSamePixels (source, picture, 2);

    // An opaque one is an RGB picture, as the framework's reader gives it.
    juce::Image opaque (juce::Image::RGB, 5, 4, true);
    opaque.clear ({ 1, 1, 2, 2 }, juce::Colours::orange);
    expectSamePixels (opaque, decoded (zarn::test::encoded (juce::PNGImageFormat(), opaque)), 0);
}

TEST (PictureDecoder, JpegAndGifDecodeAsTheFrameworksReadersReadThem)
{
    // The largest values are 39 * 6 = 234 and 23 * 10 = 230, so no channel wraps around in its 8
    // bits.
    juce::Image gradient (juce::Image::RGB, 40, 24, true);

    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            gradient.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 6), (juce::uint8) (y * 10), (juce::uint8) 128));

    const auto jpeg = zarn::test::encoded (juce::JPEGImageFormat(), gradient);
    // JPEG loses detail, so the reference is what the framework reads from the same bytes, not the
    // gradient. The tolerance of 3 leaves room for rounding that differs between decoders.
    expectSamePixels (juce::ImageFileFormat::loadFrom (jpeg.getData(), jpeg.getSize()), decoded (jpeg), 3);

    // Progressive and grey JPEGs; GIFs with a global or local palette, interlaced, transparent,
    // and of two frames (the first is the picture).
    for (const auto* name : { "progressive.jpg", "gray.jpg", "plain.gif", "interlaced-transparent.gif", "two-frames.gif" })
    {
        SCOPED_TRACE (name);
        const auto data = fixture (name);
        const auto expected = juce::ImageFileFormat::loadFrom (data.getData(), data.getSize());
        // Without this, a fixture that the framework cannot read either would give an empty
        // reference.
        ASSERT_TRUE (expected.isValid());
        expectSamePixels (expected, decoded (data), juce::String (name).endsWith (".jpg") ? 3 : 0);
    }
}

TEST (PictureDecoder, PicturesLargerThanAnyRealOneAreRefusedBeforeTheyAreDecoded)
{
    const auto png = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 10, 10, true));
    const auto jpeg = zarn::test::encoded (juce::JPEGImageFormat(), juce::Image (juce::Image::RGB, 16, 16, true));

    // Most claim more than the limits over a few bytes of data: the framework's readers
    // allocate the claimed size and write through what they could not allocate.
    const std::pair<const char*, juce::MemoryBlock> bombs[] = {
        { "GIF of 65535 x 65535", zarn::test::gifClaiming (65535, 65535) },
        { "GIF one wider than the limit", zarn::test::gifClaiming (PictureDecoder::maximumSide + 1, 1) },
        { "JPEG of 65500 x 65500", zarn::test::jpegClaiming (jpeg, 65500, 65500) },
        { "JPEG of 30000 x 30000", zarn::test::jpegClaiming (jpeg, 30000, 30000) },
        { "JPEG one taller than the limit", zarn::test::encoded (juce::JPEGImageFormat(), juce::Image (juce::Image::RGB, 8, PictureDecoder::maximumSide + 1, true)) },
        { "PNG of 65535 x 65535 with ten rows", zarn::test::pngClaiming (png, 65535, 65535) },
        { "PNG one wider than the limit", zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, PictureDecoder::maximumSide + 1, 2, true)) },
    };

    for (auto& [name, data] : bombs)
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (decoded (data).isValid());
    }

    // Shows how little data such a claim takes: the whole file is 35 bytes.
    EXPECT_EQ (zarn::test::gifClaiming (65535, 65535).getSize(), 35u);

    // At the limit a picture still decodes: a cover of thousands of pixels a side is common.
    const auto wide = decoded (zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, PictureDecoder::maximumSide, 2, true)));
    EXPECT_EQ (wide.getWidth(), PictureDecoder::maximumSide);
    const auto tall = decoded (zarn::test::encoded (juce::JPEGImageFormat(), juce::Image (juce::Image::RGB, 8, PictureDecoder::maximumSide, true)));
    EXPECT_EQ (tall.getHeight(), PictureDecoder::maximumSide);
}

TEST (PictureDecoder, DamagedOrForeignDataGivesNoPicture)
{
    const auto png = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 40, 40, true));
    const auto jpeg = zarn::test::encoded (juce::JPEGImageFormat(), juce::Image (juce::Image::RGB, 40, 40, true));
    const auto gif = fixture ("plain.gif");
    const auto* bytes = static_cast<const char*> (png.getData());

    auto flipped = png;
    // XOR with a non-zero value is sure to change the byte, and the length stays the same. PNG
    // chunks carry checksums, so such a change can be noticed.
    flipped[png.getSize() / 2] = (char) (flipped[png.getSize() / 2] ^ 0x5a);

    // A GIF whose first code is no colour, and one whose codes run past the table.
    auto badFirstCode = zarn::test::gifClaiming (1, 1);
    // Both changes fall after the 13 bytes of the GIF header and screen description, and the
    // claimed sizes of 1 x 1 and 4 x 1 are small, so the refusal has to come from the image data.
    badFirstCode[31] = 0x07;
    auto pastTheTable = zarn::test::gifClaiming (4, 1);
    pastTheTable[31] = (char) 0xc4;

    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "empty", {} },
        { "PNG signature only", juce::MemoryBlock (bytes, 8) },
        { "PNG cut in half", juce::MemoryBlock (bytes, png.getSize() / 2) },
        { "PNG with a byte changed", flipped },
        { "JPEG cut after its header", juce::MemoryBlock (jpeg.getData(), 40) },
        { "GIF cut in half", juce::MemoryBlock (gif.getData(), gif.getSize() / 2) },
        { "GIF header only", juce::MemoryBlock (gif.getData(), 13) },
        { "GIF with a bad first code", badFirstCode },
        { "GIF with a code past the table", pastTheTable },
        { "text", juce::MemoryBlock ("not a picture at all", 20) },
    };

    for (auto& [name, data] : cases)
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (decoded (data).isValid());

        zarn::test::TemporaryFolder folder;
        const auto file = folder.getChildFile ("picture.png");
        // Every case gets the same .png name, whatever its bytes are. With no bytes to write,
        // replaceWithData deletes the file, so the empty case checks a missing file here.
        ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        EXPECT_FALSE (PictureDecoder::decodeFile (file).isValid());
    }
}

TEST (PictureDecoder, AFileIsReadByItsBytesWithinTheSizeLimit)
{
    zarn::test::TemporaryFolder folder;
    const auto jpeg = zarn::test::encoded (juce::JPEGImageFormat(), juce::Image (juce::Image::RGB, 12, 7, true));

    // The name says nothing: a JPEG called .png, or with no extension, is a JPEG.
    for (const auto* name : { "picture.png", "picture" })
    {
        const auto file = folder.getChildFile (name);
        ASSERT_TRUE (file.replaceWithData (jpeg.getData(), jpeg.getSize()));
        EXPECT_EQ (PictureDecoder::decodeFile (file).getWidth(), 12) << name;
    }

    // Larger than the limit is not read, whatever it holds.
    const auto large = folder.getChildFile ("large.jpg");
    {
        juce::FileOutputStream out (large);
        ASSERT_TRUE (out.write (jpeg.getData(), jpeg.getSize()));
        // The file starts with a complete JPEG, and the zeros alone reach the limit, so the total
        // exceeds it by the size of the JPEG. Decoders commonly ignore bytes after a JPEG's end,
        // so without the size check this could still give a picture.
        ASSERT_TRUE (out.writeRepeatedByte (0, (size_t) PictureDecoder::maximumFileBytes));
    }
    EXPECT_FALSE (PictureDecoder::decodeFile (large).isValid());
    // A folder and a missing file cannot be read as data and must also end in an invalid image.
    EXPECT_FALSE (PictureDecoder::decodeFile (folder.getFolder()).isValid());
    EXPECT_FALSE (PictureDecoder::decodeFile (folder.getChildFile ("missing.gif")).isValid());
}
