/*
 * Draws the pictures of the credit pages in code, with a drawing function for each handed to
 * Artwork::cachedPicture together with a key and a pixel size. Coordinates inside these functions
 * are picture pixels, which the widgets scale down when painting. Where a picture depends on
 * arguments, as with the magnifier and the pill, those go into the key so that variants stay
 * apart. The row picture and the first-credit hint share one figure, which scales to the area it
 * is given.
 */
#include "zarn_CreditArtwork.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenLookAndFeels.h"
#include "Widgets/zarn_PluginFonts.h"

namespace
{
// Places a round head above a body with rounded shoulders, in fractions of the area. For the
// hint's area of 140 x 180 at (221, 90), the head is 50.4 wide from y 115.2 to 165.6, and the body
// runs from y 190.8 to the bottom at 270.
void drawPerson (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    g.setColour (colour);
    // Taken from the width and used for both sides, so the head stays a circle in an area that
    // isn't square.
    const auto head = area.getWidth() * 0.36f;
    g.fillEllipse (area.getCentreX() - head / 2.0f, area.getY() + area.getHeight() * 0.14f, head, head);
    juce::Path body;
    const auto top = area.getY() + area.getHeight() * 0.56f;
    // The four flags round the top corners and leave the bottom ones square.
    body.addRoundedRectangle (area.getX() + area.getWidth() * 0.2f, top, area.getWidth() * 0.6f, area.getBottom() - top,
                              area.getWidth() * 0.25f, area.getWidth() * 0.25f, true, true, false, false);
    g.fillPath (body);
}
} // namespace

namespace CreditArtwork
{
juce::Image rowIcon()
{
    return Artwork::cachedPicture ("creditRowIcon", 93, 93, [] (juce::Graphics& g) {
        // The margin of 3 holds the outer half of the 5-pixel ring, 2.5, leaving half a pixel to
        // the picture's edge.
        const juce::Rectangle<float> area (3.0f, 3.0f, 87.0f, 87.0f);
        g.setColour (juce::Colours::black.withAlpha (0.4f));
        g.fillEllipse (area);
        g.saveState();
        juce::Path clip;
        clip.addEllipse (area);
        g.reduceClipRegion (clip);
        // Shifted down, the figure reaches y 96 while the circle ends at 90, so the clip above
        // trims the body to the ring's curve.
        drawPerson (g, area.reduced (10.0f, 4.0f).translated (0.0f, 10.0f), ScreenColours::grey);
        // The clip is lifted before the ring is drawn; otherwise the outer half of its stroke
        // would be cut away.
        g.restoreState();
        g.setColour (ScreenColours::purple);
        g.drawEllipse (area, 5.0f);
    });
}

juce::Image firstCreditHint()
{
    return Artwork::cachedPicture ("firstCreditHint", 582, 731, [] (juce::Graphics& g) {
        // Centred across the picture: 171 + 120 is 291, half of 582.
        const juce::Rectangle<float> circle (171.0f, 60.0f, 240.0f, 240.0f);
        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.fillEllipse (circle);
        g.setColour (ScreenColours::purple);
        g.drawEllipse (circle, 8.0f);
        drawPerson (g, circle.reduced (50.0f, 30.0f), juce::Colours::white);
        g.setColour (ScreenColours::purple);
        // The badge's centre is (390, 260), and the two bars of the plus below are both centred on
        // that point.
        g.fillEllipse (350.0f, 220.0f, 80.0f, 80.0f);
        g.setColour (juce::Colours::white);
        g.fillRect (385.0f, 236.0f, 10.0f, 48.0f);
        g.fillRect (366.0f, 255.0f, 48.0f, 10.0f);

        g.setFont (zarn::Fonts::sairaCondensedSemiBold().withHeight (64.0f));
        g.drawFittedText ("ADD YOUR FIRST CREDIT", 0, 340, 582, 80, juce::Justification::centred, 1);
        g.setColour (ScreenColours::grey);
        g.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (44.0f));
        g.drawFittedText ("Everyone who worked on the song, with their roles", 20, 430, 542, 110,
                          juce::Justification::centred, 2);

        juce::Path arrow;
        arrow.startNewSubPath (291.0f, 560.0f);
        arrow.quadraticTo (420.0f, 600.0f, 470.0f, 700.0f);
        g.setColour (ScreenColours::purple);
        g.strokePath (arrow, juce::PathStrokeType (8.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        juce::Path head;
        // A separate filled triangle over the curve's end at (470, 700). Its tip at y 726 stays
        // inside the height of 731.
        head.addTriangle (450.0f, 690.0f, 490.0f, 676.0f, 482.0f, 726.0f);
        g.fillPath (head);
    });
}

juce::Image tableHeader()
{
    return Artwork::cachedPicture ("creditTableHeader", 672, 124, [] (juce::Graphics& g) {
        const juce::Rectangle<float> band (0.0f, 10.0f, 672.0f, 104.0f);
        // Fades from full purple at the left edge to the same purple with no alpha at the right,
        // so the hue holds along the way.
        g.setGradientFill ({ ScreenColours::purple, 0.0f, 0.0f, ScreenColours::purple.withAlpha (0.0f), 672.0f, 0.0f, false });
        g.fillRoundedRectangle (band, 12.0f);
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        // Covers the band's last two pixel rows, 112 to 114, which become one pixel at half size.
        g.fillRect (0.0f, 112.0f, 672.0f, 2.0f);
    });
}

juce::Image pen()
{
    return Artwork::cachedPicture ("pen", 21, 31, [] (juce::Graphics& g) {
        juce::Path pen;
        // A barrel 7 wide, centred on x 10.5, narrowing from y 22 to a point at 30. Where the
        // picture is used as a mask, its shape counts and the white doesn't.
        pen.startNewSubPath (7.0f, 0.0f);
        pen.lineTo (14.0f, 0.0f);
        pen.lineTo (14.0f, 22.0f);
        pen.lineTo (10.5f, 30.0f);
        pen.lineTo (7.0f, 22.0f);
        pen.closeSubPath();
        g.setColour (juce::Colours::white);
        g.fillPath (pen);
    });
}

juce::Image magnifier (juce::Colour colour)
{
    return Artwork::cachedPicture ("magnifier" + colour.toString(), 44, 44, [colour] (juce::Graphics& g) {
        g.setColour (colour);
        g.drawEllipse (4.0f, 4.0f, 26.0f, 26.0f, 5.0f);
        // The handle starts just outside the middle of the lens's stroke: with centre 17 and
        // radius 13, the circle's lower right lies at about 26.2 on both axes.
        g.drawLine (27.0f, 27.0f, 40.0f, 40.0f, 6.0f);
    });
}

juce::Image arrow()
{
    return Artwork::cachedPicture ("rightArrow", 54, 45, [] (juce::Graphics& g) {
        juce::Path path;
        path.startNewSubPath (4.0f, 22.5f);
        path.lineTo (48.0f, 22.5f);
        // A second sub-path in the same stroke forms the head, its arms 17.5 above and below the
        // shaft.
        path.startNewSubPath (30.0f, 5.0f);
        path.lineTo (49.0f, 22.5f);
        path.lineTo (30.0f, 40.0f);
        g.setColour (juce::Colours::white);
        g.strokePath (path, juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}

juce::Image smallPill (const juce::String& text, int width, int height)
{
    // The size is part of the key because the rim, corners and lettering are computed from it. The
    // drawing function captures copies of the arguments.
    return Artwork::cachedPicture ("smallPill|" + text + juce::String (width) + "x" + juce::String (height), width, height,
                                   [=] (juce::Graphics& g) {
                                       // With a height of 50, the inset leaves 46: corners of
                                       // radius 23 and lettering 43.7 high. It also holds the
                                       // outer 1.5 pixels of the rim.
                                       const auto area = juce::Rectangle<float> ((float) width, (float) height).reduced (2.0f);
                                       g.setColour (juce::Colours::black);
                                       g.fillRoundedRectangle (area, area.getHeight() * 0.5f);
                                       g.setColour (juce::Colours::white);
                                       g.drawRoundedRectangle (area, area.getHeight() * 0.5f, 3.0f);
                                       g.setFont (zarn::Fonts::sairaCondensedSemiBold().withHeight (area.getHeight() * 0.95f));
                                       // A long text may be squeezed to 60 percent of its width to
                                       // stay on the one line.
                                       g.drawFittedText (text, area.toNearestInt(), juce::Justification::centred, 1, 0.6f);
                                   });
}

juce::Image songInfoPanel()
{
    return Artwork::cachedPicture ("songInfoPanel", 786, 698, [] (juce::Graphics& g) {
        // Centred in the width of 786, with 20 pixels free at each side. The text boxes below
        // share its centre line at x 393.
        const juce::Rectangle<float> panel (20.0f, 2.0f, 746.0f, 694.0f);
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (panel, 16.0f);
        g.setColour (ScreenColours::purple);
        g.drawRoundedRectangle (panel, 16.0f, 3.0f);
        g.setColour (juce::Colours::white);
        g.setFont (zarn::Fonts::sairaCondensedSemiBold().withHeight (56.0f));
        g.drawFittedText ("MORE ABOUT THE SONG", 60, 70, 666, 70, juce::Justification::centred, 1);
        g.setColour (ScreenColours::grey);
        g.setFont (zarn::Fonts::sairaCondensedRegular().withHeight (36.0f));
        g.drawFittedText ("Record label, recording details and lyrics", 60, 150, 666, 50, juce::Justification::centred, 1);
    });
}
} // namespace CreditArtwork
