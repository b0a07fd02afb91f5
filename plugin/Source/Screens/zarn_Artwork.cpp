/*
 * Draws the plugin's pictures in code. Each function in Artwork passes a key, a size and a draw
 * function to cached, which runs the drawing on the first request for that key and hands back the
 * stored image afterwards. Coordinates are pixels of the image itself, and captions are part of
 * the picture, so another text means another image.
 */
#include "zarn_Artwork.h"

#include "Widgets/zarn_PluginFonts.h"

#include <map>

namespace
{
const juce::Colour purple (0xff8500d1);
const juce::Colour blue (0xff2b6fe0);

// On a hit the size and the draw function are ignored, so the key alone decides which picture
// comes back. The returned juce::Image shares its pixels with the stored one: drawing into it
// would change the picture for later callers.
juce::Image cached (const juce::String& key, int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    static std::map<juce::String, juce::Image> images;

    if (auto found = images.find (key); found != images.end())
        return found->second;

    juce::Image image (juce::Image::ARGB, width, height, true);
    {
        // The context must be gone before the image is stored and handed out, because some
        // platforms finish their drawing only then.
        juce::Graphics g (image);
        draw (g);
    }
    images.emplace (key, image);
    return image;
}

juce::Font letteringFont (float height)
{
    return zarn::Fonts::sairaCondensedSemiBold().withHeight (height);
}

// Paints nine lanes, each with a slot, tick marks and a cap, then lays two veils over them. At 902
// pixels wide a lane takes about 100, so the first centre lies near 50.
void drawFaders (juce::Graphics& g, int width, int height, float darkness)
{
    g.setGradientFill ({ juce::Colour (0xff2a0742), 0.0f, 0.0f, juce::Colour (0xff07183f), 0.0f, (float) height, false });
    g.fillAll();

    // The fixed seed gives the caps the same places in every run, so the page and popup
    // backgrounds match.
    juce::Random random (41);
    const int lanes = 9;
    const auto laneWidth = (float) width / lanes;

    for (int lane = 0; lane < lanes; ++lane)
    {
        const auto centre = laneWidth * ((float) lane + 0.5f);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.fillRoundedRectangle (centre - 4.0f, height * 0.12f, 8.0f, height * 0.76f, 4.0f);

        for (int tick = 0; tick < 24; ++tick)
        {
            const auto y = height * 0.12f + (float) tick * height * 0.76f / 24.0f;
            g.setColour (juce::Colours::white.withAlpha (0.07f));
            g.drawLine (centre - 22.0f, y, centre - 12.0f, y, 2.0f);
        }

        // nextFloat stays below 1, so a cap starts between 25 and 75 percent of the height. At
        // 1400 that is 350 to 1050, and with its 80 pixels it ends by 1130, inside the slot that
        // reaches down to 1232.
        const auto capY = height * (0.25f + 0.5f * random.nextFloat());
        g.setColour (juce::Colour (0xff4a4a5a).withAlpha (0.8f));
        g.fillRoundedRectangle (centre - 26.0f, capY, 52.0f, 80.0f, 8.0f);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        g.drawLine (centre - 22.0f, capY + 40.0f, centre + 22.0f, capY + 40.0f, 3.0f);
    }

    // The darkening goes over the lanes but under the tint, so the purple and blue keep their
    // strength however dark the lanes are.
    g.fillAll (juce::Colours::black.withAlpha (darkness));
    g.setGradientFill ({ purple.withAlpha (0.35f), 0.0f, 0.0f, blue.withAlpha (0.3f), 0.0f, (float) height, false });
    g.fillAll();
}

// The lettering takes 62 percent of the box height, 31 for a box of 50. Long text is squeezed to
// no less than half its width before it is cut short.
void drawCentredText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Colour colour)
{
    g.setColour (colour);
    g.setFont (letteringFont (area.getHeight() * 0.62f));
    g.drawFittedText (text, area.toNearestInt(), juce::Justification::centred, 1, 0.5f);
}
} // namespace

namespace Artwork
{
juce::Image background (bool popup)
{
    return cached (popup ? "popupBackground" : "pageBackground", 902, 1400, [popup] (juce::Graphics& g) {
        drawFaders (g, 902, 1400, popup ? 0.45f : 0.2f);

        if (popup)
        {
            // A black footer, split in the middle of the 902 pixels by a grey line that stops 20
            // short of its top and bottom.
            g.setColour (juce::Colours::black);
            g.fillRect (0, 1250, 902, 150);
            g.setColour (juce::Colour (0xffa4a4a4));
            g.fillRect (450, 1270, 2, 110);
        }
    });
}

juce::Image menuIcon (bool hover)
{
    return cached (hover ? "menuIconHover" : "menuIcon", 46, 34, [hover] (juce::Graphics& g) {
        g.setColour (hover ? juce::Colour (0xffa4a4a4) : juce::Colours::white);

        for (int bar = 0; bar < 3; ++bar)
            g.fillRoundedRectangle (0.0f, (float) bar * 13.0f, 46.0f, 6.0f, 3.0f);
    });
}

juce::Image logo (int width, int height)
{
    return cached ("logo" + juce::String (width), width, height, [width, height] (juce::Graphics& g) {
        const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (width * 0.05f);
        g.setColour (blue);
        // A stroke is centred on its path, so the path moves in by half the stroke width: at width
        // 145 the stroke is 11.6 and the inset 5.8, which puts the ring's outer edge on the edge
        // of the area.
        g.drawEllipse (area.reduced (width * 0.04f), width * 0.08f);
        juce::Path mark;
        mark.startNewSubPath (area.getX() + area.getWidth() * 0.3f, area.getBottom() - area.getHeight() * 0.28f);
        mark.lineTo (area.getCentreX(), area.getY() + area.getHeight() * 0.25f);
        mark.lineTo (area.getRight() - area.getWidth() * 0.3f, area.getBottom() - area.getHeight() * 0.28f);
        g.strokePath (mark, juce::PathStrokeType (width * 0.09f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}

juce::Image wordmark (int width, int height, bool withLogo)
{
    return cached ("wordmark" + juce::String (width) + (withLogo ? "logo" : ""), width, height, [=] (juce::Graphics& g) {
        // Leaves room for the square logo and a gap of a quarter of its side: a height of 40
        // starts the text at 50.
        const auto textLeft = withLogo ? height + height / 4 : 0;

        // The logo comes from cached too, called from within a drawing. That works because the
        // outer call stores its own image only once the drawing has returned.
        if (withLogo)
            g.drawImage (logo (145, 140), juce::Rectangle<float> (0.0f, 0.0f, (float) height, (float) height));

        g.setColour (juce::Colours::white);
        g.setFont (letteringFont (height * 0.8f));
        g.drawFittedText ("QUENBROOK PLUS", textLeft, 0, width - textLeft, height,
                          withLogo ? juce::Justification::centredLeft : juce::Justification::centredRight, 1, 0.6f);
    });
}

juce::Image pill (const juce::String& text, int width, int height, Pill kind, bool hover)
{
    const auto key = "pill|" + text + "|" + juce::String (width) + "x" + juce::String (height) + "|"
        + juce::String ((int) kind) + (hover ? "h" : "");

    return cached (key, width, height, [=] (juce::Graphics& g) {
        // The inset keeps the outline inside the image: a stroke of 4 reaches 2 pixels beyond its
        // path.
        const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (3.0f);
        const auto corner = area.getHeight() * 0.5f;

        switch (kind)
        {
            case Pill::purple:
                g.setColour (hover ? purple.darker (0.35f) : purple);
                g.fillRoundedRectangle (area, corner);
                break;
            case Pill::outlined:
                g.setColour (hover ? juce::Colour (0xff3c0060) : juce::Colours::black);
                g.fillRoundedRectangle (area, corner);
                g.setColour (purple);
                g.drawRoundedRectangle (area, corner, 4.0f);
                break;
            case Pill::whiteRimmed:
                g.setColour (juce::Colours::black);
                g.fillRoundedRectangle (area, corner);
                g.setColour (juce::Colours::white);
                g.drawRoundedRectangle (area, corner, 3.0f);
                break;
        }

        g.setColour (juce::Colours::white);
        g.setFont (letteringFont (area.getHeight() * 0.5f));
        // The side padding grows with the rounded ends: an image 86 high leaves an area of 80,
        // corners of 40 and 24 pixels free on either side.
        g.drawFittedText (text, area.reduced (corner * 0.6f, 0.0f).toNearestInt(), juce::Justification::centred, 1, 0.5f);
    });
}

juce::Image lettering (const juce::String& text, int width, int height)
{
    return cached ("lettering|" + text + "|" + juce::String (width) + "x" + juce::String (height), width, height,
                   [=] (juce::Graphics& g) {
                       g.setColour (juce::Colours::white);
                       g.setFont (letteringFont ((float) height * 0.9f));
                       g.drawFittedText (text, 0, 0, width, height, juce::Justification::centredLeft, 1, 0.4f);
                   });
}

juce::Image cross (int size)
{
    return cached ("cross" + juce::String (size), size, size, [size] (juce::Graphics& g) {
        // The stroke is 12 percent of the size but at least 2, so a small cross stays visible: 50
        // gives 6, 10 gives 2. The lines also start that far in, which keeps their ends inside the
        // image.
        const auto s = (float) size, w = juce::jmax (2.0f, s * 0.12f);
        g.setColour (juce::Colours::white);
        g.drawLine (w, w, s - w, s - w, w);
        g.drawLine (s - w, w, w, s - w, w);
    });
}

juce::Image chevron()
{
    return cached ("chevron", 46, 26, [] (juce::Graphics& g) {
        juce::Path path;
        path.startNewSubPath (4.0f, 4.0f);
        path.lineTo (23.0f, 22.0f);
        path.lineTo (42.0f, 4.0f);
        g.setColour (juce::Colours::white);
        g.strokePath (path, juce::PathStrokeType (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}

juce::Image memberCardHint()
{
    return cached ("memberCardHint", 468, 288, [] (juce::Graphics& g) {
        drawCentredText (g, "OR", { 0.0f, 0.0f, 468.0f, 50.0f }, juce::Colours::white);
        drawCentredText (g, "SCAN YOUR MEMBER CARD NOW", { 0.0f, 56.0f, 468.0f, 50.0f }, juce::Colour (0xffa4a4a4));

        const juce::Rectangle<float> card (164.0f, 124.0f, 140.0f, 150.0f);
        g.setGradientFill ({ purple, card.getX(), card.getY(), blue, card.getRight(), card.getBottom(), false });
        g.fillRoundedRectangle (card, 14.0f);
        g.setColour (juce::Colours::white);
        g.fillEllipse (card.getX() + 18.0f, card.getY() + 24.0f, 34.0f, 34.0f);
        g.fillRoundedRectangle (card.getX() + 12.0f, card.getY() + 64.0f, 46.0f, 30.0f, 12.0f);

        for (int line = 0; line < 3; ++line)
            g.fillRoundedRectangle (card.getX() + 70.0f, card.getY() + 34.0f + (float) line * 22.0f, 56.0f, 8.0f, 4.0f);
    });
}

juce::Image sendPanel()
{
    return cached ("sendPanel", 786, 674, [] (juce::Graphics& g) {
        // The margin of 2 above and below holds the outer half of the 3 pixel outline.
        const juce::Rectangle<float> panel (20.0f, 2.0f, 746.0f, 670.0f);
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (panel, 16.0f);
        g.setColour (purple);
        g.drawRoundedRectangle (panel, 16.0f, 3.0f);
        drawCentredText (g, "SEND RECORDING/ALBUM", { 60.0f, 60.0f, 666.0f, 70.0f }, juce::Colours::white);
        g.setColour (juce::Colour (0xffa4a4a4));
        g.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (36.0f));
        g.drawFittedText ("Enter the email address of the recipient", 60, 140, 666, 50, juce::Justification::centred, 1);
    });
}
} // namespace Artwork
