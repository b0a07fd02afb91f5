#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** A switch with a bold title and a one-line description beside it, drawn grey while the
    component is disabled. */
class ToggleButtonWithLabel : public juce::Component
{
public:
    ToggleButtonWithLabel (const juce::String& title, const juce::String& description);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::ToggleButton toggle;
    int toggleWidth = 30;
    int titleWidth = 100;
    juce::String title, description;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButtonWithLabel)
};
