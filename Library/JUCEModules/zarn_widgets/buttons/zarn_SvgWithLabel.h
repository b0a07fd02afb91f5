#pragma once

namespace zarn
{
/** An SVG icon button and a caption that act as one control with one click callback: the icon
    takes the left min(width, icon width) pixels at full height, the caption the rest. */
class SvgWithLabel : public juce::Component
{
public:
    SvgWithLabel (const juce::String& caption, const juce::String& normalSvg, const juce::String& overSvg,
                  const juce::String& downSvg, int iconWidth);
    ~SvgWithLabel() override;

    /** Called when the icon or the caption is pressed while the control is enabled. */
    std::function<void()> onClick;

    SvgButton& getButton() noexcept { return button; }
    Label& getCaption() noexcept { return caption; }

    /** The icon's width and what the caption needs to show its text whole in its font. */
    int getWidthToShowCaption();

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

private:
    bool isEffectivelyDisabled() const;

    SvgButton button;
    Label caption;
    int iconWidth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SvgWithLabel)
};
} // namespace zarn
