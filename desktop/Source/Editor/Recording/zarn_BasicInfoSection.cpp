/*
 * Fills a section with four full-width rows and binds them to the recording's own properties. It
 * has no action button, since the button text passed to the base is empty.
 */
#include "zarn_BasicInfoSection.h"

BasicInfoSection::BasicInfoSection (zarn::Recording* recording) : RecordingEditorSection (recording, "Basic Info", {})
{
    setPlaceholder (*songVersion.editor, "Leave blank if this is not a special version (e.g. Live, TV Track, Radio Edit, etc.)");

    // The casts give the list one element type, as the fields are of two different editor types.
    // The width of 0 is not used for full-width rows.
    for (auto* field : { static_cast<juce::Component*> (&mainArtist), static_cast<juce::Component*> (&songName),
                         static_cast<juce::Component*> (&songVersion), static_cast<juce::Component*> (&songGenre) })
        addField (*field, true, 0);

    bindFields();
}

void BasicInfoSection::bindFields()
{
    bindText (*mainArtist.editor, editedRecording->artist_name);
    bindText (*songName.editor, editedRecording->title);
    bindText (*songVersion.editor, editedRecording->version);
    bindText (*songGenre.editor, editedRecording->genre);
}
