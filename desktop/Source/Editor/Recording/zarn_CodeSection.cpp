/*
 * Edits the recording's codes and creates project identifiers. Typing in either code field runs
 * reformat, which replaces the text with its filter's form when the two differ. The button writes
 * a fresh identifier through the same editor that shows the stored one, so the bound property
 * follows.
 */
#include "zarn_CodeSection.h"

CodeSection::CodeSection (zarn::Recording* recording)
    : RecordingEditorSection (recording, "Codes & Flags", "GENERATE PROJECT ID")
{
    setPlaceholder (isrc.getEditor(), "e.g. US-SKG-19-12345");
    setPlaceholder (iswc.getEditor(), "e.g. T-034.524.680-C");

    isrc.getWrapper().onTextChange = [this] { reformat (isrc, editedRecording->isrc.get()); };
    iswc.getWrapper().onTextChange = [this] { reformat (iswc, editedRecording->iswc.get()); };
    // The button exists because the base was given a non-empty button text.
    actionButton->onClick = [this] { generateProjectId(); };

    addField (isrc, false, 500);
    addField (iswc, false, 500);
    addField (updateType, false, 390);
    addField (projectId, false, 390);

    bindFields();
}

void CodeSection::bindFields()
{
    bindText (isrc.getEditor(), editedRecording->isrc);
    bindText (iswc.getEditor(), editedRecording->iswc);
    bindValue (updateType.component.getValueObject(), editedRecording->notification_type);
    // The project identifier belongs to the album, unlike the three values above.
    bindText (*projectId.editor, editedRecording->albumRef.album.project_id);
}

template <typename Field>
void CodeSection::reformat (Field& field, const juce::String& stored)
{
    auto& editor = field.getEditor();
    const auto text = editor.getText();

    // The stored code is shown as it is; only what the user types is given the code's form.
    if (text == stored)
        return;
    const auto formatted = editor.getFilter().formatText (text);

    if (formatted != text)
    {
        // False asks for no change message, so this replacement does not start another round of
        // reformatting.
        editor.setText (formatted, false);
        // Called for its effect, not its result: text still pending in the editor goes to the
        // bound value.
        editor.getTextValue();
    }
}

juce::String CodeSection::makeProjectId()
{
    return juce::Uuid().toDashedString().toLowerCase();
}

void CodeSection::generateProjectId()
{
    // Once the property is filled, RecordingEditor::valueChanged disables the button; emptying the
    // field enables it again.
    projectId.editor->setText (makeProjectId(), false);
    projectId.editor->getTextValue();
}
