/*
 * Makes a report kind's icon and paints it with the title in a block that is measured from its
 * right edge, so longer titles grow to the left. The caller owns the icon: updatedIcon takes it
 * over and returns it or a new one, while draw only borrows it and leaves its place blank when it
 * is null.
 */
#include "zarn_ReportKindHeading.h"

namespace ReportKindHeading
{
namespace
{
const juce::Colour titleColour (zarn::Palette::darkText);
constexpr int iconGap = 10;
} // namespace

std::unique_ptr<juce::Drawable> updatedIcon (const ReportType& type, std::unique_ptr<juce::Drawable> current)
{
    if (type.svgIcon.isEmpty())
        return current;

    return zarn::createDrawableFromSvg (type.svgIcon);
}

void draw (juce::Graphics& g, int rightEdge, int top, int maxWidth, int height, const juce::Drawable* icon,
           const juce::String& title)
{
    const auto font = zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
    // A title of 120 px gives 160: 19 for the icon and 10 for the gap leave 131 for the text.
    const auto width = juce::jmax (0, juce::jmin ((int) std::ceil (font.getStringWidthFloat (title)) + 40, maxWidth));
    juce::Rectangle<int> block (rightEdge - width, top, width, juce::jmax (0, height));

    const auto side = juce::jmin (block.getHeight(), 19, block.getWidth());
    auto iconBox = block.removeFromLeft (side);

    if (icon != nullptr && side > 0)
        icon->drawWithin (g, iconBox.withSizeKeepingCentre (side, side).toFloat(), juce::RectanglePlacement::centred, 1.0f);

    block.removeFromLeft (juce::jmin (iconGap, block.getWidth()));
    g.setColour (titleColour);
    g.setFont (font);
    g.drawFittedText (title, block, juce::Justification::centredLeft, 1);
}
} // namespace ReportKindHeading
