#pragma once

namespace zarn
{
/** A text editor that drops its selection when it loses the focus. Return starts a new line
    exactly when it is multi-line; multi-line editors wrap words. */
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

private:
    DefaultTextEditorListener defaultListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextEditor)
};
} // namespace zarn
