/*
 * Decodes PNG, JPEG and GIF data into software images, choosing the decoder by the first bytes of
 * the content. All three check the size with sizeIsAllowed before they allocate pixels, and all
 * report failure as an invalid image. PNG goes through libpng's simplified interface and JPEG
 * through libjpeg, whose errors come back by longjmp. GIF is read here by hand: GifReader walks
 * the blocks to the first frame, decompress turns its codes into palette indices, and PixelWriter
 * puts these into the image.
 */
#include "zarn_PictureDecoder.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <jpeglib.h>

namespace PictureDecoder
{
namespace
{
bool sizeIsAllowed (juce::int64 width, juce::int64 height)
{
    // Both sides are checked before they are multiplied, and in 64 bits, so the product can't
    // overflow.
    return width > 0 && height > 0 && width <= maximumSide && height <= maximumSide && width * height <= maximumPixels;
}

// An image whose pixels could not be had is refused rather than written through.
juce::Image allocate (juce::Image::PixelFormat format, int width, int height, bool clear = false)
{
    // The software type keeps the pixels in ordinary memory, which the decoders write directly.
    // Only the GIF reader asks for clearing, because the other two fill every row or return
    // nothing.
    juce::Image image (format, width, height, clear, juce::SoftwareImageType());
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readOnly);
    return bitmap.data != nullptr ? image : juce::Image();
}

bool startsWith (const juce::uint8* data, size_t size, const char* prefix, size_t length)
{
    // The length is tested first, so short data is not read past its end.
    return size >= length && std::memcmp (data, prefix, length) == 0;
}

//==============================================================================
juce::Image decodePng (const void* data, size_t size)
{
    png_image png {};
    // libpng refuses the structure unless the version is set before the first call.
    png.version = PNG_IMAGE_VERSION;

    if (png_image_begin_read_from_memory (&png, data, size) == 0)
        return {};

    if (! sizeIsAllowed (png.width, png.height))
    {
        // After a successful begin, libpng holds memory that must be released on each way out
        // before the pixels are read.
        png_image_free (&png);
        return {};
    }

    const auto hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Setting the format here makes libpng convert palette, grey and 16-bit files to 8 bits per
    // channel while reading.
    png.format = hasAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;

    // Decoded straight into the image, in the framework's byte order (blue, green, red, alpha).
    auto image = allocate (hasAlpha ? juce::Image::ARGB : juce::Image::RGB, (int) png.width, (int) png.height);

    if (! image.isValid())
    {
        png_image_free (&png);
        return {};
    }

    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readWrite);

    // The image's own line stride is passed, since its rows may be longer than their pixels.
    if (png_image_finish_read (&png, nullptr, bitmap.data, bitmap.lineStride, nullptr) == 0)
    {
        png_image_free (&png);
        return {};
    }

    if (hasAlpha)
        for (int y = 0; y < bitmap.height; ++y)
        {
            // libpng delivers plain colour values, while the framework's ARGB pixels hold colours
            // already multiplied by alpha: red 255 at alpha 128 becomes about half.
            auto* pixel = reinterpret_cast<juce::PixelARGB*> (bitmap.getLinePointer (y));

            for (int x = 0; x < bitmap.width; ++x)
                pixel[x].premultiply();
        }

    return image;
}

//==============================================================================
struct JpegErrors
{
    // Must stay the first member: stopJpeg gets a pointer to it and casts that to the whole
    // structure.
    jpeg_error_mgr manager {};
    std::jmp_buf jump {};
};

// Many small progressive scans decode a tiny file for minutes.
constexpr int maximumJpegScans = 500;
constexpr long maximumJpegWorkingMemory = 1024L * 1024L * 1024L;

void stopJpeg (j_common_ptr info)
{
    // libjpeg requires that its error handler doesn't return. The jump goes to the setjmp that ran
    // last, in decodeJpeg or in readJpeg.
    std::longjmp (reinterpret_cast<JpegErrors*> (info->err)->jump, 1);
}

// Keeps libjpeg's messages off the error output; a mere warning doesn't stop the decoding.
void ignoreJpegMessage (j_common_ptr) {}

void checkJpegProgress (j_common_ptr info)
{
    // Called by libjpeg as it works, so a file with too many scans is stopped midway and fails
    // like any other error.
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr> (info)->input_scan_number > maximumJpegScans)
        stopJpeg (info);
}

struct JpegJob
{
    // The state is gathered in one heap object owned by decodeJpeg, so image and row buffer
    // outlive a jump out of readJpeg and are still destroyed normally.
    jpeg_decompress_struct info {};
    JpegErrors errors;
    jpeg_progress_mgr progress {};
    juce::Image image;
    std::vector<JSAMPLE> row;
};

void copyJpegRow (JpegJob& job, int y)
{
    const juce::Image::BitmapData bitmap (job.image, 0, y, job.image.getWidth(), 1, juce::Image::BitmapData::writeOnly);
    const auto* source = job.row.data();

    // The row holds red, green and blue bytes in this order; setARGB puts them into the pixel's
    // own order.
    for (int x = 0; x < bitmap.width; ++x, source += 3)
        reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer (x, 0))->setARGB (255, source[0], source[1], source[2]);
}

// Nothing with a destructor lives in this frame: an error leaves it through longjmp.
bool readJpeg (JpegJob& job, const void* data, size_t size)
{
    auto& info = job.info;

    // From here on errors return to this point, and the false result lets decodeJpeg go on to
    // destroy the decompressor.
    if (setjmp (job.errors.jump) != 0)
        return false;

    jpeg_mem_src (&info, static_cast<const unsigned char*> (data), (unsigned long) size);

    if (jpeg_read_header (&info, TRUE) != JPEG_HEADER_OK || ! sizeIsAllowed (info.image_width, info.image_height))
        return false;

    // Must come after the header, which sets a default, and before the start. A CMYK file, which
    // libjpeg can't convert to RGB, ends as an error.
    info.out_color_space = JCS_RGB;
    info.mem->max_memory_to_use = maximumJpegWorkingMemory;

    if (! jpeg_start_decompress (&info) || info.output_components != 3
        || ! sizeIsAllowed (info.output_width, info.output_height))
        return false;

    // The output size, checked just above, is the one that counts for the image.
    job.image = allocate (juce::Image::RGB, (int) info.output_width, (int) info.output_height);

    if (! job.image.isValid())
        return false;

    // Three bytes per pixel: a row 100 wide takes 300.
    job.row.resize ((size_t) info.output_width * 3);

    while (info.output_scanline < info.output_height)
    {
        auto* line = job.row.data();
        // Taken before the read, which moves output_scanline on to the next row.
        const auto y = (int) info.output_scanline;

        if (jpeg_read_scanlines (&info, &line, 1) != 1)
            return false;

        copyJpegRow (job, y);
    }

    jpeg_finish_decompress (&info);
    return true;
}

juce::Image decodeJpeg (const void* data, size_t size)
{
    auto job = std::make_unique<JpegJob>();
    job->info.err = jpeg_std_error (&job->errors.manager);
    // Set after jpeg_std_error, which fills in its default handlers and would overwrite these.
    job->errors.manager.error_exit = stopJpeg;
    job->errors.manager.output_message = ignoreJpegMessage;
    job->progress.progress_monitor = checkJpegProgress;

    // Creating the decompressor can fail too.
    if (setjmp (job->errors.jump) != 0)
        return {};

    jpeg_create_decompress (&job->info);
    // Creating the decompressor zeroes the structure except for the error manager, so the progress
    // monitor can only be attached afterwards.
    job->info.progress = &job->progress;

    const auto decoded = readJpeg (*job, data, size);
    jpeg_destroy_decompress (&job->info);

    // An image broken off by an error is dropped, even if many of its rows were filled.
    return decoded ? job->image : juce::Image();
}

//==============================================================================
/** The first frame of a GIF. */
class GifReader
{
public:
    // The bytes are not copied and must stay valid until read() returns.
    GifReader (const juce::uint8* bytes, size_t length) : data (bytes), size (length) {}

    juce::Image read()
    {
        // Skips the six signature bytes, which decode has already compared.
        position = 6;
        juce::uint8 screen[7];

        if (! take (screen, 7))
            return {};

        // The flag byte's top bit announces a global palette and its low three bits give the
        // palette's size.
        if ((screen[4] & 0x80) != 0 && ! readPalette (globalPalette, screen[4] & 7))
            return {};

        for (;;)
        {
            juce::uint8 introducer;

            if (! take (&introducer, 1))
                return {};

            if (introducer == 0x21)
            {
                if (! readExtension())
                    return {};
            }
            else if (introducer == 0x2c)
            {
                // The picture gets the frame's own size; the frame's offset and the size of the
                // whole screen are not used.
                return readFrame();
            }
            else
            {
                // Any other block, the file's end mark included, means that no frame came.
                return {};
            }
        }
    }

private:
    struct Palette
    {
        juce::PixelARGB colours[256];
        int size = 0;
    };

    const juce::uint8* data;
    size_t size, position = 0;
    Palette globalPalette;
    // Stays -1 when no extension names a transparent colour, and then no index matches it.
    int transparentIndex = -1;

    bool take (juce::uint8* destination, size_t count)
    {
        // position never exceeds size, so the subtraction can't wrap; position + count might.
        if (size - position < count)
            return false;

        std::memcpy (destination, data + position, count);
        position += count;
        return true;
    }

    bool readPalette (Palette& palette, int sizeBits)
    {
        // Three bits give 2 to 256 colours: 0 makes 2, 3 makes 16 and 7 makes 256, which just fits
        // the array.
        palette.size = 2 << sizeBits;

        for (int i = 0; i < palette.size; ++i)
        {
            juce::uint8 rgb[3];

            if (! take (rgb, 3))
                return false;

            palette.colours[i].setARGB (255, rgb[0], rgb[1], rgb[2]);
        }

        return true;
    }

    bool skipSubBlocks()
    {
        for (;;)
        {
            juce::uint8 length;

            if (! take (&length, 1))
                return false;

            // Each sub-block begins with its length, and a length of 0 ends the chain.
            if (length == 0)
                return true;

            if (size - position < length)
                return false;

            position += length;
        }
    }

    bool readExtension()
    {
        juce::uint8 label;

        if (! take (&label, 1))
            return false;

        // A graphic control extension: its flags, delay and transparent colour.
        if (label == 0xf9 && position < size && data[position] >= 4 && size - position >= 5)
        {
            // Looks ahead past the length byte without moving position, so skipSubBlocks below
            // still finds the chain's start.
            const auto* control = data + position + 1;

            if ((control[0] & 1) != 0)
                transparentIndex = control[3];
        }

        return skipSubBlocks();
    }

    juce::Image readFrame()
    {
        juce::uint8 descriptor[9];

        if (! take (descriptor, 9))
            return {};

        // Little-endian, low byte first: the bytes 0x2c 0x01 mean 300.
        const int width = juce::ByteOrder::littleEndianShort (descriptor + 4);
        const int height = juce::ByteOrder::littleEndianShort (descriptor + 6);
        const auto interlaced = (descriptor[8] & 0x40) != 0;

        if (! sizeIsAllowed (width, height))
            return {};

        Palette localPalette;
        // A frame's own palette replaces the global one. With neither, the size is 0 and every
        // index that isn't transparent is drawn black.
        auto* palette = &globalPalette;

        if ((descriptor[8] & 0x80) != 0)
        {
            if (! readPalette (localPalette, descriptor[8] & 7))
                return {};

            palette = &localPalette;
        }

        juce::uint8 minimumCodeSize;

        // Up to 8 bits, so that each starting index fits into a byte of the code table.
        if (! take (&minimumCodeSize, 1) || minimumCodeSize < 1 || minimumCodeSize > 8)
            return {};

        const auto hasAlpha = transparentIndex >= 0;
        // Cleared: a frame whose data ends early leaves the rest transparent or black.
        auto image = allocate (hasAlpha ? juce::Image::ARGB : juce::Image::RGB, width, height, true);

        if (! image.isValid())
            return {};

        const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
        PixelWriter writer { bitmap, *palette, transparentIndex, interlaced };

        // An end code before the last pixel counts as success and leaves the cleared rest; data
        // that stops without one gives no image.
        return decompress (minimumCodeSize, writer) ? image : juce::Image();
    }

    struct PixelWriter
    {
        const juce::Image::BitmapData& bitmap;
        const Palette& palette;
        int transparentIndex;
        bool interlaced;
        int x = 0, row = 0, pass = 0;
        // The next pixel's row, or nullptr once the last row is done. Callers test isFull before
        // each write, which relies on this pointer. It is initialised from bitmap, so it must be
        // declared after it.
        juce::uint8* line = bitmap.getLinePointer (0);

        bool isFull() const noexcept { return line == nullptr; }

        void write (int index)
        {
            juce::PixelARGB colour (0, 0, 0, 0);

            // An index past the palette becomes opaque black instead of reading beyond the table.
            if (index != transparentIndex)
                colour = index < palette.size ? palette.colours[index] : juce::PixelARGB (255, 0, 0, 0);

            auto* pixel = line + (size_t) x * (size_t) bitmap.pixelStride;

            if (bitmap.pixelFormat == juce::Image::ARGB)
                reinterpret_cast<juce::PixelARGB*> (pixel)->set (colour);
            else
                reinterpret_cast<juce::PixelRGB*> (pixel)->set (colour);

            if (++x == bitmap.width)
                nextRow();
        }

        void nextRow()
        {
            x = 0;

            if (! interlaced)
            {
                ++row;
            }
            else
            {
                // Rows 0, 8, 16 …; then 4, 12 …; then 2, 6 …; then the odd ones.
                static constexpr int starts[] = { 0, 4, 2, 1 }, steps[] = { 8, 8, 4, 2 };
                row += steps[pass];

                // Passes with no row in a low image are skipped. With height 10 the rows run 0, 8,
                // 4, 2, 6, 1, 3, 5, 7, 9; after the last pass the row stays past the end, which
                // marks the image as full.
                while (row >= bitmap.height && ++pass < 4)
                    row = starts[pass];
            }

            line = row < bitmap.height ? bitmap.getLinePointer (row) : nullptr;
        }
    };

    // LZW: a table entry's prefix is always an earlier entry, so every chain ends.
    bool decompress (int minimumCodeSize, PixelWriter& writer)
    {
        // Codes have at most 12 bits, hence 4096 entries. The stack has one place more for the
        // index added when a code names the entry still being made.
        constexpr int maximumCodes = 4096;
        std::vector<juce::uint16> prefix (maximumCodes);
        std::vector<juce::uint8> suffix (maximumCodes), stack (maximumCodes + 1);

        // With a minimum size of 2, codes 0 to 3 are plain indices, 4 clears, 5 ends, 6 is the
        // first free entry and reading starts with 3 bits.
        const auto clearCode = 1 << minimumCodeSize;
        const auto endCode = clearCode + 1;
        auto codeSize = minimumCodeSize + 1;
        auto nextCode = clearCode + 2;
        auto previous = -1;
        auto firstOfPrevious = 0;

        for (int i = 0; i < clearCode; ++i)
            suffix[(size_t) i] = (juce::uint8) i;

        juce::uint32 bits = 0;
        int bitCount = 0;
        size_t blockLeft = 0;

        while (! writer.isFull())
        {
            while (bitCount < codeSize)
            {
                if (blockLeft == 0)
                {
                    // Codes run on across sub-block borders, so a new block is opened only when a
                    // byte is needed.
                    juce::uint8 length;

                    if (! take (&length, 1) || length == 0)
                        return false;

                    blockLeft = length;
                }

                juce::uint8 byte;

                if (! take (&byte, 1))
                    return false;

                --blockLeft;
                // New bytes go above the bits still waiting. At most 11 can wait when a byte is
                // added, so 32 bits are enough.
                bits |= (juce::uint32) byte << bitCount;
                bitCount += 8;
            }

            // The lowest bits come first: from binary 10110, a 3-bit code is 110, or 6, and 10
            // remains.
            const auto code = (int) (bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;

            if (code == clearCode)
            {
                // Old entries needn't be erased: with nextCode set back, codes above it are
                // refused until they are defined again.
                codeSize = minimumCodeSize + 1;
                nextCode = clearCode + 2;
                previous = -1;
                continue;
            }

            if (code == endCode)
                return true;

            if (previous < 0)
            {
                // Straight after a clear there is no earlier string to extend, so only a plain
                // index is valid.
                if (code >= clearCode)
                    return false;

                writer.write (code);
                previous = firstOfPrevious = code;
                continue;
            }

            // A code may name a finished entry or, at most, the very next one.
            if (code > nextCode || (code == nextCode && nextCode >= maximumCodes))
                return false;

            size_t depth = 0;
            auto entry = code;

            if (code == nextCode)
            {
                // The code names the entry about to be made: the previous string followed by its
                // own first index. After the string 1 2 it stands for 1 2 1. The stack is emptied
                // backwards, so the last index goes in first.
                stack[depth++] = (juce::uint8) firstOfPrevious;
                entry = previous;
            }

            // Walks from the string's last index back to its first, which is a plain index below
            // clearCode.
            while (entry >= clearCode)
            {
                stack[depth++] = suffix[(size_t) entry];
                entry = prefix[(size_t) entry];
            }

            stack[depth++] = (juce::uint8) entry;
            firstOfPrevious = entry;

            if (nextCode < maximumCodes)
            {
                // The new entry is the previous string plus the first index of the current one.
                // Once the table is full, decoding goes on with the entries it has.
                prefix[(size_t) nextCode] = (juce::uint16) previous;
                suffix[(size_t) nextCode] = (juce::uint8) entry;

                // The width grows as soon as the next entry needs it: when nextCode reaches 8,
                // codes go from 3 to 4 bits. At 12 bits it stays.
                if (++nextCode == (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }

            previous = code;

            // The last string may be longer than the space left; the surplus is dropped.
            while (depth > 0 && ! writer.isFull())
                writer.write (stack[--depth]);
        }

        return true;
    }
};
} // namespace

//==============================================================================
juce::Image decode (const void* data, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);

    // Empty input gives an invalid image, the same result as an unknown format.
    if (bytes == nullptr || size == 0)
        return {};

    if (startsWith (bytes, size, "\x89PNG\r\n\x1a\n", 8))
        return decodePng (data, size);

    if (startsWith (bytes, size, "\xff\xd8\xff", 3))
        return decodeJpeg (data, size);

    if (startsWith (bytes, size, "GIF87a", 6) || startsWith (bytes, size, "GIF89a", 6))
        return GifReader (bytes, size).read();

    return {};
}

juce::Image decodeFile (const juce::File& file)
{
    juce::MemoryBlock data;

    // A file that can't be read within the size limit looks to the caller just like one that can't
    // be decoded.
    if (zarn::RegularFile::read (file, maximumFileBytes, data).failed())
        return {};

    return decode (data.getData(), data.getSize());
}
} // namespace PictureDecoder
