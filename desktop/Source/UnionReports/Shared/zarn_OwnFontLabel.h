#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** The lines the text takes in the font at the width, words kept whole; one at least. */
inline int countWrappedLines (const juce::Font& font, const juce::String& text, int width)
{
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, text, 0.0f, 0.0f, (float) juce::jmax (1, width), juce::Justification::left);
    juce::Array<float> baselines;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

    return juce::jmax (1, baselines.size());
}

/** A label drawn in the font it is given, whatever the page's theme says: for the texts the
    union pages show in a face of their own (headings, column names, hints). No border; the
    text wraps over the lines its height holds and is never squashed. */
class OwnFontLabel : public juce::Label
{
    struct Theme : LightTheme
    {
        juce::Font getLabelFont (juce::Label& l) override { return l.getFont(); }
    };

    Theme theme;

public:
    OwnFontLabel (const juce::String& text, const juce::Font& font, juce::Colour colour,
                  juce::Justification justification = juce::Justification::centredLeft)
        : juce::Label ({}, text)
    {
        setLookAndFeel (&theme);
        setFont (font);
        setBorderSize ({});
        setJustificationType (justification);
        setMinimumHorizontalScale (1.0f);
        setColour (textColourId, colour);
        setColour (backgroundColourId, juce::Colours::transparentBlack);
        setInterceptsMouseClicks (false, false);
    }

    ~OwnFontLabel() override { setLookAndFeel (nullptr); }

    /** The height the text needs at the width: whole lines of the font, one at least. */
    int getHeightFor (int width) const
    {
        return (int) std::ceil (getFont().getHeight() * (float) countWrappedLines (getFont(), getText(), width));
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OwnFontLabel)
};
} // namespace zarn
