namespace zarn
{
SvgButton::SvgButton (const juce::String& normalSvg, const juce::String& overSvg, const juce::String& downSvg,
                      bool forwardFocusToParent)
    : juce::DrawableButton ({}, juce::DrawableButton::ImageFitted), forwardsFocus (forwardFocusToParent)
{
    auto normal = createDrawableFromSvg (normalSvg);
    auto over = createDrawableFromSvg (overSvg.isEmpty() ? normalSvg : overSvg);
    auto down = createDrawableFromSvg (downSvg.isEmpty() ? normalSvg : downSvg);

    setImages (normal.get(), over.get(), down.get());
}

void SvgButton::focusGained (FocusChangeType cause)
{
    if (forwardsFocus)
        if (auto* parent = getParentComponent())
            parent->focusGained (cause);

    updateStateFromMouse();
}

void SvgButton::focusLost (FocusChangeType cause)
{
    if (forwardsFocus)
        if (auto* parent = getParentComponent())
            parent->focusLost (cause);

    updateStateFromMouse();
}

void SvgButton::updateStateFromMouse()
{
    if (isMouseButtonDown())
        setState (buttonDown);
    else
        setState (isMouseOver (true) ? buttonOver : buttonNormal);

    repaint();
}
} // namespace zarn
