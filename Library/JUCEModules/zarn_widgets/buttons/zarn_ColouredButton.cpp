/*
 * Turns one base colour into a button's fill, toggled-on fill and outline. The longer constructor
 * does the work, and the shorter one and both action buttons reach it with their own choices.
 * Painting lets the base class draw first, then lays the outline over the result.
 */
namespace zarn
{
ColouredButton::ColouredButton (const juce::String& text, juce::Colour colour, bool darkText, juce::Colour textColour)
    : TextButton (text)
{
    setClickingTogglesState (false);
    setColour (juce::TextButton::buttonColourId, colour);
    // A saturation of 0.2 becomes 0.8, while 0.3 would give 1.2 and is capped at 1.
    setColour (juce::TextButton::buttonOnColourId, colour.withSaturation (juce::jmin (1.0f, colour.getSaturation() * 4.0f)));
    outlineColour = colour;

    const auto text_ = darkText ? Palette::darkText : textColour;
    setColour (juce::TextButton::textColourOnId, text_);
    setColour (juce::TextButton::textColourOffId, text_);
}

ColouredButton::ColouredButton (const juce::String& text, juce::Colour colour, juce::Colour textColour)
    : ColouredButton (text, colour, false, textColour)
{
}

void ColouredButton::setOutlineColour (juce::Colour colour)
{
    outlineColour = colour;
    repaint();
}

void ColouredButton::paint (juce::Graphics& g)
{
    juce::TextButton::paint (g);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);
}

PrimaryActionButton::PrimaryActionButton (const juce::String& text)
    : ColouredButton (text, Palette::accentPurple, false, Palette::white)
{
}

SecondaryActionButton::SecondaryActionButton (const juce::String& text)
    : ColouredButton (text, Palette::white, false, Palette::accentPurple)
{
    // The base constructor has just made the outline white like the fill, so the purple must be
    // set after it.
    setOutlineColour (Palette::accentPurple);
}

std::unique_ptr<PrimaryActionButton> addOkButton()
{
    return std::make_unique<PrimaryActionButton> ("OK");
}
} // namespace zarn
