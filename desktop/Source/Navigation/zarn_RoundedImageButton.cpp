/*
 * Paints an image button as a round picture. The button installs its own theme as look-and-feel,
 * so JUCE's button painting reaches drawImageButton here, which clips to the ellipse before it
 * draws picture and overlay.
 */
#include "zarn_RoundedImageButton.h"

namespace zarn
{
void RoundedImageButton::Theme::drawImageButton (juce::Graphics& g, juce::Image* image, int imageX, int imageY,
                                                 int imageW, int imageH, const juce::Colour& overlayColour,
                                                 float imageOpacity, juce::ImageButton& button)
{
    if (image == nullptr || ! image->isValid())
        return;

    if (! button.isEnabled())
        imageOpacity *= 0.3f;

    const auto area = juce::Rectangle<int> (imageX, imageY, imageW, imageH).toFloat();
    const auto transform = juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                               .getTransformToFit (image->getBounds().toFloat(), area);

    juce::Path ellipse;
    ellipse.addEllipse (area);

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (ellipse);

    if (g.isClipEmpty())
        return;

    // A fully opaque overlay would cover the picture, so the picture is drawn only under a
    // see-through one.
    if (! overlayColour.isOpaque())
    {
        g.setOpacity (imageOpacity);
        g.drawImageTransformed (*image, transform, false);
    }

    // Passing true makes the picture's alpha a mask for the overlay colour.
    if (! overlayColour.isTransparent())
    {
        g.setColour (overlayColour);
        g.drawImageTransformed (*image, transform, true);
    }
}

RoundedImageButton::RoundedImageButton (const juce::String& name) : juce::ImageButton (name)
{
    setLookAndFeel (&theme);
}

RoundedImageButton::~RoundedImageButton()
{
    // Detaches the theme before this member is destroyed, while the base class still exists.
    setLookAndFeel (nullptr);
}
} // namespace zarn
