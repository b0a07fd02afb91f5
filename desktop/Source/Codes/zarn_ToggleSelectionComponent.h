#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    A white section with a title and two or three toggles (the third only when it has a text),
    which may form one radio group. The subclass hears every toggle's clicks.
*/
class ToggleSelectionComponent : public juce::Component, public juce::Button::Listener
{
public:
    /** Draws the light theme's tick box and the toggle's text, wrapped. */
    class CustomLookAndFeel : public zarn::LightTheme
    {
    public:
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    };

    ToggleSelectionComponent (const juce::String& title, const juce::String& first, const juce::String& second,
                              const juce::String& third, bool radio);
    ~ToggleSelectionComponent() override;

    /** The ticked toggles as bits: 2 first, 4 second, 8 third, plus 16 when all three are. */
    int getSelection() const;

    /** Unticks all three; only the third tells its listener. */
    virtual void reset();

    juce::ToggleButton& getToggle (int index) noexcept { return *toggles[(size_t) index]; }
    const juce::String& getTitle() const noexcept { return title; }

    /** The height that shows the title and every toggle's text whole at a width: each text
        wraps over as many lines as it needs. */
    int getHeightForWidth (int width) const;

    /** The height a toggle needs to show its text whole at the toggle's width. */
    static int getToggleHeightToShowText (const juce::String& text, int toggleWidth);

    /** The toggles' text font and where the text starts, right of the tick box. */
    static juce::Font getToggleFont();
    static constexpr int textLeft = 27;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int radioGroup = 17;

protected:
    std::array<std::unique_ptr<juce::ToggleButton>, 3> toggles;

private:
    juce::String title;
    CustomLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleSelectionComponent)
};
