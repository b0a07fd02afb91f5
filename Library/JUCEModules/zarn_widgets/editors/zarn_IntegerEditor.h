#pragma once

namespace zarn
{
/** A whole-number editor: digits only, with up and down arrows at its right. Up adds one, down
    subtracts one but never goes below 1; the text is read as a leading decimal number (0 when
    there is none) in 64 bits and the result kept within the 32-bit range. */
class IntegerEditor : public OrvaneTextEditor
{
public:
    IntegerEditor();
    ~IntegerEditor() override;

    /** The leading decimal integer of a text, like atoi but clamped instead of overflowing. */
    static juce::int64 parseLeadingInteger (const juce::String& text);

    void stepUp();
    void stepDown();

    SvgButton& getUpButton() noexcept { return upButton; }
    SvgButton& getDownButton() noexcept { return downButton; }

    void resized() override;

private:
    SvgButton upButton, downButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IntegerEditor)
};
} // namespace zarn
