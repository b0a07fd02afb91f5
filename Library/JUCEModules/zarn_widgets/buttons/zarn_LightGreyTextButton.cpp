/*
 * Covers a transparent toggle button with a caption that ignores the mouse, so the button itself
 * receives the clicks. Text colour, outline and justification are all changed on that caption,
 * which is resized with the button. A separate helper clears a stale hover look on any component.
 */
namespace zarn
{
LightGreyTextButton::LightGreyTextButton()
{
    addAndMakeVisible (caption);
    setLookAndFeel (&theme);
    setColour (juce::TextButton::buttonColourId, Palette::transparentWhite);

    caption.setColour (juce::Label::backgroundColourId, Palette::transparentWhite);
    caption.setColour (juce::Label::textColourId, Palette::midGrey);
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setInterceptsMouseClicks (false, false);

    setClickingTogglesState (true);
}

LightGreyTextButton::~LightGreyTextButton()
{
    // Detaches the theme member before it is destroyed, ahead of the base class.
    setLookAndFeel (nullptr);
}

void LightGreyTextButton::setDarkText()
{
    caption.setColour (juce::Label::textColourId, Palette::darkText);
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

// Calls the component's own mouseExit directly with a made-up event, so its mouse listeners are
// not told.
void resetMouseHover (juce::Component& component)
{
    // Passing false leaves children out: a mouse over a child that takes the mouse does not count
    // as over the component.
    if (component.isMouseOver (false))
        return;

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    // A null source means the point is in screen coordinates, and the event needs it relative to
    // the component.
    const auto position = component.getLocalPoint (nullptr, source.getScreenPosition());

    const juce::MouseEvent exit (source, position, juce::ModifierKeys::currentModifiers,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 0, false);
    component.mouseExit (exit);
}
} // namespace zarn
