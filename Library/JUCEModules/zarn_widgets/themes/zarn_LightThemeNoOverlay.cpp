/*
 * Paints each button background as one flat fill, with no outline drawn here.
 */
namespace zarn
{
LightThemeNoOverlay::LightThemeNoOverlay()
{
    setColour (juce::Label::backgroundColourId, Palette::transparent);
}

void LightThemeNoOverlay::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                                bool over, bool down)
{
    // The on state wins: over, down and backgroundColour affect the fill only while the button is
    // off.
    const auto colour = button.getToggleState() ? Palette::purpleTint
                                                : ButtonBackground::baseColour (button, backgroundColour, over, down, false);
    g.setColour (colour);
    g.fillRect (ButtonBackground::area (button));
}
} // namespace zarn
