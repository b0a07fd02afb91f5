#pragma once

namespace zarn
{
/** The social security number cell: it holds the full number (up to 9 digits) in value, shows
    only its last four characters, and shows the whole number while it is edited. */
class EditableSSNLabel : public NumericEditableLabel
{
public:
    explicit EditableSSNLabel (const juce::String& number);
    ~EditableSSNLabel() override;

    /** The full number as text. */
    juce::Value value;

protected:
    void editorShown (juce::TextEditor*) override;
    void editorAboutToBeHidden (juce::TextEditor*) override;

private:
    juce::String getDisplayText() const;
    void updateDisplay();
};
} // namespace zarn
