/*
 * Keeps three shared drawings and picks one at paint time from the button's enabled, pressed and
 * hover state. Missing over or pressed drawings are replaced by the normal one during
 * construction, so painting needs no further fallback. Focus changes can go to the parent first,
 * after which the button works out its state again from the mouse.
 */
namespace zarn
{
SvgButton::SvgButton (const juce::String& normalSvg, const juce::String& overSvg, const juce::String& downSvg,
                      bool forwardFocusToParent)
    : juce::DrawableButton ({}, juce::DrawableButton::ImageFitted),
      normalImage (getSharedDrawableFromSvg (normalSvg)),
      overImage (getSharedDrawableFromSvg (overSvg.isEmpty() ? normalSvg : overSvg)),
      downImage (getSharedDrawableFromSvg (downSvg.isEmpty() ? normalSvg : downSvg)),
      forwardsFocus (forwardFocusToParent)
{
}

// The normal drawing is copied rather than moved, because the two initialisers after it may still
// need it as their fallback.
SvgButton::SvgButton (std::shared_ptr<const juce::Drawable> normal, std::shared_ptr<const juce::Drawable> over,
                      std::shared_ptr<const juce::Drawable> down, bool forwardFocusToParent)
    : juce::DrawableButton ({}, juce::DrawableButton::ImageFitted),
      normalImage (normal),
      overImage (over != nullptr ? std::move (over) : normal),
      downImage (down != nullptr ? std::move (down) : normal),
      forwardsFocus (forwardFocusToParent)
{
}

void SvgButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The base class was given no images, so this call leaves the picture to the code below.
    juce::DrawableButton::paintButton (g, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    // The image a drawable button shows for its state, drawn where it would place it.
    const auto* image = normalImage.get();
    auto opacity = 1.0f;

    // The order matters: a disabled button ignores the mouse state, and isOver() is also true
    // while the button is pressed, so the pressed state is tested first.
    if (! isEnabled())
        opacity = 0.4f;
    else if (isDown() && downImage != nullptr)
        image = downImage.get();
    else if (isOver() && overImage != nullptr)
        image = overImage.get();

    if (image != nullptr)
        image->drawWithin (g, getImageBounds(), juce::RectanglePlacement::centred, opacity);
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

// Sets the state from the mouse alone, so gaining or losing focus does not leave a hover or
// pressed look behind. The mouse counts as over when it is on a child too.
void SvgButton::updateStateFromMouse()
{
    if (isMouseButtonDown())
        setState (buttonDown);
    else
        setState (isMouseOver (true) ? buttonOver : buttonNormal);

    // Redraws even when the state has not changed, in which case setState() does not repaint.
    repaint();
}
} // namespace zarn
