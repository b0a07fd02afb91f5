#pragma once

namespace zarn
{
/** A transparent button with a grey FF777777 caption covering it; clicking toggles it, and a
    toggled-on button is filled with the accent at a quarter alpha. */
class LightGreyTextButton : public juce::TextButton
{
public:
    LightGreyTextButton();
    ~LightGreyTextButton() override;

    /** Caption text colour FF333434. */
    void setDarkText();

    /** Frames the button through the caption's outline colour. */
    void setOutlineColour (juce::Colour colour);

    void setJustification (juce::Justification justification);

    Label& getCaption() noexcept { return caption; }

    void resized() override;

private:
    Label caption;
    LightThemeNoOverlay theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LightGreyTextButton)
};

/** Sends the component a mouse-exit event unless the mouse is over it, so that a button drops
    its hover look. */
void resetMouseHover (juce::Component& component);
} // namespace zarn
