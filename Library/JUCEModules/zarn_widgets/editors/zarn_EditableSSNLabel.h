#pragma once

namespace zarn
{
/** The social security number cell: it holds the full number (up to 9 digits) in value and
    shows bullets with only its last four characters ("•••-••-6789"); while it is edited, every
    digit shows as a bullet. The number is never the label's text. */
class EditableSSNLabel : public NumericEditableLabel
{
public:
    explicit EditableSSNLabel (const juce::String& number);
    ~EditableSSNLabel() override;

    /** The full number as text. */
    juce::Value value;

    /** The last four characters of the number (fewer when it is shorter). */
    juce::String getLastFour() const;

    /** What the cell shows for a number: bullets and its last four characters; "" for "". */
    static juce::String maskedText (const juce::String& number);

protected:
    void editorShown (juce::TextEditor*) override;
    void editorAboutToBeHidden (juce::TextEditor*) override;

private:
    juce::String getDisplayText() const;
    void updateDisplay();
};
} // namespace zarn
