namespace zarn
{
LightGreyTextButton::LightGreyTextButton()
{
    addAndMakeVisible (caption);
    setLookAndFeel (&theme);
    setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));

    caption.setColour (juce::Label::backgroundColourId, juce::Colour (0x00ffffff));
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff777777));
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setInterceptsMouseClicks (false, false);

    setClickingTogglesState (true);
}

LightGreyTextButton::~LightGreyTextButton()
{
    setLookAndFeel (nullptr);
}

void LightGreyTextButton::setDarkText()
{
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff333434));
}

void LightGreyTextButton::setOutlineColour (juce::Colour colour)
{
    caption.setColour (juce::Label::outlineColourId, colour);
}

void LightGreyTextButton::setJustification (juce::Justification justification)
{
    if (caption.getJustificationType() != justification)
    {
        caption.setJustificationType (justification);
        caption.repaint();
    }
}

void LightGreyTextButton::resized()
{
    caption.setBounds (getLocalBounds());
}

void resetMouseHover (juce::Component& component)
{
    if (component.isMouseOver (false))
        return;

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const auto position = component.getLocalPoint (nullptr, source.getScreenPosition());

    const juce::MouseEvent exit (source, position, juce::ModifierKeys::currentModifiers,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 0, false);
    component.mouseExit (exit);
}
} // namespace zarn
