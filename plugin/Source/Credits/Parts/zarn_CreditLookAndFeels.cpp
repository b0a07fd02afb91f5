/*
 * Replaces the text drawing of JUCE labels and buttons where the default would shorten or squeeze
 * the text. Both label looks go through one shared routine that handles background, enabled state
 * and outline, and pass it a function for the text alone. The button look leaves the background
 * empty and draws its text in a font and justification that its owner can change.
 */
#include "zarn_CreditLookAndFeels.h"

#include "Widgets/zarn_PluginFonts.h"

namespace
{
/** JUCE's label drawing with the text drawn by drawText. */
void drawLabelWith (juce::LookAndFeel& look, juce::Graphics& g, juce::Label& label,
                    const std::function<void (const juce::Font&)>& drawText)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While a label is being edited its text is left out, because the editor lying over it shows
    // the text.
    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = look.getLabelFont (label);
        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        g.setFont (font);
        drawText (font);
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    // Uses the colour set last, which is why the outline colour is chosen after the text has been
    // drawn.
    g.drawRect (label.getLocalBounds());
}
} // namespace

void RoleLabelLAF::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawLabelWith (*this, g, label, [&] (const juce::Font&) {
        g.drawText (label.getText(), label.getLocalBounds(), label.getJustificationType(), false);
    });
}

void NonFittedTextLabelLAF::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawLabelWith (*this, g, label, [&] (const juce::Font& font) {
        // A label 40 high with a font of 16 gets two lines. One lower than its font still gets
        // one, as drawing with zero lines would show nothing.
        const auto lines = juce::jmax (1, (int) ((float) label.getHeight() / font.getHeight()));
        // A minimum scale of 1.0 forbids horizontal squeezing.
        g.drawFittedText (label.getText(), label.getLocalBounds(), label.getJustificationType(), lines, 1.0f);
    });
}

InvisibleButtonLAF::InvisibleButtonLAF() : font (zarn::Fonts::sairaCondensedRegular()) {}

void InvisibleButtonLAF::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) {}

juce::Font InvisibleButtonLAF::getTextButtonFont (juce::TextButton&, int)
{
    return font.withHeight (buttonTextHeight);
}

void InvisibleButtonLAF::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto textFont = getTextButtonFont (button, button.getHeight());
    g.setFont (textFont);
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // The width JUCE's own drawing leaves between its side indents.
    const auto cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    const auto fontHeight = juce::roundToInt (textFont.getHeight() * 0.6f);
    // For a button of 100 x 24 at text height 13, the corner size is 12 and both values come to 8,
    // so the indent is 8. A side connected to a neighbour gets 5.
    const auto leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));

    // The indents just decide whether there is room for text; the text itself is laid out over the
    // full bounds.
    if (button.getWidth() - leftIndent - rightIndent > 0)
        g.drawText (button.getButtonText(), button.getLocalBounds(), justification, false);
}
