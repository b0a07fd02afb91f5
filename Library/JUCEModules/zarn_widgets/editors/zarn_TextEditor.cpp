namespace zarn
{
void TextEditor::DefaultTextEditorListener::textEditorFocusLost (juce::TextEditor& editor)
{
    editor.setHighlightedRegion ({ 0, 0 });
}

TextEditor::TextEditor (bool multiLine) : juce::TextEditor ({}, 0)
{
    setReadOnly (false);
    setScrollbarsShown (true);
    setCaretVisible (true);
    setPopupMenuEnabled (true);
    setReturnKeyStartsNewLine (multiLine);
    setMultiLine (multiLine, true);
    addListener (&defaultListener);
}

TextEditor::~TextEditor()
{
    removeListener (&defaultListener);
}
} // namespace zarn
