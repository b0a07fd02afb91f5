// Draws the program's raster icons at build time, so no picture comes from elsewhere.
// Usage: zarn_draw_icons <output folder>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// A position in pixels, with y growing downwards from the top row.
struct Point
{
    double x, y;
};

using Polygon = std::vector<Point>;

// Counts the edges crossed by a ray running from the point towards greater x; an odd count means
// inside. Starting j at the last vertex closes the outline, so the first vertex need not be
// repeated. An empty polygon contains nothing.
bool contains (const Polygon& polygon, double x, double y)
{
    bool inside = false;

    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        const auto& a = polygon[i];
        const auto& b = polygon[j];

        // The first test passes only edges that span y, so the division never has a zero divisor.
        // For the point (1, 2) in a square from (0, 0) to (4, 4), only the right edge counts.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = ! inside;
    }

    return inside;
}

// PNG stores its integers with the highest byte first: 44 becomes 0, 0, 0, 44.
void appendBigEndian (std::vector<unsigned char>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back ((unsigned char) ((value >> shift) & 0xff));
}

// The length covers the data alone, but the checksum covers type and data, so both are joined in
// body first. The type must have four characters.
void appendChunk (std::vector<unsigned char>& file, const char* type, const std::vector<unsigned char>& data)
{
    appendBigEndian (file, (uint32_t) data.size());
    std::vector<unsigned char> body (type, type + 4);
    body.insert (body.end(), data.begin(), data.end());
    file.insert (file.end(), body.begin(), body.end());
    appendBigEndian (file, (uint32_t) crc32 (0, body.data(), (uInt) body.size()));
}

// Needs width * height * 4 bytes in rgba, rows from the top down. Returns false when compressing,
// opening, writing or closing fails.
bool writePng (const std::string& path, int width, int height, const std::vector<unsigned char>& rgba)
{
    std::vector<unsigned char> raw;

    for (int y = 0; y < height; ++y)
    {
        // Every PNG row starts with a filter byte; 0 means the row is stored unfiltered.
        raw.push_back (0);
        raw.insert (raw.end(), rgba.begin() + y * width * 4, rgba.begin() + (y + 1) * width * 4);
    }

    // compressBound gives the worst-case size; compress2 replaces it with the real one, to which
    // the buffer is then cut.
    uLongf compressedSize = compressBound ((uLong) raw.size());
    std::vector<unsigned char> compressed (compressedSize);

    if (compress2 (compressed.data(), &compressedSize, raw.data(), (uLong) raw.size(), 9) != Z_OK)
        return false;

    compressed.resize (compressedSize);

    std::vector<unsigned char> header;
    appendBigEndian (header, (uint32_t) width);
    appendBigEndian (header, (uint32_t) height);
    header.insert (header.end(), { 8, 6, 0, 0, 0 }); // 8 bits, RGBA

    std::vector<unsigned char> file { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    appendChunk (file, "IHDR", header);
    appendChunk (file, "IDAT", compressed);
    appendChunk (file, "IEND", {});

    auto* out = std::fopen (path.c_str(), "wb");

    if (out == nullptr)
        return false;

    const bool ok = std::fwrite (file.data(), 1, file.size(), out) == file.size();
    // fclose comes first so that the file is closed even after a short write, and an error while
    // flushing counts as failure.
    return std::fclose (out) == 0 && ok;
}

// Rasterises white shapes with 4 x 4 supersampling; the alpha is the covered share of a pixel.
std::vector<unsigned char> drawWhite (int size, const std::vector<Polygon>& shapes)
{
    std::vector<unsigned char> rgba ((size_t) (size * size * 4), 0);
    constexpr int samples = 4;

    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // Samples lie at the centres of the 4 x 4 cells, at offsets 0.125, 0.375, 0.625 and
            // 0.875.
            int covered = 0;

            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    for (const auto& shape : shapes)
                        if (contains (shape, x + (sx + 0.5) / samples, y + (sy + 0.5) / samples))
                        {
                            ++covered;
                            // A sample counts once even where shapes overlap, which keeps covered
                            // at 16 or less and the alpha within a byte.
                            break;
                        }

            auto* pixel = &rgba[(size_t) ((y * size + x) * 4)];
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Half cover, 8 of 16 samples, gives 127.5, rounded to 128.
            pixel[3] = (unsigned char) std::lround (255.0 * covered / (samples * samples));
        }
    }

    return rgba;
}

// With y pointing down, positive angles turn clockwise on screen. At -45 degrees about (22, 22),
// the point (2, 22) moves to about (7.9, 36.1), the lower left.
Polygon rotated (const Polygon& polygon, double degrees, Point centre)
{
    const double a = degrees * 3.14159265358979 / 180.0;
    Polygon result;

    for (auto p : polygon)
    {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        result.push_back ({ centre.x + dx * std::cos (a) - dy * std::sin (a),
                            centre.y + dx * std::sin (a) + dy * std::cos (a) });
    }

    return result;
}

// A pencil lying from the bottom left to the top right: tip, body with a band, and a cap.
std::vector<Polygon> pencilShapes()
{
    // The parts are laid out flat along y 22 and then turned about this point, the middle of the
    // 44-pixel picture; a change of pencilSize needs new coordinates here.
    const Point centre { 22.0, 22.0 };
    const double angle = -45.0;

    const Polygon tip { { 2.0, 22.0 }, { 10.0, 16.5 }, { 10.0, 27.5 } };
    // Starts 1.5 pixels after the tip and ends 1.5 before the cap, leaving transparent gaps
    // between the parts.
    const Polygon body { { 11.5, 16.5 }, { 31.0, 16.5 }, { 31.0, 27.5 }, { 11.5, 27.5 } };
    const Polygon cap { { 32.5, 16.5 }, { 40.0, 16.5 }, { 42.0, 18.5 }, { 42.0, 25.5 }, { 40.0, 27.5 }, { 32.5, 27.5 } };

    return { rotated (tip, angle, centre), rotated (body, angle, centre), rotated (cap, angle, centre) };
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: zarn_draw_icons <output folder>\n");
        return 2;
    }

    const std::string folder = argv[1];
    constexpr int pencilSize = 44;

    // The folder must already exist, since fopen creates only the file. A failure here exits with
    // 1, wrong usage with 2.
    if (! writePng (folder + "/edit_pencil.png", pencilSize, pencilSize, drawWhite (pencilSize, pencilShapes())))
    {
        std::fprintf (stderr, "could not write the icons to %s\n", folder.c_str());
        return 1;
    }

    return 0;
}
