#pragma once

namespace zarn
{
/** A text editor that drops its selection when it loses the focus. Return starts a new line
    exactly when it is multi-line; multi-line editors wrap words. While it is not being edited, a
    single-line editor shows a right-to-left text in reading order (ReadingOrder), drawn over
    the typed order on the editor's background; the text itself stays as typed. */
class TextEditor : public juce::TextEditor
{
public:
    /** Clears the selection when the editor loses the focus. */
    class DefaultTextEditorListener : public juce::TextEditor::Listener
    {
    public:
        void textEditorFocusLost (juce::TextEditor&) override;
    };

    explicit TextEditor (bool multiLine = false);
    ~TextEditor() override;

    /** Whether the text is drawn in reading order now (not being edited, right-to-left). */
    bool showsReadingOrder() const;

    void paintOverChildren (juce::Graphics&) override;

private:
    DefaultTextEditorListener defaultListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextEditor)
};
} // namespace zarn
