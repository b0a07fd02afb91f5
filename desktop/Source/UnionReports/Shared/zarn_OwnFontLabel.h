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
    union pages and the Exports pages show in a face of their own (headings, column names,
    hints, prompts). No border; the text wraps between words (a word longer than the line
    between letters) over the lines its height holds, as getHeightFor counts them, and is never
    squashed. */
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

    void paint (juce::Graphics& g) override
    {
        g.fillAll (findColour (backgroundColourId));

        if (isBeingEdited() || getText().isEmpty())
            return;

        const auto font = getFont();
        const auto justification = getJustificationType();
        juce::GlyphArrangement glyphs;
        glyphs.addJustifiedText (font, ReadingOrder::of (getText()), 0.0f, 0.0f, (float) juce::jmax (1, getWidth()),
                                 justification.getOnlyHorizontalFlags());

        const auto textHeight = font.getHeight() * (float) countWrappedLines (font, getText(), getWidth());
        auto top = 0.0f;

        if (justification.testFlags (juce::Justification::verticallyCentred))
            top = ((float) getHeight() - textHeight) / 2.0f;
        else if (justification.testFlags (juce::Justification::bottom))
            top = (float) getHeight() - textHeight;

        g.setColour (findColour (textColourId).withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f));
        glyphs.draw (g, juce::AffineTransform::translation (0.0f, juce::jmax (0.0f, top) + font.getAscent()));
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OwnFontLabel)
};
} // namespace zarn
