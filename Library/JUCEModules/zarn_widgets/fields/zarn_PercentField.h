#pragma once

namespace zarn
{
/**
    A publishing split in percent: an editor of at most 6 characters of "0123456789." with the
    hint "Split" and a "%" label at its right. On focus loss a non-empty text that is not a
    number with at most one point inside the valid range (both ends included) gets a red
    outline, and a text without "." gets ".00" appended. The editor is made when the field is
    first clicked, tabbed into or asked for; until then the field draws what it would show.
*/
class PercentField : public ViewportChild, private juce::TextEditor::Listener
{
public:
    explicit PercentField (juce::Range<double> validRange);
    ~PercentField() override;

    /** Runs on every text change of the editor. */
    std::function<void()> onChange;

    void setText (const juce::String& text, bool sendNotification = true);
    juce::String getText() const;

    /** True for the empty text and for a number with at most one point inside the range. */
    bool isValid() const;

    /** The focus-loss check: outline, ".00" completion, repaint. */
    void validate();

    /** The text editor, made now if there is none yet. */
    OrvaneTextEditor& getEditor() { return editor.getTextEditor(); }
    bool hasEditor() const noexcept { return editor.hasTextEditor(); }

    /** The text value, which a data-model property can refer to, with or without an editor. */
    juce::Value& getTextValue() { return editor.getTextValue(); }

    void setTextToShowWhenEmpty (const juce::String& text, juce::Colour colour) { editor.setTextToShowWhenEmpty (text, colour); }

    Label& getPercentLabel() noexcept { return percentLabel; }

    void resized() override;

private:
    void textEditorFocusLost (juce::TextEditor&) override;

    EditorOnDemand<OrvaneTextEditor> editor;
    Label percentLabel { "%", false };
    juce::Range<double> validRange;
    juce::Colour normalOutline;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PercentField)
};
} // namespace zarn
