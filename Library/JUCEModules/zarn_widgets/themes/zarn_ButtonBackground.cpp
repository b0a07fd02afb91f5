/*
 * Works out the fill colour and the rectangle that DarkTheme and LightTheme paint behind a button.
 * It keeps no state, and the steps add up: a focused but disabled button gets both the richer
 * saturation and the halved alpha.
 */
namespace zarn::ButtonBackground
{
juce::Colour baseColour (const juce::Button& button, juce::Colour colour, bool over, bool down, bool darkTheme)
{
    // Passing true also counts focus held by a child of the button.
    auto c = colour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f);

    const auto* parent = button.getParentComponent();

    if (! button.isEnabled() || (parent != nullptr && ! parent->isEnabled()))
        c = c.withMultipliedAlpha (0.5f);

    if (darkTheme)
    {
        if (down || over)
            c = c.contrasting (0.2f);
    }
    else if (down)
    {
        c = c.contrasting (0.1f);
    }
    else if (over)
    {
        c = c.contrasting (0.05f);
    }

    return c;
}

juce::Rectangle<float> area (const juce::Button& button)
{
    return button.getLocalBounds().toFloat().reduced (0.5f);
}
} // namespace zarn::ButtonBackground
