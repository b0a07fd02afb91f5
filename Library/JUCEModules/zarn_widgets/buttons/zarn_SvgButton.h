#pragma once

namespace zarn
{
/** A drawable button (images fitted) made from three SVG texts: normal, mouse-over and pressed;
    an empty over or pressed text uses the normal image. With focus forwarding on, the button's
    focus changes are passed on to its parent first, so a field whose icon takes the focus still
    reacts as if it had gained or lost it. */
class SvgButton : public juce::DrawableButton
{
public:
    SvgButton (const juce::String& normalSvg, const juce::String& overSvg, const juce::String& downSvg,
               bool forwardFocusToParent = false);

    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;

private:
    void updateStateFromMouse();

    bool forwardsFocus = false;
};
} // namespace zarn
