#pragma once

namespace zarn
{
/** A square text button filled with one colour and outlined 1 px; clicking does not toggle it.
    Its toggled-on colour is the colour with the saturation multiplied by 4 (at most 1). Under
    the light theme its text is the DIN face 20, or Roboto Bold 18 inside an alert window. */
class ColouredButton : public TextButton
{
public:
    /** Text colour FF333434 when darkText is set, else textColour. */
    ColouredButton (const juce::String& text, juce::Colour colour, bool darkText, juce::Colour textColour);

    /** The same with the text colour as given. */
    ColouredButton (const juce::String& text, juce::Colour colour, juce::Colour textColour);

    void setOutlineColour (juce::Colour colour);
    juce::Colour getOutlineColour() const noexcept { return outlineColour; }

    void paint (juce::Graphics&) override;

private:
    juce::Colour outlineColour;
};

/** The purple FF8500D1 action button with white text. */
class PrimaryActionButton : public ColouredButton
{
public:
    explicit PrimaryActionButton (const juce::String& text);
};

/** The white action button with purple FF8500D1 text and outline. */
class SecondaryActionButton : public ColouredButton
{
public:
    explicit SecondaryActionButton (const juce::String& text);
};

/** The "OK" button of a popover: a new PrimaryActionButton reading "OK". */
std::unique_ptr<PrimaryActionButton> addOkButton();
} // namespace zarn
