/*
 * Sets up seven rows of musical details and ties them to the recording. The constructor adds the
 * rows in the order they are stacked, then binds them. Text fields go through bindText, while
 * duration and mastering date expose a juce::Value and go through bindValue.
 */
#include "zarn_AdvancedInfoSection.h"

AdvancedInfoSection::AdvancedInfoSection (zarn::Recording* recording)
    : RecordingEditorSection (recording, "Advanced Info", {})
{
    setPlaceholder (*moods.editor, "Happy, energetic, somber, etc.");
    setPlaceholder (*originalArtist.editor, "If different from artist name");

    addField (keySignature, false, 320);
    addField (timeSignature, false, 320);
    addField (tempo, false, 320);
    addField (moods, false, 500);
    addField (originalArtist, false, 500);
    addField (duration, false, 500);
    addField (dateMastered, false, 500);

    // Called here and not in the base constructor, where this class's override and its fields do
    // not exist yet.
    bindFields();
}

void AdvancedInfoSection::bindFields()
{
    bindText (*keySignature.editor, editedRecording->key_signature);
    bindText (*timeSignature.editor, editedRecording->time_signature);
    bindText (*tempo.editor, editedRecording->tempo);
    bindText (*moods.editor, editedRecording->moods);
    bindText (*originalArtist.editor, editedRecording->original_artist);
    bindValue (duration.component.getDurationValue(), editedRecording->duration);
    bindValue (dateMastered.getDateValue(), editedRecording->date_mastered);
}
