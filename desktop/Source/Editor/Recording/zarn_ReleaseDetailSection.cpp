/*
 * Builds the release rows and binds them to three places: the album, the album reference and the
 * recording itself. The constructor sets the hints, adds the rows from top to bottom and binds
 * them last. What the button does is decided by RecordingEditor, which sets its click handler.
 */
#include "zarn_ReleaseDetailSection.h"

ReleaseDetailSection::ReleaseDetailSection (zarn::Recording* recording)
    : RecordingEditorSection (recording, "Release Details", "WRITE TO ALL LOADED RINS")
{
    setPlaceholder (*albumTitle.editor, "Album, EP, or single name");
    setPlaceholder (*albumArtist.editor, "If different from Main Artist above");
    setPlaceholder (*upcEan.editor, "Enter all numbers");
    setPlaceholder (grid.getEditor(), "e.g. A1-2425G-ABC1234002-M");
    setPlaceholder (*catalogId.editor, "Often found on the album spine");

    // Eleven rows of 25 with ten gaps of 10 and two margins of 25 take 275 + 100 + 50 = 425
    // pixels.
    addField (albumTitle, false, 500);
    addField (albumArtist, false, 500);
    addField (albumVersion, false, 500);
    addField (albumGenre, false, 500);
    addField (recordLabel, false, 500);
    addField (releaseDate, false, 450);
    addField (trackNumber, false, 320);
    addField (discNumber, false, 320);
    addField (upcEan, false, 320);
    addField (grid, false, 390);
    addField (catalogId, false, 390);

    bindFields();
}

void ReleaseDetailSection::bindFields()
{
    auto& album = editedRecording->albumRef.album;
    bindText (*albumTitle.editor, album.album_title);
    bindText (*albumArtist.editor, album.artist_name);
    bindText (*albumVersion.editor, album.version);
    bindText (*albumGenre.editor, album.genre);
    // The label is stored on the recording, so RecordingEditor's release copy handles it apart
    // from the album tree.
    bindText (*recordLabel.editor, editedRecording->record_label);
    // This date and the two numbers below lie outside what the button copies to other files.
    bindValue (releaseDate.getDateValue(), editedRecording->release_date);
    bindText (*trackNumber.editor, editedRecording->albumRef.track_number);
    bindText (*discNumber.editor, editedRecording->albumRef.disc_number);
    bindText (*upcEan.editor, album.upc_ean);
    bindText (grid.getEditor(), album.grid);
    bindText (*catalogId.editor, album.catalog_id);
}
