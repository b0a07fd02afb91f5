/*
 * Builds small SVG icons as text on request and picks one by file name. getSvg maps a name to a
 * shape function and a colour, so the normal, over and down variants of an icon share one outline
 * and differ only in colour. The shape functions build their elements mainly with stroke and pass
 * them to svg, which adds the root element. Nothing is stored between calls, and no file is read.
 */
#include "zarn_ParticipantIcons.h"

namespace ParticipantIcons
{
namespace
{
juce::String svg (const juce::String& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">" + body + "</svg>";
}

/** A round-capped outline along the path. */
juce::String stroke (const juce::String& path, const juce::String& colour, const juce::String& width)
{
    // Joins the arguments in unescaped, so none may hold a double quote or an angle bracket; the
    // callers here pass literals.
    return "<path d=\"" + path + "\" stroke=\"" + colour + "\" stroke-width=\"" + width
        + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\"/>";
}

juce::String pencil (const juce::String& colour)
{
    return svg (stroke ("M4 20 L5 15.5 L15.5 5 L19 8.5 L8.5 19 Z M13.5 7 L17 10.5", colour, "1.6"));
}

juce::String trash (const juce::String& colour)
{
    // Lid and bin use width 1.6. The two inner bars need a path of their own because a path has a
    // single stroke width, and theirs is 1.4.
    return svg (stroke ("M5 7 H19 M10 7 V5 H14 V7", colour, "1.6") + stroke ("M6.5 7 L7.5 19.5 H16.5 L17.5 7", colour, "1.6")
                + stroke ("M10 10 V17 M14 10 V17", colour, "1.4"));
}

juce::String disk (const juce::String& colour)
{
    return svg (stroke ("M4 4 H17 L20 7 V20 H4 Z M8 4 V9 H15 V4 M7 20 V14 H17 V20", colour, "1.6"));
}

juce::String magnifier (const juce::String& colour)
{
    // The handle starts inside the ring's line: (14.5, 14.5) lies about 6.4 from the centre (10,
    // 10), and the ring covers 5 to 7, so no gap shows.
    return svg ("<circle cx=\"10\" cy=\"10\" r=\"6\" stroke=\"" + colour + "\" stroke-width=\"2\" fill=\"none\"/>"
                + stroke ("M14.5 14.5 L20 20", colour, "2.4"));
}

juce::String envelope (const juce::String& colour, const juce::String& mark)
{
    // The mark comes last because SVG paints later elements over earlier ones. It must hold
    // complete elements, as it is not wrapped here.
    return svg (stroke ("M3 6 H21 V18 H3 Z M3 6 L12 13 L21 6", colour, "1.6") + mark);
}
} // namespace

juce::String getSvg (const juce::String& fileName)
{
    if (fileName == "BlueEdit.svg")
        return pencil ("#2F80ED");
    if (fileName == "BlueEditOver.svg")
        return pencil ("#5A9BF2");
    if (fileName == "BlueEditDown.svg")
        return pencil ("#1C5FBA");
    if (fileName == "TrashRed.svg")
        return trash ("#E53935");
    if (fileName == "TrashRedOver.svg")
        return trash ("#F06461");
    if (fileName == "TrashRedDown.svg")
        return trash ("#B71C1C");
    if (fileName == "TrashIconLight.svg")
        return trash ("#EFF0F1");
    if (fileName == "TrashIconLightOver.svg")
        return trash ("#FFFFFF");
    if (fileName == "TrashIconLightDown.svg")
        return trash ("#A1A1A1");
    if (fileName == "SaveIcon.svg")
        return disk ("#EFF0F1");
    if (fileName == "SaveIconOver.svg")
        return disk ("#FFFFFF");
    if (fileName == "SaveIconDown.svg")
        return disk ("#A1A1A1");
    if (fileName == "LightMagnifyingGlass.svg")
        return magnifier ("#EFF0F1");
    if (fileName == "LightMagnifyingGlassOver.svg")
        return magnifier ("#FFFFFF");
    if (fileName == "LightMagnifyingGlassDown.svg")
        return magnifier ("#A1A1A1");

    if (fileName == "WarningIcon.svg")
        return svg ("<path d=\"M12 3 L22 20 H2 Z\" fill=\"#F2A900\"/>"
                    "<path d=\"M12 9 V14\" stroke=\"#FFFFFF\" stroke-width=\"2.2\" stroke-linecap=\"round\"/>"
                    "<circle cx=\"12\" cy=\"17\" r=\"1.3\" fill=\"#FFFFFF\"/>");

    if (fileName == "Link.svg")
        return svg ("<path d=\"M10 14 L14 10 M9 11 L6.5 13.5 A3 3 0 0 0 10.5 17.5 L13 15 M11 9 L13.5 6.5 A3 3 0 0 1 17.5 10.5 L15 13\""
                    " stroke=\"#8500D1\" stroke-width=\"1.8\" stroke-linecap=\"round\" fill=\"none\"/>");

    if (fileName == "EmailSentIcon.svg")
        return envelope ("#2E7D32", "<circle cx=\"19\" cy=\"18\" r=\"4\" fill=\"#2E7D32\"/>"
                                    "<path d=\"M17 18 L18.5 19.5 L21 16.8\" stroke=\"#FFFFFF\" stroke-width=\"1.3\" fill=\"none\"/>");

    if (fileName == "EmailFailedIcon.svg")
        return envelope ("#C62828", "<circle cx=\"19\" cy=\"18\" r=\"4\" fill=\"#C62828\"/>"
                                    "<path d=\"M17.3 16.3 L20.7 19.7 M20.7 16.3 L17.3 19.7\" stroke=\"#FFFFFF\" stroke-width=\"1.3\"/>");

    // A name that matches none of the above, or differs only in case, ends here.
    return {};
}
} // namespace ParticipantIcons
