namespace zarn
{
EditableSSNLabel::EditableSSNLabel (const juce::String& number) : NumericEditableLabel ({}, 9)
{
    value = number;
    updateDisplay();
}

EditableSSNLabel::~EditableSSNLabel() = default;

juce::String EditableSSNLabel::getLastFour() const
{
    return value.toString().getLastCharacters (4);
}

juce::String EditableSSNLabel::maskedText (const juce::String& number)
{
    if (number.isEmpty())
        return {};

    return juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2-\xe2\x80\xa2\xe2\x80\xa2-"))
        + number.getLastCharacters (4);
}

juce::String EditableSSNLabel::getDisplayText() const
{
    return maskedText (value.toString());
}

void EditableSSNLabel::updateDisplay()
{
    setText (getDisplayText(), juce::sendNotificationSync);
}

void EditableSSNLabel::editorShown (juce::TextEditor* editor)
{
    editor->setPasswordCharacter (0x2022);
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
