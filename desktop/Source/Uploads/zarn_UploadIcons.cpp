/*
 * Builds the upload page's icons as SVG strings; nothing is parsed or drawn here. The small icons
 * pass their shapes through square, which wraps them in a shared 24 x 24 document, while imageIcon
 * returns a complete document of its own.
 */
#include "zarn_UploadIcons.h"

namespace
{
// The stroke and fill attributes on the root element are inherited, so a body needs only bare
// shapes.
juce::String square (const juce::String& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" fill=\"none\" "
           "stroke=\"#333434\" stroke-width=\"1.6\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
        + body + "</svg>";
}

// Spans x 2 to 17, leaving the right edge free for the plus or minus.
const juce::String frame ("<rect x=\"2\" y=\"5\" width=\"15\" height=\"13\" rx=\"1.5\"/>"
                          "<path d=\"M2 15l4-4 4 4 2-2 5 5\"/><circle cx=\"7\" cy=\"9\" r=\"1.3\"/>");
} // namespace

namespace UploadIcons
{
juce::String imageIcon()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"384\" viewBox=\"0 0 512 384\">"
           "<rect width=\"512\" height=\"384\" fill=\"#EDEDED\"/>"
           "<rect x=\"96\" y=\"72\" width=\"320\" height=\"240\" rx=\"16\" fill=\"none\" stroke=\"#777777\" stroke-width=\"16\"/>"
           "<path d=\"M104 280l96-96 72 72 48-48 88 88\" fill=\"none\" stroke=\"#777777\" stroke-width=\"16\"/>"
           "<circle cx=\"200\" cy=\"140\" r=\"24\" fill=\"#777777\"/></svg>";
}

juce::String imagePlus() { return square (frame + "<path d=\"M20 6v6M17 9h6\"/>"); }
// The added outline ends at (20, 6), so the plus sits lower, centred on (20, 15) instead of (20,
// 9).
juce::String imagesPlus() { return square (frame + "<path d=\"M4 3h14a2 2 0 0 1 2 2v1M20 12v6M17 15h6\"/>"); }
juce::String imageMinus() { return square (frame + "<path d=\"M17 9h6\"/>"); }

juce::String trashDark()
{
    return square ("<path d=\"M4 6h16M9 6V4h6v2M6 6l1 14h10l1-14M10 10v7M14 10v7\"/>");
}

juce::String editDark()
{
    return square ("<path d=\"M4 20h4L19 9l-4-4L4 16v4zM13 7l4 4\"/>");
}

juce::String soundwave()
{
    return square ("<path d=\"M3 12h2M7 8v8M11 4v16M15 7v10M19 10v4M21 12h1\"/>");
}

juce::String album()
{
    return square ("<circle cx=\"12\" cy=\"12\" r=\"9\"/><circle cx=\"12\" cy=\"12\" r=\"2.5\"/>");
}
} // namespace UploadIcons
