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

juce::Font OrvaneTextEditor::getDefaultFont()
{
    return Fonts::getMontserratRegular().withHeight (16.0f);
}

OrvaneTextEditor::~OrvaneTextEditor()
{
    removeListener (&valueWriter);
}
} // namespace zarn
