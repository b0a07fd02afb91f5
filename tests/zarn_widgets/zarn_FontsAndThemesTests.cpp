/*
 * Checks which typeface a font ends up with and which colours, fonts and positions the themes
 * choose. The Fonts tests call the getters directly, while those on LightThemeTest ask the
 * fixture's theme or paint a widget into an image and sample its pixels. Typefaces are often
 * compared by pointer, which works only because repeated calls to a getter share one typeface.
 * Colours that pass through blending are compared with a tolerance, and palette entries exactly.
 */
#include "zarn_WidgetTestSupport.h"

#include <ZarnWidgetsData.h>

namespace zarn::test
{
namespace
{
// One row of the typeface table. The getter is kept as a function, not as a finished font, so the
// test can call it twice and compare the typefaces of both results.
struct FontCase
{
    const char* getter;
    std::function<juce::Font()> make;
    const char* family;
    const char* style;
};

// Checks the typeface the font resolves to, not the name it was asked for by. The ASSERT leaves
// only this helper when there is no typeface; the calling test goes on to its next line.
void expectFont (const juce::Font& font, const juce::String& family, const juce::String& style, float height)
{
    auto face = font.getTypefacePtr();
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face->getName(), family);
    EXPECT_EQ (face->getStyle(), style);
    EXPECT_FLOAT_EQ (font.getHeight(), height);
}
} // namespace

TEST (Fonts, EveryGetterGivesItsEmbeddedTypefaceAtHeight14)
{
    const std::vector<FontCase> cases {
        { "Montserrat Regular", Fonts::getMontserratRegular, "Montserrat", "Regular" },
        { "Montserrat SemiBold", Fonts::getMontserratSemiBold, "Montserrat", "SemiBold" },
        { "Montserrat Bold", Fonts::getMontserratBold, "Montserrat", "Bold" },
        { "Montserrat Italic", Fonts::getMontserratItalic, "Montserrat", "Italic" },
        { "Roboto Regular", Fonts::getRobotoRegular, "Roboto", "Regular" },
        { "Roboto Bold", Fonts::getRobotoBold, "Roboto", "Bold" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.getter);
        const auto font = c.make();
        expectFont (font, c.family, c.style, 14.0f);

        // One typeface, shared by every call.
        EXPECT_EQ (font.getTypefacePtr().get(), c.make().getTypefacePtr().get());

        // Really drawn from the embedded outlines: the text has width.
        EXPECT_GT (font.getStringWidthFloat ("Credits"), 20.0f);
    }

    // This face is held to looser terms than the table: it must exist, give text a width and
    // differ from Montserrat. The last check matters because a silent fall back to Montserrat
    // would pass the first two.
    const auto din = Fonts::getAlteDin1451();
    ASSERT_NE (din.getTypefacePtr(), nullptr);
    EXPECT_GT (din.getStringWidthFloat ("NEXT"), 10.0f);
    EXPECT_NE (din.getTypefacePtr().get(), Fonts::getMontserratRegular().getTypefacePtr().get());
}

TEST (Fonts, NamesInOtherScriptsAndEmojiAreDrawnNotBoxed)
{
    // A character's outline in a typeface (outlines, unlike drawn glyphs, are not cached by
    // the typeface's name).
    const auto outline = [] (juce::Typeface& face, juce::juce_wchar character) {
        // The character code is passed as the glyph number, so this works only with typefaces that
        // number their glyphs by character code.
        juce::Path path;
        face.getOutlineForGlyph ((int) character, path);
        return path;
    };

    const juce::Font font = Fonts::getMontserratRegular();
    // A null result means the getter gave a plain typeface with no fallbacks. The pointer does not
    // own the typeface, so the font above has to stay alive while it is used.
    auto* face = dynamic_cast<FallbackTypeface*> (font.getTypefacePtr().get());
    ASSERT_NE (face, nullptr);

    // The embedded font alone draws its empty box for most of them.
    auto embeddedOnly = juce::Typeface::createSystemTypefaceFor (ZarnWidgetsData::Montserrat_400Regular_ttf,
                                                                 (size_t) ZarnWidgetsData::Montserrat_400Regular_ttfSize);
    // One character missing from the embedded font is enough as the reference, since a font draws
    // the same missing-character box for whatever it lacks.
    const auto box = outline (*embeddedOnly, 0x6F22);

    const std::pair<const char*, juce::juce_wchar> cases[] = {
        { "Arabic", 0x0645 },
        { "Hebrew", 0x05D0 },
        { "Greek", 0x03A9 },
        { "CJK", 0x6F22 },
        { "Hiragana", 0x3042 },
        { "Hangul", 0xD55C },
        { "emoji", 0x1F3B5 },
        { "emoji in the basic plane", 0x2764 },
    };

    for (const auto& [name, character] : cases)
    {
        SCOPED_TRACE (name);
        EXPECT_TRUE (face->canDraw (character));
        EXPECT_GT (font.getStringWidthFloat (juce::String::charToString (character)), 1.0f);

        // Both checks are needed: an empty outline would differ from the box and pass the second
        // one, though nothing would be drawn.
        const auto drawn = outline (*face, character);
        EXPECT_FALSE (drawn.isEmpty());
        EXPECT_FALSE (drawn == box) << "drawn as the empty box";
    }

    // Latin stays in the embedded face.
    EXPECT_TRUE (outline (*face, 'A') == outline (*embeddedOnly, 'A'));

    // The DIN face has no "&": it comes from a fallback, so "ALBUMS & EPS" keeps it.
    auto dinOnly = juce::Typeface::createSystemTypefaceFor (ZarnWidgetsData::OSPDIN_ttf, (size_t) ZarnWidgetsData::OSPDIN_ttfSize);
    auto* din = dynamic_cast<FallbackTypeface*> (Fonts::getAlteDin1451().getTypefacePtr().get());
    ASSERT_NE (din, nullptr);
    // Differing from the face's own outline shows that the character came from elsewhere; the next
    // check rules out that it merely came back blank.
    EXPECT_FALSE (outline (*din, '&') == outline (*dinOnly, '&'));
    EXPECT_FALSE (outline (*din, '&').isEmpty());

    // Text mixing scripts keeps one glyph per character.
    juce::GlyphArrangement glyphs;
    // Three Latin letters, three spaces and three characters from other scripts make 9 glyphs. The
    // same text is 13 bytes of UTF-8, so splitting it by bytes would show here.
    glyphs.addLineOfText (font, juce::String::fromUTF8 ("Ana \xd7\x90 \xce\xa9 \xe6\xbc\xa2"), 0, 0);
    EXPECT_EQ (glyphs.getNumGlyphs(), 9);

    // The picture is for looking at: the test asserts only that it can be written, not what its
    // pixels show.
    juce::Image sample (juce::Image::RGB, 760, 110, true);
    {
        juce::Graphics g (sample);
        g.fillAll (juce::Colours::white);
        g.setColour (juce::Colours::black);
        g.setFont (font.withHeight (24.0f));
        g.drawSingleLineText (juce::String::fromUTF8 ("Ana \xd9\x85\xd8\xb1\xd9\x8a\xd9\x85 \xd7\x93\xd7\x95\xd7\x93 "
                                                      "\xce\x9d\xce\xaf\xce\xba\xce\xb7 \xe6\xbc\xa2\xe5\xad\x97 "
                                                      "\xed\x95\x9c \xe3\x81\x82 \xf0\x9f\x8e\xb5 \xe2\x9d\xa4"),
                              10, 40);
        g.setFont (Fonts::getAlteDin1451().withHeight (26.0f));
        g.drawSingleLineText ("ALBUMS & EPS", 10, 90);
    }

    juce::FileOutputStream out (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("names-in-every-script.png"));
    // JUCE opens an existing file for appending. Going back to the start and truncating replaces
    // the picture of an earlier run; otherwise the new one would be added after it.
    out.setPosition (0);
    out.truncate();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (sample, out));
}

TEST (Fonts, GettersAreSafeFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::array<juce::Typeface*, 8> seen {};

    // Each thread writes only its own slot, so the array needs no lock. The index is captured by
    // value because the loop changes it while threads may still be starting.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back ([&seen, i] { seen[i] = Fonts::getRobotoRegular().getTypefacePtr().get(); });

    // Joining comes before the slots are read, and a std::thread destroyed while still joinable
    // would end the program.
    for (auto& t : threads)
        t.join();

    for (auto* face : seen)
        EXPECT_EQ (face, seen[0]);
}

TEST_F (LightThemeTest, FontsNamingNoTypefaceAreDrawnInEmbeddedMontserrat)
{
    juce::Font plain (16.0f);
    expectFont (plain, "Montserrat", "Regular", 16.0f);

    juce::Font bold (16.0f, juce::Font::bold);
    expectFont (bold, "Montserrat", "Bold", 16.0f);

    // The name alone leads to the very typeface the getter gives, not to an installed font of that
    // name. The heights differ, 12 against 14, but a typeface does not depend on height.
    juce::Font roboto ("Roboto", 12.0f, juce::Font::plain);
    EXPECT_EQ (roboto.getTypefacePtr().get(), Fonts::getRobotoRegular().getTypefacePtr().get());
}

TEST (Themes, ConstructorsSetThePalette)
{
    LightTheme light;
    EXPECT_EQ (light.findColour (juce::AlertWindow::outlineColourId), juce::Colour (0xff343434));
    EXPECT_EQ (light.findColour (juce::ProgressBar::foregroundColourId), juce::Colour (0xff8500d1));
    EXPECT_EQ (light.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff1c1c1c));
    EXPECT_EQ (light.findColour (juce::PopupMenu::highlightedTextColourId), juce::Colour (0xfff1f2f2));
    EXPECT_EQ (light.findColour (juce::Label::backgroundColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (light.findColour (juce::TableHeaderComponent::outlineColourId), juce::Colour (0x00000000));

    // The same label background that is opaque white in the light theme has zero alpha here, so
    // whatever lies behind a label shows through.
    LightThemeNoOverlay noOverlay;
    EXPECT_EQ (noOverlay.findColour (juce::Label::backgroundColourId), juce::Colour (0x00000000));
    EXPECT_EQ (noOverlay.findColour (juce::Label::textColourId), juce::Colour (0xff333434));

    DarkTheme dark;
    EXPECT_EQ (dark.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff484848));
    EXPECT_EQ (dark.findColour (juce::Label::textColourId), juce::Colour (0xffeff0f1));
    EXPECT_EQ (dark.findColour (juce::ListBox::backgroundColourId), juce::Colour (0xff333434));
    // The alert colours belong to the light themes only.
    EXPECT_NE (dark.findColour (juce::AlertWindow::outlineColourId), juce::Colour (0xff343434));
}

TEST_F (LightThemeTest, TextButtonFontFollowsTheFirstMatchingRule)
{
    ColouredButton coloured ("Go", juce::Colour (0xff8500d1), false, juce::Colours::white);
    LightToggleButton toggle ("Item");
    juce::TextButton plain ("Plain");

    const auto din = Fonts::getAlteDin1451().getTypefacePtr().get();
    EXPECT_EQ (theme.getTextButtonFont (coloured, 30).getTypefacePtr().get(), din);
    EXPECT_FLOAT_EQ (theme.getTextButtonFont (coloured, 30).getHeight(), 20.0f);
    expectFont (theme.getTextButtonFont (toggle, 30), "Montserrat", "SemiBold", 14.0f);
    expectFont (theme.getTextButtonFont (plain, 30), "Montserrat", "Regular", 14.0f);

    // Inside an alert window the alert rule comes first, even for a coloured button.
    juce::AlertWindow alert ("Title", "Message", juce::MessageBoxIconType::NoIcon);
    // Only the parent changes: the same button at the same height got the DIN face at 20 above,
    // and gets Roboto Bold at 18 here.
    alert.addAndMakeVisible (coloured);
    expectFont (theme.getTextButtonFont (coloured, 30), "Roboto", "Bold", 18.0f);
    alert.removeChildComponent (&coloured);
}

TEST_F (LightThemeTest, LabelFontDependsOnTheDirectParent)
{
    LightMenuToggleButton menuButton ("Menu");
    expectFont (theme.getLabelFont (menuButton.getCaption()), "Montserrat", "SemiBold", 20.0f);

    // The label is now a grandchild of the menu button. The plain component between them is enough
    // to give it the ordinary 16-pixel font instead of the caption's 20-pixel SemiBold.
    juce::Component holder;
    juce::Label nested;
    holder.addAndMakeVisible (nested);
    menuButton.addAndMakeVisible (holder);
    expectFont (theme.getLabelFont (nested), "Montserrat", "Regular", 16.0f);

    SvgWithLabel svgWithLabel ("Remove", WidgetIcons::upChevronSvg, {}, {}, 30);
    expectFont (theme.getLabelFont (svgWithLabel.getCaption()), "Montserrat", "SemiBold", 20.0f);

    expectFont (theme.getAlertWindowTitleFont(), "Roboto", "Bold", 21.0f);
    expectFont (theme.getAlertWindowMessageFont(), "Roboto", "Regular", 18.0f);
}

TEST (Themes, NotificationDotStandsNearTheLeftEdge)
{
    // The dot is 10 by 10. Its x grows with the width until it stops at 12, reached by width 30,
    // and does not go below 0 even at width 3, narrower than the dot. At height 30, y = 10 centres
    // it; y has no such floor, so height 0 gives -4.
    const std::vector<std::tuple<int, int, int, int>> cases {
        // width, height, x, y
        { 3, 30, 0, 10 },
        { 20, 30, 7, 10 },
        { 30, 30, 12, 10 },
        { 200, 41, 12, 16 },
        { 50, 0, 12, -4 },
    };

    for (const auto& [w, h, x, y] : cases)
    {
        SCOPED_TRACE (juce::String (w) + " x " + juce::String (h));
        EXPECT_EQ (getNotificationDotBounds (w, h), juce::Rectangle<int> (x, y, 10, 10));
    }
}

TEST_F (LightThemeTest, ComboBoxPopupTargetIsAtMost300High)
{
    // The height passes through up to the limit: 40 stays 40 and 300 stays 300, while 500 is cut
    // to 300.
    for (const auto& [height, expected] : std::vector<std::pair<int, int>> { { 500, 300 }, { 300, 300 }, { 40, 40 } })
    {
        juce::ComboBox box;
        box.setBounds (0, 0, 120, height);
        juce::Label label;
        label.setSize (120, 20);
        EXPECT_EQ (theme.getOptionsForComboBoxPopupMenu (box, label).getTargetScreenArea().getHeight(), expected);
    }
}

TEST_F (LightThemeTest, ToggledOnListButtonIsFilledWithQuarterPurpleInEveryState)
{
    LightToggleButton button ("Item");
    button.setSize (120, 30);
    button.setToggleState (true, juce::dontSendNotification);

    for (const bool enabled : { true, false })
    {
        button.setEnabled (enabled);
        // The expected alpha 0x40 is 64 of 255, about a quarter. The same colour is expected in
        // both passes, so disabling the button must not dim the fill.
        const auto pixel = paintComponent (button).getPixelAt (3, 3);
        EXPECT_TRUE (coloursClose (pixel, juce::Colour (0x408500d1))) << pixel.toString();
    }
}

TEST_F (LightThemeTest, PrimaryButtonIsPurpleWithItsOutline)
{
    PrimaryActionButton button ("NEXT");
    button.setSize (120, 40);
    const auto image = paintComponent (button);

    // The corner belongs to the outline and must match exactly. The fill is the same purple at 0.9
    // of its saturation, sampled near the left edge at half height, away from the caption, and
    // allowed a small difference.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xff8500d1));
    const auto fill = juce::Colour (0xff8500d1).withMultipliedSaturation (0.9f);
    EXPECT_TRUE (coloursClose (image.getPixelAt (4, 20), fill)) << image.getPixelAt (4, 20).toString();
}
} // namespace zarn::test
