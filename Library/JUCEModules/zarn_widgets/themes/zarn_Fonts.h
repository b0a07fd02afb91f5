#pragma once

namespace zarn
{
/** The typefaces compiled into the program. Each getter makes its typeface from the embedded
    font data once (safe from any thread) and returns a new font on it at the framework's default
    height, 14; callers set the height they need. */
namespace Fonts
{
/** Open DIN, standing in for "Alte DIN 1451 Mittelschrift gepraegt". */
juce::Font getAlteDin1451();
juce::Font getMontserratSemiBold();
juce::Font getMontserratItalic();
juce::Font getMontserratRegular();
juce::Font getMontserratBold();
juce::Font getRobotoBold();
juce::Font getRobotoRegular();

/** The embedded typeface that draws a font naming no typeface, "Montserrat", "Roboto" or the
    DIN face, matched by style (bold, italic, "SemiBold"); null for any other family. Themes
    return it from getTypefaceForFont, since naming a typeface never finds an embedded font. */
juce::Typeface::Ptr findEmbeddedTypeface (const juce::Font& font);
} // namespace Fonts
} // namespace zarn
