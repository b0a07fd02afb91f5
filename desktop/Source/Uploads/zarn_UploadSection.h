#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look shared by the sections of the upload page. */
namespace UploadSection
{
const juce::Colour outline (zarn::Palette::midGrey);
const juce::Colour titleText (zarn::Palette::darkText);

/** Fills the section white and outlines it in grey, 1 px. */
inline void paintBox (juce::Graphics& g, const juce::Component& section)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outline);
    g.drawRect (section.getLocalBounds(), 1);
}

/** The text wrapped between words at the width, in the font as it is: never squashed or made
    smaller to fit. */
inline juce::GlyphArrangement wrap (const juce::Font& font, const juce::String& text, int width)
{
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, text, 0.0f, font.getAscent(), (float) juce::jmax (1, width), juce::Justification::left);
    return glyphs;
}

/** The height the text takes wrapped at the width: whole lines of the font, one at least. */
inline int wrappedHeight (const juce::Font& font, const juce::String& text, int width)
{
    auto glyphs = wrap (font, text, width);
    juce::Array<float> baselines;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

    return (int) std::ceil (font.getHeight() * (float) juce::jmax (1, baselines.size()));
}

/** Draws the text wrapped at the area's width, centred in its height. */
inline void drawWrapped (juce::Graphics& g, const juce::Font& font, const juce::String& text, juce::Rectangle<int> area)
{
    const auto top = (float) area.getY() + (float) juce::jmax (0, area.getHeight() - wrappedHeight (font, text, area.getWidth())) / 2.0f;
    wrap (font, text, area.getWidth()).draw (g, juce::AffineTransform::translation ((float) area.getX(), top));
}
} // namespace UploadSection
