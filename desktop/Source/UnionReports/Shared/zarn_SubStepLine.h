#pragma once

#include "zarn_OwnFontLabel.h"

namespace zarn
{
/** One line under a union form's progress bar: a dot, purple when done, and the text in a label,
    dimmed when done. The text wraps when the line is too narrow for it. */
class SubStepLine : public juce::Component
{
public:
    SubStepLine (const juce::String& text, bool done);

    static juce::Font getFont();

    /** The height the line needs at the width: 20 per line of text. */
    int getHeightFor (int width) const;

    /** The width of the text on one line. */
    static int getTextWidth (const juce::String& text);

    static constexpr int lineHeight = 20;

    OwnFontLabel label;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    const bool isDone;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubStepLine)
};
} // namespace zarn
