namespace zarn
{
EditableSSNLabel::EditableSSNLabel (const juce::String& number) : NumericEditableLabel ({}, 9)
{
    value = number;
    updateDisplay();
}

EditableSSNLabel::~EditableSSNLabel() = default;

juce::String EditableSSNLabel::getDisplayText() const
{
    return value.toString().getLastCharacters (4);
}

void EditableSSNLabel::updateDisplay()
{
    setText (getDisplayText(), juce::sendNotificationSync);
}

void EditableSSNLabel::editorShown (juce::TextEditor* editor)
{
    editor->setText (value.toString(), true);
}

void EditableSSNLabel::editorAboutToBeHidden (juce::TextEditor* editor)
{
    value = editor->getText();
    updateDisplay();

    // The label takes the editor's text once it is hidden: leave only the shown part there, so
    // the full number never becomes the label's text.
    editor->setText (getDisplayText(), false);
    NumericEditableLabel::editorAboutToBeHidden (editor);
}
} // namespace zarn
