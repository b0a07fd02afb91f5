/*
 * Lays out and paints tables of generated codes, and offers a right-click menu for copying a row's
 * code. CodeTable does the shared work, while GridTable and IsrcTable supply the columns and turn
 * their arguments into named cells. resized() chooses between one-line and wrapped cells;
 * paintCell and getContentHeight depend on that choice, so the width has to be set before the
 * content height is read. The copying itself is left to the listener, which is told the row.
 */
#include "zarn_CodeTable.h"

#include "zarn_CodeCellText.h"
#include "zarn_WrappedColumns.h"

namespace
{
const juce::Colour noVersionColour (zarn::Palette::hintGrey);
} // namespace

CodeTable::CodeTable (const std::vector<ColumnSpec>& columns, const juce::String& codeColumnName,
                      const juce::String& menuItemText)
    : zarn::TableComponent (columns), codeColumn (codeColumnName), menuText (menuItemText)
{
    useStandardRowHeight();
    setDefaultStyle (zarn::Fonts::getMontserratRegular().withHeight (16.0f), zarn::Palette::darkText);
    getTable().setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    getTable().setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);

    onCellClicked = [this] (int row, int, const juce::MouseEvent& event) {
        if (event.mods.isRightButtonDown())
            showMenuForRow (row);
    };
}

void CodeTable::showMenuForRow (int row)
{
    juce::PopupMenu menu;
    menu.addItem (1, menuText);
    // The menu opens without blocking, so the table may be gone by the time an item is chosen; the
    // SafePointer then reads as null. Dismissing the menu gives 0, which copies nothing.
    menu.showMenuAsync (juce::PopupMenu::Options(), [safe = juce::Component::SafePointer<CodeTable> (this), row] (int chosen) {
        if (safe != nullptr && chosen == 1 && safe->listener != nullptr)
            safe->listener->copyCodeOfRow (*safe, row);
    });
}

int CodeTable::getContentHeight()
{
    // Uses the current row height, which resized() changes when the cells start or stop wrapping.
    return getData().getNumRows() * getTable().getRowHeight() + getTable().getHeaderHeight();
}

void CodeTable::paintCell (juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool)
{
    const auto columnName = getHeader().getColumnName (columnId);
    const auto text = getCellText (columnName, rowNumber);

    const auto* style = getCellStyle (columnName, rowNumber);
    const auto normal = style != nullptr ? style->colour : juce::Colours::black;
    // Matches the text in any column and any case, so a song titled "No Version" is greyed as
    // well.
    const auto colour = text.toUpperCase() == "NO VERSION" ? noVersionColour : normal;

    if (! wrapping)
    {
        drawCodeCellText (g, style, colour, text, width, height);
        return;
    }

    WrappedColumns::drawCell (g, style != nullptr ? style->font : juce::Font(), colour, text, width, height);
}

int CodeTable::getNarrowestWidth()
{
    return WrappedColumns::narrowestWidth (*this);
}

void CodeTable::resized()
{
    zarn::TableComponent::resized();
    wrapping = getWidth() < getWidthToShowColumns();

    if (wrapping)
    {
        WrappedColumns::share (*this, getWidth());
        return;
    }

    // Undoes the taller rows a wrapped layout may have set, once the table is wide enough again.
    getTable().setRowHeight (WrappedColumns::standardRowHeight);
    sizeColumnsToTheirTexts (getWidth());
}

//==============================================================================
GridTable::GridTable()
    : CodeTable ({ { "Date Generated", 140 }, { "Main Artist Name", 140 }, { "Release Name", 200 }, { "GRid Code", 200 } },
                 "GRid Code", "Copy GRid to Clipboard")
{
}

void GridTable::addRow (const juce::String& date, const juce::String& mainArtist, const juce::String& releaseName,
                        const juce::String& grid)
{
    // The base class is named because this addRow hides the inherited one. The cell names must
    // match the column names given to the constructor, since paintCell looks texts up by column
    // name.
    CodeTable::addRow (mainArtist + "-" + releaseName, { { "Date Generated", date }, { "Main Artist Name", mainArtist }, { "Release Name", releaseName }, { "GRid Code", grid } });
}

IsrcTable::IsrcTable()
    : CodeTable ({ { "Date Generated", 140 }, { "Main Artist Name", 140 }, { "Song Title", 200 }, { "Song Version", 120 }, { "ISRC Code", 120 } },
                 "ISRC Code", "Copy ISRC to Clipboard")
{
}

void IsrcTable::addRow (const juce::String& date, const juce::String& mainArtist, const juce::String& songTitle,
                        const juce::String& version, const juce::String& isrc)
{
    // The placeholder put in for an empty version is the text paintCell looks for, so the two
    // wordings must change together.
    CodeTable::addRow (mainArtist + "-" + songTitle,
                       { { "Date Generated", date }, { "Main Artist Name", mainArtist }, { "Song Title", songTitle }, { "Song Version", version.isNotEmpty() ? version : juce::String ("No Version") }, { "ISRC Code", isrc } });
}
