/*
 * Draws the plug-in's pictures in code and keeps the results for reuse. A public function builds a
 * key from what it was asked for, wraps the drawing in a lambda and passes both to cached, which
 * looks the key up in the shared ResourceCache and supplies the code that renders the image. Some
 * pictures are built from others: the wordmark draws the logo, and a table header stretches the
 * session band. Coordinates are picture pixels, twice the on-screen size, so a 64 pixel high
 * caption covers 32 on screen.
 */
#include "zarn_Artwork.h"

#include "zarn_ScreenLookAndFeels.h"
#include "Widgets/zarn_PluginFonts.h"

#include <zarn_widgets/zarn_widgets.h>

namespace
{
// Only the key decides which picture comes back; width, height and draw matter just when the image
// is made. Whatever changes the pixels therefore has to show in the key, or a caller receives a
// picture drawn for other arguments.
juce::Image cached (const juce::String& key, int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    // The lambda holds references to this call's arguments, so it has to run before get returns.
    // The prefix sets these entries apart from other users of the same cache.
    return zarn::ResourceCache::get ("quenbrook.artwork." + key, [&] {
        // The last argument clears the image to transparent, so parts that are not drawn let the
        // page show through.
        juce::Image image (juce::Image::ARGB, width, height, true);
        {
            // The inner block destroys the graphics context before the image is returned, so the
            // drawing is finished by then.
            juce::Graphics g (image);
            draw (g);
        }
        return image;
    });
}

juce::Font letteringFont (float height)
{
    return zarn::Fonts::sairaCondensedSemiBold().withHeight (height);
}

// Paints from back to front: the ground gradient, nine fader lanes, a black veil of the given
// darkness, then a translucent purple-to-blue tint. The tint goes on after the veil, so a darker
// form dims the faders without dimming the tint itself.
void drawFaders (juce::Graphics& g, int width, int height, float darkness)
{
    g.setGradientFill ({ ScreenColours::backgroundTop, 0.0f, 0.0f, ScreenColours::backgroundBottom, 0.0f, (float) height, false });
    g.fillAll();

    // The fixed seed gives the same cap positions on each drawing, so the page and popup
    // backgrounds, drawn separately, have their faders in the same places.
    juce::Random random (41);
    const int lanes = 9;
    const auto laneWidth = (float) width / lanes;

    for (int lane = 0; lane < lanes; ++lane)
    {
        // The added half puts the slot in the middle of its lane: at a width of 902 a lane is
        // about 100.2 wide, and the centres run from 50.1 to 851.9.
        const auto centre = laneWidth * ((float) lane + 0.5f);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.fillRoundedRectangle (centre - 4.0f, height * 0.12f, 8.0f, height * 0.76f, 4.0f);

        for (int tick = 0; tick < 24; ++tick)
        {
            // At a height of 1400 the slot runs from 168 to 1232 and the ticks are about 44.3
            // apart. Tick 23 falls near 1188, one step short of the slot's end.
            const auto y = height * 0.12f + (float) tick * height * 0.76f / 24.0f;
            g.setColour (juce::Colours::white.withAlpha (0.07f));
            g.drawLine (centre - 22.0f, y, centre - 12.0f, y, 2.0f);
        }

        // nextFloat stays below 1, so the cap's top lies between a quarter and three quarters of
        // the height: 350 to 1050 at 1400. With its 80 pixels the cap ends by 1130, still inside
        // the slot.
        const auto capY = height * (0.25f + 0.5f * random.nextFloat());
        g.setColour (ScreenColours::faderCap.withAlpha (0.8f));
        g.fillRoundedRectangle (centre - 26.0f, capY, 52.0f, 80.0f, 8.0f);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        g.drawLine (centre - 22.0f, capY + 40.0f, centre + 22.0f, capY + 40.0f, 3.0f);
    }

    // Filling with a translucent colour blends over what is there, so the lanes stay visible below
    // both this veil and the tint.
    g.fillAll (juce::Colours::black.withAlpha (darkness));
    g.setGradientFill ({ ScreenColours::purple.withAlpha (0.35f), 0.0f, 0.0f, ScreenColours::blue.withAlpha (0.3f), 0.0f, (float) height, false });
    g.fillAll();
}

// Sets one line in the middle of the area at 62% of its height, 43.4 for an area 70 high. Text
// that is too wide may be squeezed to half its width.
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
    // The two forms need separate keys because popup changes both the veil and the band at the
    // bottom.
    return cached (popup ? "popupBackground" : "pageBackground", 902, 1400, [popup] (juce::Graphics& g) {
        drawFaders (g, 902, 1400, popup ? 0.45f : 0.2f);

        if (popup)
        {
            g.setColour (juce::Colours::black);
            // At half size the band covers 625 to 700, behind the popup's CANCEL and confirm
            // buttons. The divider from 450 to 452 straddles the centre of the 902 pixels.
            g.fillRect (0, 1250, 902, 150);
            g.setColour (ScreenColours::grey);
            g.fillRect (450, 1270, 2, 110);
        }
    });
}

juce::Image menuIcon (bool hover)
{
    return cached (hover ? "menuIconHover" : "menuIcon", 46, 34, [hover] (juce::Graphics& g) {
        g.setColour (hover ? ScreenColours::grey : juce::Colours::white);

        // Bars 6 high at 0, 13 and 26 end at 32, inside the 34 pixel picture.
        for (int bar = 0; bar < 3; ++bar)
            g.fillRoundedRectangle (0.0f, (float) bar * 13.0f, 46.0f, 6.0f, 3.0f);
    });
}

juce::Image logo (int width, int height)
{
    // The key holds the width alone, which is enough to tell 73 x 70 from 145 x 140. A second
    // height for the same width would share the first one's picture.
    return cached ("logo" + juce::String (width), width, height, [width, height] (juce::Graphics& g) {
        const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (width * 0.05f);
        g.setColour (ScreenColours::blue);
        // The stroke is centred on the ellipse, so pulling the ellipse in by 4% of the width, half
        // the 8% stroke, puts the ring's outer edge on the edge of area.
        g.drawEllipse (area.reduced (width * 0.04f), width * 0.08f);
        juce::Path mark;
        // An open path from lower left up to the middle and down to lower right, placed by
        // fractions of the area so that it scales with the ring.
        mark.startNewSubPath (area.getX() + area.getWidth() * 0.3f, area.getBottom() - area.getHeight() * 0.28f);
        mark.lineTo (area.getCentreX(), area.getY() + area.getHeight() * 0.25f);
        mark.lineTo (area.getRight() - area.getWidth() * 0.3f, area.getBottom() - area.getHeight() * 0.28f);
        g.strokePath (mark, juce::PathStrokeType (width * 0.09f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}

juce::Image wordmark (int width, int height, bool withLogo)
{
    return cached ("wordmark" + juce::String (width) + (withLogo ? "logo" : ""), width, height, [=] (juce::Graphics& g) {
        // Leaves a square for the logo plus a gap of a quarter of the height: at height 60 the
        // text starts at 75.
        const auto textLeft = withLogo ? height + height / 4 : 0;

        // This fetches the logo from the cache while the wordmark is itself being drawn, so the
        // cache has to allow one get inside another.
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
    // The key spells out everything that alters the pill. The hovered purple NEXT at 234 x 128
    // becomes "pill|NEXT|234x128|0h", where 0 is the enum's value, so reordering Pill changes the
    // keys but does not mix them up.
    const auto key = "pill|" + text + "|" + juce::String (width) + "x" + juce::String (height) + "|"
        + juce::String ((int) kind) + (hover ? "h" : "");

    return cached (key, width, height, [=] (juce::Graphics& g) {
        // The 3 pixel inset makes room for the outline: the widest stroke is 4 and reaches 2
        // beyond the edge.
        const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (3.0f);
        // Half the height as corner radius makes the ends semicircles: a picture 128 high leaves
        // an area of 122 and a radius of 61.
        const auto corner = area.getHeight() * 0.5f;

        switch (kind)
        {
            case Pill::purple:
                g.setColour (hover ? ScreenColours::purple.darker (0.35f) : ScreenColours::purple);
                g.fillRoundedRectangle (area, corner);
                break;
            // The fill comes before the outline, as it would otherwise cover the inner half of the
            // stroke.
            case Pill::outlined:
                g.setColour (hover ? ScreenColours::darkPurple : juce::Colours::black);
                g.fillRoundedRectangle (area, corner);
                g.setColour (ScreenColours::purple);
                g.drawRoundedRectangle (area, corner, 4.0f);
                break;
            // This kind looks the same hovered or not, though the two forms still have separate
            // keys.
            case Pill::whiteRimmed:
                g.setColour (juce::Colours::black);
                g.fillRoundedRectangle (area, corner);
                g.setColour (juce::Colours::white);
                g.drawRoundedRectangle (area, corner, 3.0f);
                break;
        }

        g.setColour (juce::Colours::white);
        g.setFont (letteringFont (area.getHeight() * 0.5f));
        // Trimming 60% of the radius from both sides keeps the lettering off the round ends. With
        // a radius of 61 that is 36.6 a side, leaving about 155 of 228 pixels for the text.
        g.drawFittedText (text, area.reduced (corner * 0.6f, 0.0f).toNearestInt(), juce::Justification::centred, 1, 0.5f);
    });
}

juce::Image lettering (const juce::String& text, int width, int height)
{
    return cached ("lettering|" + text + "|" + juce::String (width) + "x" + juce::String (height), width, height,
                   [=] (juce::Graphics& g) {
                       g.setColour (juce::Colours::white);
                       g.setFont (letteringFont ((float) height * 0.9f));
                       // Lettering that is too wide is squeezed, down to 40% of its natural width,
                       // so the picture keeps the requested size whatever the text.
                       g.drawFittedText (text, 0, 0, width, height, juce::Justification::centredLeft, 1, 0.4f);
                   });
}

juce::Image cross (int size)
{
    return cached ("cross" + juce::String (size), size, size, [size] (juce::Graphics& g) {
        // The stroke is 12% of the size but at least 2 pixels, and is also the inset of the line
        // ends: size 50 gives a stroke of 6 and lines from 6 to 44.
        const auto s = (float) size, w = juce::jmax (2.0f, s * 0.12f);
        g.setColour (juce::Colours::white);
        g.drawLine (w, w, s - w, s - w, w);
        g.drawLine (s - w, w, w, s - w, w);
    });
}

juce::Image roleFrame()
{
    return cached ("roleFrame", 716, 376, [] (juce::Graphics& g) {
        g.setColour (ScreenColours::purple);
        // The outline runs from 4 to 712 across and its stroke adds 2 on either side, so nothing
        // is cut off at the picture's edge.
        g.drawRoundedRectangle (4.0f, 4.0f, 708.0f, 368.0f, 24.0f, 4.0f);
    });
}

juce::Image tableHeader (const juce::String& left, const juce::String& right, int width, int height)
{
    return cached ("header|" + left + "|" + right + "|" + juce::String (width), width, height, [=] (juce::Graphics& g) {
        // The band is stretched to the requested size, and its lines with it: at half the band's
        // height of 124 the 4 pixel lines become 2.
        g.drawImage (sessionHeaderBand(), juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height));
        g.setColour (juce::Colours::white);
        g.setFont (letteringFont ((float) height * 0.42f));
        g.drawFittedText (left, 24, 0, width / 2, height, juce::Justification::centredLeft, 1, 0.6f);
        // The right title ends 24 pixels before the edge, matching the left title's start: at a
        // width of 672 its box runs from 336 to 648.
        g.drawFittedText (right, width / 2, 0, width / 2 - 24, height, juce::Justification::centredRight, 1, 0.6f);
    });
}

juce::Image rowAction (const juce::String& text, int width, int height)
{
    return cached ("rowAction|" + text + "|" + juce::String (width), width, height, [=] (juce::Graphics& g) {
        const auto h = (float) height;
        // The icon's square is 60% of the height and centred vertically. For a height of 60 it is
        // 36 wide and ends at 40, so the text below starts at 48.
        const juce::Rectangle<float> icon (4.0f, h * 0.2f, h * 0.6f, h * 0.6f);
        g.setColour (juce::Colours::white);

        // The icon is chosen by the caption itself, so rewording or translating "Edit" would bring
        // up the cross instead.
        if (text == "Edit")
        {
            // Trimming the top and right leaves the lower-left 70% of the square as the box, so
            // the arrow from the centre can leave it at the upper-right corner.
            g.drawRect (icon.withTrimmedTop (icon.getHeight() * 0.3f).withTrimmedRight (icon.getWidth() * 0.3f), 3.0f);
            g.drawArrow ({ icon.getCentreX(), icon.getCentreY(), icon.getRight(), icon.getY() }, 3.0f, 10.0f, 10.0f);
        }
        else
        {
            g.drawLine (icon.getX(), icon.getY(), icon.getRight(), icon.getBottom(), 4.0f);
            g.drawLine (icon.getRight(), icon.getY(), icon.getX(), icon.getBottom(), 4.0f);
        }

        g.setFont (letteringFont (h * 0.7f));
        g.drawFittedText (text, (int) icon.getRight() + 8, 0, width - (int) icon.getRight() - 8, height,
                          juce::Justification::centredLeft, 1, 0.6f);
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
        // The points keep 4 pixels from the edges because the round ends and joint reach 2.5
        // beyond them.
        g.strokePath (path, juce::PathStrokeType (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}

juce::Image memberCard()
{
    return cached ("memberCard", 140, 150, [] (juce::Graphics& g) {
        const juce::Rectangle<float> card (0.0f, 0.0f, 140.0f, 150.0f);
        g.setGradientFill ({ ScreenColours::purple, card.getX(), card.getY(), ScreenColours::blue, card.getRight(), card.getBottom(), false });
        g.fillRoundedRectangle (card, 14.0f);
        g.setColour (juce::Colours::white);
        g.fillEllipse (card.getX() + 18.0f, card.getY() + 24.0f, 34.0f, 34.0f);
        g.fillRoundedRectangle (card.getX() + 12.0f, card.getY() + 64.0f, 46.0f, 30.0f, 12.0f);

        // The lines start 34, 56 and 78 from the top, beside the head and shoulders drawn on the
        // left.
        for (int line = 0; line < 3; ++line)
            g.fillRoundedRectangle (card.getX() + 70.0f, card.getY() + 34.0f + (float) line * 22.0f, 56.0f, 8.0f, 4.0f);
    });
}

juce::Image sendPanel()
{
    return cached ("sendPanel", 786, 674, [] (juce::Graphics& g) {
        // The panel is inset 20 at the sides but just 2 at top and bottom, enough for the 1.5 that
        // the outline reaches outward.
        const juce::Rectangle<float> panel (20.0f, 2.0f, 746.0f, 670.0f);
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (panel, 16.0f);
        g.setColour (ScreenColours::purple);
        g.drawRoundedRectangle (panel, 16.0f, 3.0f);
        drawCentredText (g, "SEND RECORDING/ALBUM", { 60.0f, 60.0f, 666.0f, 70.0f }, juce::Colours::white);
        g.setColour (ScreenColours::grey);
        g.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (36.0f));
        g.drawFittedText ("Enter the email address of the recipient", 60, 140, 666, 50, juce::Justification::centred, 1);
    });
}

juce::Image sessionHeaderBand()
{
    return cached ("sessionHeaderBand", 672, 124, [] (juce::Graphics& g) {
        g.fillAll (juce::Colours::black);
        g.setColour (ScreenColours::purple);
        g.fillRect (0, 0, 672, 4);
        g.fillRect (0, 120, 672, 4);
    });
}

juce::Image addDisc()
{
    return cached ("addDisc", 124, 126, [] (juce::Graphics& g) {
        g.setColour (ScreenColours::purple);
        g.fillEllipse (2.0f, 3.0f, 120.0f, 120.0f);
        g.setColour (juce::Colours::white);
        // Both bars centre on (62, 63), the middle of the disc: one spans 33 to 93 down, the other
        // 32 to 92 across.
        g.fillRoundedRectangle (59.0f, 33.0f, 6.0f, 60.0f, 3.0f);
        g.fillRoundedRectangle (32.0f, 60.0f, 60.0f, 6.0f, 3.0f);
    });
}

juce::Image removeRing (bool hover)
{
    // The hovered picture is larger, and so is its disc: 22% off both sides leaves about 86 of 154
    // pixels, against 76 of 136 for the ring.
    const int size = hover ? 154 : 136;

    return cached (hover ? "removeDisc" : "removeRing", size, size, [hover, size] (juce::Graphics& g) {
        const auto s = (float) size;
        const auto area = juce::Rectangle<float> (0.0f, 0.0f, s, s).reduced (s * 0.22f);
        g.setColour (ScreenColours::purple);

        // The ring is pulled in by half its stroke, so its outer edge falls where the edge of an
        // unreduced disc would.
        if (hover)
            g.fillEllipse (area);
        else
            g.drawEllipse (area.reduced (2.0f), 4.0f);

        // Taking 32% off both sides leaves the cross 36% of the diameter, about 27 pixels in the
        // ring.
        const auto arm = area.reduced (area.getWidth() * 0.32f);
        g.setColour (juce::Colours::white);
        g.drawLine (arm.getX(), arm.getY(), arm.getRight(), arm.getBottom(), 4.0f);
        g.drawLine (arm.getRight(), arm.getY(), arm.getX(), arm.getBottom(), 4.0f);
    });
}

juce::Image magnifier()
{
    return cached ("magnifier", 44, 44, [] (juce::Graphics& g) {
        g.setColour (juce::Colours::white);
        g.drawEllipse (4.0f, 4.0f, 26.0f, 26.0f, 4.0f);
        // The handle starts at 27, within the ring's stroke at its lower right, so no gap shows
        // between them.
        g.drawLine (27.0f, 27.0f, 40.0f, 40.0f, 5.0f);
    });
}

juce::Image greyCross()
{
    return cached ("greyCross", 26, 26, [] (juce::Graphics& g) {
        g.setColour (ScreenColours::crossGrey);
        g.drawLine (4.0f, 4.0f, 22.0f, 22.0f, 3.5f);
        g.drawLine (22.0f, 4.0f, 4.0f, 22.0f, 3.5f);
    });
}

juce::Image unionLogos()
{
    return cached ("unionLogos", 498, 382, [] (juce::Graphics& g) {
        // The first two entries are one name on two lines. Their tops are just 60 apart, so the 80
        // high boxes overlap, but the text is about 50 high and stays clear. Names and tops are
        // paired by index.
        const char* const names[] = { "AMERICAN FEDERATION", "OF MUSICIANS", "SAG-AFTRA", "MUSICIANS' UNION" };
        const float tops[] = { 10.0f, 70.0f, 160.0f, 280.0f };

        for (int i = 0; i < 4; ++i)
            drawCentredText (g, names[i], { 0.0f, tops[i], 498.0f, 80.0f }, juce::Colours::white);

        g.setColour (juce::Colours::white);
        // Both rules run from 209 to 289, centred on 249, half the picture's width.
        g.fillRect (209.0f, 145.0f, 80.0f, 3.0f);
        g.fillRect (209.0f, 262.0f, 80.0f, 3.0f);
    });
}

juce::Image notesPanel()
{
    return cached ("notesPanel", 750, 714, [] (juce::Graphics& g) {
        const juce::Rectangle<float> panel (3.0f, 3.0f, 744.0f, 708.0f);
        g.setColour (ScreenColours::panelBlack);
        g.fillRoundedRectangle (panel, 24.0f);
        g.setColour (ScreenColours::purple);
        g.drawRoundedRectangle (panel, 24.0f, 4.0f);
        g.setColour (ScreenColours::panelLine);
        // Divides a foot off the panel at 560 and splits it in two at 375, the middle of the 750
        // pixels.
        g.drawLine (3.0f, 560.0f, 747.0f, 560.0f, 2.0f);
        g.drawLine (375.0f, 560.0f, 375.0f, 711.0f, 2.0f);
    });
}

juce::Image questionDisc (bool hover)
{
    return cached (hover ? "questionDiscHover" : "questionDisc", 48, 56, [hover] (juce::Graphics& g) {
        g.setColour (hover ? ScreenColours::purple.brighter (0.4f) : ScreenColours::purple);
        // The disc is 48 across in a picture 56 high, which leaves 4 pixels clear above and below;
        // the question mark uses the same square.
        g.fillEllipse (0.0f, 4.0f, 48.0f, 48.0f);
        drawCentredText (g, "?", { 0.0f, 4.0f, 48.0f, 48.0f }, juce::Colours::white);
    });
}

juce::Image tipIcon (int which)
{
    const int sizes[][2] = { { 65, 60 }, { 53, 53 }, { 48, 47 } };
    // The index is clamped before it reads the table, names the key or is captured, so 5 gives the
    // two bars and -1 the speech bubble.
    which = juce::jlimit (0, 2, which);
    const auto width = sizes[which][0], height = sizes[which][1];

    return cached ("tipIcon" + juce::String (which), width, height, [which] (juce::Graphics& g) {
        g.setColour (juce::Colours::white);

        if (which == 0)
        {
            // The rounded box and its tail are parts of one path, stroked together. The tail is
            // left open where it meets the box.
            juce::Path bubble;
            bubble.addRoundedRectangle (3.0f, 3.0f, 59.0f, 42.0f, 8.0f);
            bubble.startNewSubPath (14.0f, 44.0f);
            bubble.lineTo (12.0f, 57.0f);
            bubble.lineTo (26.0f, 44.0f);
            g.strokePath (bubble, juce::PathStrokeType (4.0f));

            for (int line = 0; line < 3; ++line)
                g.fillRect (13.0f, 13.0f + (float) line * 9.0f, 39.0f, 3.0f);
        }
        else if (which == 1)
        {
            juce::Path arrow;
            arrow.startNewSubPath (44.0f, 6.0f);
            arrow.lineTo (44.0f, 34.0f);
            arrow.lineTo (10.0f, 34.0f);
            // A new sub-path for the arrow head, since the shaft already ended at its tip; one
            // stroke then draws both at the same thickness.
            arrow.startNewSubPath (20.0f, 23.0f);
            arrow.lineTo (9.0f, 34.0f);
            arrow.lineTo (20.0f, 45.0f);
            g.strokePath (arrow, juce::PathStrokeType (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }
        else
        {
            // The bars cover 11 to 18 and 29 to 36, evenly placed about the middle of the 47 pixel
            // height.
            g.fillRoundedRectangle (3.0f, 11.0f, 42.0f, 7.0f, 3.0f);
            g.fillRoundedRectangle (3.0f, 29.0f, 42.0f, 7.0f, 3.0f);
        }
    });
}

juce::Image cachedPicture (const juce::String& key, int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    // The prefix keeps callers' keys from meeting the ones used above. The size is not added, so a
    // caller that draws one picture at several sizes has to put the size in its key.
    return cached ("picture|" + key, width, height, draw);
}
} // namespace Artwork
