/*
 * Makes a toggling button whose caption fills it and lets clicks through, with a theme of its own
 * that is detached before it is destroyed.
 */
namespace zarn
{
juce::Font LightButton::ButtonTheme::getLabelFont (juce::Label&)
{
    return Fonts::getMontserratSemiBold().withHeight (18.0f);
}

LightButton::LightButton (const juce::String& captionText) : caption (captionText, false)
{
    setUpWhiteCaption (caption);
    addAndMakeVisible (caption);

    setLookAndFeel (&theme);
    setClickingTogglesState (true);
}

LightButton::~LightButton()
{
    setLookAndFeel (nullptr);
}

void LightButton::resized()
{
    caption.setBounds (getLocalBounds());
}
} // namespace zarn
