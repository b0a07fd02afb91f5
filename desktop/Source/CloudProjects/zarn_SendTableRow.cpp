/*
 * Paints a background, a square icon area and a text beside it, all fixed at construction. Because
 * they don't change, the row can be cached as an image.
 */
#include "zarn_SendTableRow.h"

SendTableRow::SendTableRow (const zarn::Rin& document, std::unique_ptr<juce::Drawable> rowIcon,
                            const juce::String& rowText, bool isShadedRow)
    : rin (document), icon (std::move (rowIcon)), text (rowText), shaded (isShadedRow)
{
    // Opaque promises that paint() covers the whole area, which its fillAll does.
    setOpaque (true);
    setBufferedToImage (true);
}

SendTableRow::~SendTableRow() = default;

void SendTableRow::paint (juce::Graphics& g)
{
    g.fillAll (shaded ? shadedColour : plainColour);

    // A row 400 wide and 50 high gives a side of 40: the icon spans 5 to 45, the text 55 to 395.
    const auto side = juce::jmax (0, juce::jmin (getWidth() - 10, getHeight() - 10));

    if (icon != nullptr)
        icon->drawWithin (g, juce::Rectangle<int> (5, 5, side, juce::jmax (0, getHeight() - 10)).toFloat(),
                          juce::RectanglePlacement::centred, 1.0f);

    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (16.0f));
    zarn::ReadingOrder::drawText (g, text, juce::Rectangle<int> (side + 15, 5, juce::jmax (0, getWidth() - side - 20), juce::jmax (0, getHeight() - 10)),
                                  juce::Justification::centredLeft, true);
}
