#pragma once

#include "Api/zarn_ReportType.h"

#include <zarn_widgets/zarn_widgets.h>

/** The kind's icon and title that the wizard's file pages draw in their top band. */
namespace ReportKindHeading
{
/** The icon of the kind's SVG text; an empty text keeps the current icon, text that does not
    parse gives none. */
std::unique_ptr<juce::Drawable> updatedIcon (const ReportType& type, std::unique_ptr<juce::Drawable> current);

/** Draws the block ending at rightEdge from top, height high: a square icon at its left, up to
    10 px, then the title on one line in Montserrat SemiBold 18. The block is as wide as the
    title plus 40, at most maxWidth. */
void draw (juce::Graphics& g, int rightEdge, int top, int maxWidth, int height, const juce::Drawable* icon,
           const juce::String& title);
} // namespace ReportKindHeading
