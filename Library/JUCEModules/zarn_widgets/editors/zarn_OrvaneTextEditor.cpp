namespace zarn
{
void OrvaneTextEditor::Listener::textEditorTextChanged (juce::TextEditor&)
{
    editor.getTextValue().setValue (editor.getText());
}

OrvaneTextEditor::OrvaneTextEditor (bool multiLine, float fontHeight) : TextEditor (multiLine)
{
    addListener (&valueWriter);
    setFont (Fonts::getMontserratRegular().withHeight (fontHeight));
}

OrvaneTextEditor::~OrvaneTextEditor()
{
    removeListener (&valueWriter);
}
} // namespace zarn
