/*
 * Builds a button from SVG texts and, on each focus change, passes the change to the parent if
 * asked to, then sets the button's state afresh from the mouse.
 */
namespace zarn
{
std::unique_ptr<juce::Drawable> parseSvgDrawable (const juce::String& svgText)
{
    if (auto xml = juce::parseXML (svgText))
        if (xml->hasTagName ("svg"))
            return juce::Drawable::createFromSVG (*xml);

    return nullptr;
}

SvgButton::SvgButton (const juce::String& normalSvg, const juce::String& overSvg, const juce::String& downSvg,
                      bool forwardFocusToParent)
    : juce::DrawableButton ({}, juce::DrawableButton::ImageFitted), forwardsFocus (forwardFocusToParent)
{
    auto normal = parseSvgDrawable (normalSvg);
    // Only an empty text falls back to the normal one; a text that is not SVG gives a null
    // drawable.
    auto over = parseSvgDrawable (overSvg.isEmpty() ? normalSvg : overSvg);
    auto down = parseSvgDrawable (downSvg.isEmpty() ? normalSvg : downSvg);

    // setImages copies the drawables, so the local ones may end with the constructor.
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
    // A press outranks hovering; focus gained with the mouse elsewhere leaves the normal look.
    if (isMouseButtonDown())
        setState (buttonDown);
    else
        setState (isMouseOver (true) ? buttonOver : buttonNormal);

    repaint();
}
} // namespace zarn
