/*
 * Lists the chosen files in four columns and switches between one-line and wrapped cells.
 * resized() picks the mode from the width and keeps it in wrapping, which paintCell reads, so a
 * layout has to follow a change of rows before the cells are drawn in the right mode. Cells are
 * filled by column name, so the names in the constructor and in addReportFileRow must stay the
 * same.
 */
#include "zarn_ReportFileSelectionTable.h"

#include "zarn_RecordingFileTable.h"
#include "Codes/zarn_WrappedColumns.h"

ReportFileSelectionTable::ReportFileSelectionTable()
    : zarn::TableComponent ({ { "Selected RINs", 225 }, { "Artist Name", 225 }, { "Song Title", 225 }, { "Album/EP Name", 225 } })
{
    useStandardRowHeight();
    setDefaultStyle (zarn::Fonts::getMontserratSemiBold().withHeight (16.0f), zarn::Palette::darkText);
    getHeader().setPopupMenuActive (false);
}

void ReportFileSelectionTable::addReportFileRow (const juce::String& path, const zarn::Recording& recording)
{
    addRow (path, { { "Selected RINs", "   " + fileNameOf (path) }, { "Artist Name", recording.artist_name.get() }, { "Song Title", recording.title.get() }, { "Album/EP Name", recording.albumRef.album.album_title.get() } });
}

int ReportFileSelectionTable::getNarrowestWidth()
{
    return WrappedColumns::narrowestWidth (*this, 1, maxWordWidth);
}

void ReportFileSelectionTable::paintCell (juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool selected)
{
    if (! wrapping)
    {
        zarn::TableComponent::paintCell (g, rowNumber, columnId, width, height, selected);
        return;
    }

    const auto columnName = getHeader().getColumnName (columnId);
    const auto* style = getCellStyle (columnName, rowNumber);
    // A cell without a style is drawn in JUCE's default font and black, as the style pointer may
    // be null.
    WrappedColumns::drawCell (g, style != nullptr ? style->font : juce::Font(), style != nullptr ? style->colour : juce::Colours::black,
                              getCellText (columnName, rowNumber), width, height);
}

void ReportFileSelectionTable::resized()
{
    zarn::TableComponent::resized();
    wrapping = getWidth() < getWidthToShowColumns();

    if (wrapping)
    {
        // Uses the same word limit as getNarrowestWidth, so the least width reported there fits
        // the columns shared out here.
        WrappedColumns::share (*this, getWidth(), 1, maxWordWidth);
        return;
    }

    // A wrapped layout may have left taller rows, so the height is set back before the columns are
    // sized.
    getTable().setRowHeight (WrappedColumns::standardRowHeight);
    sizeColumnsToTheirTexts (getWidth());
}
