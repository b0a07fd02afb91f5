#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The caption "CREDIT:  " and the credit's name after it, centred on one line; a long name is
    cut with an ellipsis. */
class CreditName : public juce::Component
{
public:
    explicit CreditName (const juce::Font& font);

    void setCreditName (const juce::String& name);
    const juce::AttributedString& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;

private:
    juce::AttributedString text;
    juce::Font font;
};
