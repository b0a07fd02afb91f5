/*
 * Decides whether a button has a dot and where, for the theme template to paint over its finished
 * background.
 */
namespace zarn
{
bool isNotificationDotShown (const juce::Button& button)
{
    if (auto* menuButton = dynamic_cast<const LightMenuToggleButton*> (&button))
        return menuButton->isNotificationShown();

    if (auto* navigationButton = dynamic_cast<const DarkNavigationButton*> (&button))
        return navigationButton->isNotificationShown();

    return false;
}

juce::Rectangle<int> getNotificationDotBounds (int width, int height)
{
    // A 200 x 40 button gives x = 25 / 2 = 12 and y = 39 / 2 - 4 = 15.
    const auto x = juce::jmax (0, (juce::jmin (width, 30) - 5) / 2);
    const auto y = juce::jmax (0, height - 1) / 2 - 4;
    return { x, y, 10, 10 };
}
} // namespace zarn
