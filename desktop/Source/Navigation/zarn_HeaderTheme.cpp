/*
 * Supplies the fonts and the flat button drawing for the header that owns it. It keeps a plain
 * pointer to that header, used only to tell the badge from the other labels, so the two must live
 * and die together.
 */
#include "zarn_HeaderTheme.h"

#include "zarn_HeaderComponent.h"

HeaderTheme::HeaderTheme (HeaderComponent& owner) : header (&owner)
{
    setColour (juce::TextButton::buttonColourId, zarn::Palette::transparentWhite);
}

juce::Typeface::Ptr HeaderTheme::getTypefaceForFont (const juce::Font& font)
{
    // Embedded fonts come first, so the header's texts don't depend on the fonts installed on the
    // computer.
    if (auto typeface = zarn::Fonts::findEmbeddedTypeface (font))
        return typeface;

    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

void HeaderTheme::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                        bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Keyboard focus strengthens the colour and a disabled button is drawn at half its opacity.
    auto baseColour = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                          .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    if (shouldDrawButtonAsDown)
        baseColour = baseColour.contrasting (0.1f);
    else if (shouldDrawButtonAsHighlighted)
        baseColour = baseColour.contrasting (0.05f);

    // Inset by half a pixel, so a one-pixel line stroked along the edge ends at the button's
    // bounds.
    const auto bounds = button.getLocalBounds().toFloat().reduced (0.5f, 0.5f);
    g.setColour (baseColour);

    if (button.isConnectedOnLeft() || button.isConnectedOnRight() || button.isConnectedOnTop()
        || button.isConnectedOnBottom())
    {
        juce::Path path;
        path.addRectangle (bounds);
        g.fillPath (path);
        g.strokePath (path, juce::PathStrokeType (1.0f));
        return;
    }

    g.fillRect (bounds);
    g.drawRect (bounds, 1.0f);
}

juce::Font HeaderTheme::getTextButtonFont (juce::TextButton&, int)
{
    return zarn::Fonts::getMontserratRegular().withHeight (16.0f);
}

juce::Font HeaderTheme::getLabelFont (juce::Label& label)
{
    // Compared by address: another label with the same text still gets the larger font.
    const auto isBadge = header != nullptr && &label == &header->getBadge();
    return zarn::Fonts::getMontserratSemiBold().withHeight (isBadge ? 16.0f : 20.0f);
}
