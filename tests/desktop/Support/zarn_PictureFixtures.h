#pragma once

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

/** Pictures made in a test: encoded ones, and ones whose header claims a size their data
    doesn't have. */
namespace zarn::test
{
inline juce::MemoryBlock encoded (juce::ImageFileFormat&& format, const juce::Image& image)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE (format.writeImageToStream (image, out));
    return out.getMemoryBlock();
}

inline void putBigEndian16 (juce::MemoryBlock& data, size_t at, int value)
{
    data[at] = (char) (value >> 8);
    data[at + 1] = (char) value;
}

inline void putBigEndian32 (juce::MemoryBlock& data, size_t at, juce::uint32 value)
{
    for (size_t i = 0; i < 4; ++i)
        data[at + i] = (char) (value >> (24 - 8 * i));
}

/** The CRC-32 of a PNG chunk. */
inline juce::uint32 pngChecksum (const void* data, size_t size)
{
    juce::uint32 crc = 0xffffffffu;

    for (size_t i = 0; i < size; ++i)
    {
        crc ^= static_cast<const juce::uint8*> (data)[i];

        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }

    return ~crc;
}

/** The PNG with the size in its header changed (and the header's checksum made to match). */
inline juce::MemoryBlock pngClaiming (juce::MemoryBlock png, juce::uint32 width, juce::uint32 height)
{
    putBigEndian32 (png, 16, width);
    putBigEndian32 (png, 20, height);
    putBigEndian32 (png, 29, pngChecksum (static_cast<const char*> (png.getData()) + 12, 17));
    return png;
}

/** The JPEG with the size in its frame header changed. */
inline juce::MemoryBlock jpegClaiming (juce::MemoryBlock jpeg, int width, int height)
{
    const auto* bytes = static_cast<const juce::uint8*> (jpeg.getData());

    for (size_t i = 2; i + 9 < jpeg.getSize(); ++i)
        if (bytes[i] == 0xff && bytes[i + 1] == 0xc0)
        {
            putBigEndian16 (jpeg, i + 5, height);
            putBigEndian16 (jpeg, i + 7, width);
            return jpeg;
        }

    ADD_FAILURE() << "no frame header";
    return {};
}

/** A 35-byte GIF whose only frame claims the given size over a few pixels of data. */
inline juce::MemoryBlock gifClaiming (int width, int height)
{
    const auto lo = [] (int v) { return (char) (v & 0xff); };
    const auto hi = [] (int v) { return (char) (v >> 8); };
    const char bytes[] = { 'G', 'I', 'F', '8', '9', 'a', lo (width), hi (width), lo (height), hi (height), (char) 0x80, 0, 0,
                           0, 0, 0, (char) 0xff, (char) 0xff, (char) 0xff,
                           ',', 0, 0, 0, 0, lo (width), hi (width), lo (height), hi (height), 0,
                           2, 2, 0x44, 0x01, 0, ';' };
    return { bytes, sizeof (bytes) };
}
} // namespace zarn::test
