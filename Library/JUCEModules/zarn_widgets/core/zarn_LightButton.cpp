/*
 * Lays a white caption over the whole of a toggle button that draws with its own theme.
 */
namespace zarn
{
juce::Font LightButton::ButtonTheme::getLabelFont (juce::Label&)
{
    return Fonts::getMontserratSemiBold().withHeight (18.0f);
}

LightButton::LightButton (const juce::String& captionText) : caption (captionText, false)
{
    caption.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    caption.setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    caption.setFont (Fonts::getMontserratBold().withHeight (14.0f));
    caption.setJustificationType (juce::Justification::centredLeft);
    // Clicks must pass through to the button beneath, or they would not toggle it.
    caption.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (caption);

    setLookAndFeel (&theme);
    setClickingTogglesState (true);
}

LightButton::~LightButton()
{
    // JUCE asserts if a look and feel is destroyed while a component still uses it.
    setLookAndFeel (nullptr);
}

void LightButton::resized()
{
    caption.setBounds (getLocalBounds());
}
} // namespace zarn
