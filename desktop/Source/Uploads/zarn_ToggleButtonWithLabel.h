#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** A switch with a bold title and a description beside it, drawn grey while the component is
    disabled. The title takes the width it needs; the description wraps over as many lines as
    it takes at the width left, and getHeightForWidth says how high that makes the row. */
class ToggleButtonWithLabel : public juce::Component
{
public:
    ToggleButtonWithLabel (const juce::String& title, const juce::String& description);

    /** The height that shows the title and the whole description at the width: 50 at least. */
    int getHeightForWidth (int width) const;

    /** Where the description is drawn at the component's width. */
    juce::Rectangle<int> getDescriptionArea() const;

    static juce::Font getTitleFont();
    static juce::Font getDescriptionFont();

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::ToggleButton toggle;
    static constexpr int toggleWidth = 30;
    static constexpr int minimumHeight = 50;
    static constexpr int textGap = 15;
    static constexpr int verticalPadding = 8;
    juce::String title, description;

private:
    int getTitleWidth() const;
    int getDescriptionLeft() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButtonWithLabel)
};
