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
    // One copy for every field that draws its text before it has an editor.
    return ResourceCache::get ("zarn.editors.defaultFont", [] { return Fonts::getMontserratRegular().withHeight (16.0f); });
}

OrvaneTextEditor::~OrvaneTextEditor()
{
    removeListener (&valueWriter);
}
} // namespace zarn
