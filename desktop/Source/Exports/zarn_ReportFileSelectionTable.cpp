/*
 * A table with one row per chosen file, showing the file's name and three texts from its
 * recording.
 */
#include "zarn_ReportFileSelectionTable.h"

#include "zarn_RecordingFileTable.h"

ReportFileSelectionTable::ReportFileSelectionTable()
    : zarn::TableComponent ({ { "Selected RINs", 225 }, { "Artist Name", 225 }, { "Song Title", 225 }, { "Album/EP Name", 225 } })
{
    useStandardRowHeight();
    setDefaultStyle (zarn::Fonts::getMontserratSemiBold().withHeight (16.0f), zarn::Palette::darkText);
    getHeader().setPopupMenuActive (false);
}

void ReportFileSelectionTable::addReportFileRow (const juce::String& path, const zarn::Recording& recording)
{
    // Cells name their columns with the same strings as the constructor, so a renamed column has
    // to change in both places.
    addRow (path, { { "Selected RINs", "   " + fileNameOf (path) }, { "Artist Name", recording.artist_name.get() }, { "Song Title", recording.title.get() }, { "Album/EP Name", recording.albumRef.album.album_title.get() } });
}

void ReportFileSelectionTable::resized()
{
    zarn::TableComponent::resized();

    sizeColumnsToTheirTexts (getWidth());
}
