#pragma once

namespace zarn
{
/** A plain light button: a white caption in Montserrat SemiBold 18 over the light theme's dark
    fill. Clicking toggles it. */
class LightButton : public juce::TextButton
{
public:
    class ButtonTheme : public LightTheme
    {
    public:
        juce::Font getLabelFont (juce::Label&) override;
    };

    explicit LightButton (const juce::String& captionText);
    ~LightButton() override;

    Label& getCaption() noexcept { return caption; }

    void resized() override;

private:
    Label caption;
    ButtonTheme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LightButton)
};
} // namespace zarn
