/*
 * Joins an icon button and a caption so that the mouse works on both as on one control. The
 * control listens to its two children and runs its own hover and press handlers, while the button
 * listens to the whole control and so follows the caption's events. A disabled control or parent
 * stops the dimming and the click.
 */
namespace zarn
{
SvgWithLabel::SvgWithLabel (const juce::String& captionText, const juce::String& normalSvg, const juce::String& overSvg,
                            const juce::String& downSvg, int iconWidth_)
    : button (normalSvg, overSvg, downSvg, false), caption (captionText, false), iconWidth (iconWidth_)
{
    addAndMakeVisible (button);
    addAndMakeVisible (caption);

    // Hovering or pressing the caption shows the icon's over and down images.
    addMouseListener (&button, true);
    button.addMouseListener (this, true);
    caption.addMouseListener (this, true);
}

SvgWithLabel::~SvgWithLabel()
{
    // The listener list belongs to the Component base, which outlives the button member, so the
    // button is taken off it first.
    removeMouseListener (&button);
}

bool SvgWithLabel::isEffectivelyDisabled() const
{
    const auto* parent = getParentComponent();
    return ! isEnabled() || (parent != nullptr && ! parent->isEnabled());
}

void SvgWithLabel::mouseEnter (const juce::MouseEvent&)
{
    if (isEffectivelyDisabled())
        return;

    // 0x80 is 128 of 255, about half opacity. The colour is read from this control, not the
    // caption, so mouseExit can find it undimmed.
    caption.setColour (juce::Label::textColourId, findColour (juce::Label::textColourId).withAlpha ((juce::uint8) 0x80));
}

void SvgWithLabel::mouseExit (const juce::MouseEvent&)
{
    if (isEffectivelyDisabled())
        return;

    caption.setColour (juce::Label::textColourId, findColour (juce::Label::textColourId));
}

void SvgWithLabel::mouseDown (const juce::MouseEvent& e)
{
    if (isEffectivelyDisabled())
        return;

    if (onClick != nullptr && ! e.mouseWasDraggedSinceMouseDown())
        onClick();
}

int SvgWithLabel::getWidthToShowCaption()
{
    return iconWidth + getTextWidth (caption) + caption.getBorderSize().getLeftAndRight();
}

void SvgWithLabel::resized()
{
    // With an icon width of 24 and a total width of 20, the icon gets 20 and the caption 0, not
    // -4.
    const auto iconArea = juce::jmin (getWidth(), iconWidth);
    button.setBounds (0, 0, iconArea, getHeight());
    caption.setBounds (iconArea, 0, getWidth() - iconArea, getHeight());
}
} // namespace zarn
