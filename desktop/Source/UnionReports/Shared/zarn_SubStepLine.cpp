/*
 * Draws one step as a dot followed by its text, a done step having a purple dot and
 * half-transparent text; the dot's column is lineHeight wide, which getHeightFor and resized both
 * take off the text's width.
 */
#include "zarn_SubStepLine.h"

namespace zarn
{
SubStepLine::SubStepLine (const juce::String& text, bool done)
    : label (text, getFont(), zarn::Palette::darkText.withAlpha ((juce::uint8) (done ? 0x80 : 0xff))),
      isDone (done)
{
    addAndMakeVisible (label);
}

juce::Font SubStepLine::getFont()
{
    return Fonts::getMontserratRegular().withHeight (16.0f);
}

int SubStepLine::getHeightFor (int width) const
{
    // Dividing by the font's height of 16 turns the label's height into lines, so 48 gives 3; the
    // result is at least one line.
    const auto lines = label.getHeightFor (juce::jmax (1, width - lineHeight)) / (int) getFont().getHeight();
    return lineHeight * juce::jmax (1, lines);
}

int SubStepLine::getTextWidth (const juce::String& text)
{
    return (int) std::ceil (getFont().getStringWidthFloat (text));
}

void SubStepLine::paint (juce::Graphics& g)
{
    const auto side = (float) juce::jmin (getWidth(), lineHeight);

    g.setColour (isDone ? zarn::Palette::accentPurple : zarn::Palette::charcoal);
    g.fillEllipse (5.0f, 5.0f, juce::jmax (0.0f, side - 10.0f), juce::jmax (0.0f, side - 10.0f));
}

void SubStepLine::resized()
{
    const auto side = juce::jmin (getWidth(), lineHeight);
    label.setBounds (side, 0, juce::jmax (0, getWidth() - side), getHeight());
}
} // namespace zarn
