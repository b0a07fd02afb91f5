#pragma once

namespace zarn
{
/** A drawable button (images fitted) made from three SVG texts: normal, mouse-over and pressed;
    an empty over or pressed text uses the normal image. The drawings are parsed once per text
    and shared by every button that shows them; the button draws them itself (a disabled button
    its normal image at 40 % opacity), so a page of many buttons holds no copies. With focus forwarding on, the button's
    focus changes are passed on to its parent first, so a field whose icon takes the focus still
    reacts as if it had gained or lost it. */
class SvgButton : public juce::DrawableButton
{
public:
    SvgButton (const juce::String& normalSvg, const juce::String& overSvg, const juce::String& downSvg,
               bool forwardFocusToParent = false);

    /** The same button over drawings parsed already (a null over or pressed drawing uses the
        normal one): many buttons of one look then look nothing up. */
    SvgButton (std::shared_ptr<const juce::Drawable> normal, std::shared_ptr<const juce::Drawable> over,
               std::shared_ptr<const juce::Drawable> down, bool forwardFocusToParent = false);

    const juce::Drawable* getNormalImage() const noexcept { return normalImage.get(); }
    const juce::Drawable* getOverImage() const noexcept { return overImage.get(); }
    const juce::Drawable* getDownImage() const noexcept { return downImage.get(); }

    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    void updateStateFromMouse();

    std::shared_ptr<const juce::Drawable> normalImage, overImage, downImage;
    bool forwardsFocus = false;
};
} // namespace zarn
