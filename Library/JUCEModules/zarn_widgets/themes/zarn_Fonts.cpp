/*
 * Turns the font data compiled into the program into typefaces and hands out fonts on them. Every
 * getter goes through makeTypeface, which asks ResourceCache under a key of its own and builds a
 * FallbackTypeface when the cache needs one. findEmbeddedTypeface takes the other direction: from
 * a font's family and style to one of the same cached typefaces, for themes to return to JUCE.
 */
#include <ZarnWidgetsData.h>

namespace zarn::Fonts
{
namespace
{
struct EmbeddedFont
{
    const char* data;
    int size;
};

// The key alone identifies the cached typeface, so two different fonts must not share one.
juce::Typeface::Ptr makeTypeface (const char* key, EmbeddedFont font)
{
    // Characters the embedded font lacks (other scripts, emoji) come from the installed fallbacks.
    return ResourceCache::get (juce::String ("zarn.fonts.") + key,
                               [font] { return FallbackTypeface::create (font.data, (size_t) font.size); });
}

juce::Typeface::Ptr dinTypeface()
{
    return makeTypeface ("din", { ZarnWidgetsData::OSPDIN_ttf, ZarnWidgetsData::OSPDIN_ttfSize });
}

juce::Typeface::Ptr montserratRegularTypeface()
{
    return makeTypeface ("montserratRegular", { ZarnWidgetsData::Montserrat_400Regular_ttf, ZarnWidgetsData::Montserrat_400Regular_ttfSize });
}

juce::Typeface::Ptr montserratItalicTypeface()
{
    return makeTypeface ("montserratItalic", { ZarnWidgetsData::Montserrat_400Regular_Italic_ttf, ZarnWidgetsData::Montserrat_400Regular_Italic_ttfSize });
}

juce::Typeface::Ptr montserratSemiBoldTypeface()
{
    return makeTypeface ("montserratSemiBold", { ZarnWidgetsData::Montserrat_600SemiBold_ttf, ZarnWidgetsData::Montserrat_600SemiBold_ttfSize });
}

juce::Typeface::Ptr montserratBoldTypeface()
{
    return makeTypeface ("montserratBold", { ZarnWidgetsData::Montserrat_700Bold_ttf, ZarnWidgetsData::Montserrat_700Bold_ttfSize });
}

juce::Typeface::Ptr robotoRegularTypeface()
{
    return makeTypeface ("robotoRegular", { ZarnWidgetsData::RobotoRegular_ttf, ZarnWidgetsData::RobotoRegular_ttfSize });
}

juce::Typeface::Ptr robotoBoldTypeface()
{
    return makeTypeface ("robotoBold", { ZarnWidgetsData::RobotoBold_ttf, ZarnWidgetsData::RobotoBold_ttfSize });
}

juce::Font fontOn (juce::Typeface::Ptr face)
{
    return juce::Font (face);
}
} // namespace

juce::Font getAlteDin1451() { return fontOn (dinTypeface()); }
juce::Font getMontserratSemiBold() { return fontOn (montserratSemiBoldTypeface()); }
juce::Font getMontserratItalic() { return fontOn (montserratItalicTypeface()); }
juce::Font getMontserratRegular() { return fontOn (montserratRegularTypeface()); }
juce::Font getMontserratBold() { return fontOn (montserratBoldTypeface()); }
juce::Font getRobotoBold() { return fontOn (robotoBoldTypeface()); }
juce::Font getRobotoRegular() { return fontOn (robotoRegularTypeface()); }

juce::Typeface::Ptr findEmbeddedTypeface (const juce::Font& font)
{
    const auto name = font.getTypefaceName();
    const auto style = font.getTypefaceStyle();
    // "SemiBold" contains "Bold", so this is true for semi-bold styles too. The semi-bold test
    // below must therefore come before the bold one.
    const bool bold = font.isBold() || style.containsIgnoreCase ("Bold");
    const bool semiBold = style.containsIgnoreCase ("SemiBold");
    const bool italic = font.isItalic() || style.containsIgnoreCase ("Italic");

    // A font that names no family carries JUCE's placeholder name, which is treated as Montserrat.
    if (name == juce::Font::getDefaultSansSerifFontName() || name == "Montserrat")
    {
        if (semiBold)
            return montserratSemiBoldTypeface();

        if (bold)
            return montserratBoldTypeface();

        // Italic counts only at regular weight; a bold italic font has already been given the
        // upright bold face.
        return italic ? montserratItalicTypeface() : montserratRegularTypeface();
    }

    // Roboto has two faces here: semi-bold gets the bold one, and italic is ignored.
    if (name == "Roboto")
        return bold ? robotoBoldTypeface() : robotoRegularTypeface();

    // The name is read from the typeface itself, so a lookup of an unrelated family that gets this
    // far also loads the DIN face.
    if (name == dinTypeface()->getName() || name == "Alte DIN 1451 Mittelschrift gepraegt")
        return dinTypeface();

    return nullptr;
}
} // namespace zarn::Fonts
