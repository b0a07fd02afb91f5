/*
 * Shows the selected files as one row each, with an icon column followed by four text columns. The
 * constructor registers the table as its own cell provider, so the base class asks getCellIcon for
 * the icon. resized() decides whether the texts fit on one line and stores that in wrapping, which
 * paintCell then reads to pick how it draws. Cell colour comes from isWarningCell, which judges by
 * the cell's text and column id alone.
 */
#include "zarn_CodeGeneratorTable.h"

#include "zarn_CodeCellText.h"
#include "zarn_WrappedColumns.h"

namespace
{
const juce::Colour warningColour (zarn::Palette::errorRed);

constexpr const char* recordingIconSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<g fill="#8500D1">
<rect x="2" y="9" width="2.4" height="6" rx="1.2"/>
<rect x="6" y="5" width="2.4" height="14" rx="1.2"/>
<rect x="10" y="2" width="2.4" height="20" rx="1.2"/>
<rect x="14" y="6" width="2.4" height="12" rx="1.2"/>
<rect x="18" y="9" width="2.4" height="6" rx="1.2"/>
</g></svg>)";
} // namespace

CodeGeneratorTable::CodeGeneratorTable()
    : zarn::TableComponent ({ { {}, iconColumnWidth }, { "Selected RINs", 350 }, { "Missing Details", 200 }, { "GRid", 120 }, { "ISRC", 120 } }),
      icon (zarn::createDrawableFromSvg (recordingIconSvg))
{
    useStandardRowHeight();
    setDefaultStyle (zarn::Fonts::getMontserratBold().withHeight (16.0f), zarn::Palette::darkText);
    setCellProvider (this);
}

// The columns use opposite rules. Missing Details and GRid are red for any text but the one
// accepted, so a GRid already present is red; ISRC is red just for the two named faults, so a
// valid or absent ISRC keeps its normal colour. A new status wording must be matched here, in
// capitals.
bool CodeGeneratorTable::isWarningCell (int columnId, const juce::String& text)
{
    const auto upper = text.toUpperCase();

    switch (columnId)
    {
        case 3:
            return upper != "NO MISSING DETAILS";
        case 4:
            return upper != "NO GRID";
        case 5:
            return upper == "INVALID ISRC" || upper == "DUPLICATE ISRC";
        default:
            return false;
    }
}

const juce::Drawable* CodeGeneratorTable::getCellIcon (int, int columnId, bool)
{
    return columnId == 1 ? icon.get() : nullptr;
}

void CodeGeneratorTable::paintCell (juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool selected)
{
    if (columnId == 1)
    {
        zarn::TableComponent::paintCell (g, rowNumber, columnId, width, height, selected);
        return;
    }

    const auto columnName = getHeader().getColumnName (columnId);
    const auto text = getCellText (columnName, rowNumber);

    const auto* style = getCellStyle (columnName, rowNumber);
    const auto normal = style != nullptr ? style->colour : juce::Colours::black;
    const auto colour = isWarningCell (columnId, text) ? warningColour : normal;

    if (wrapping)
        WrappedColumns::drawCell (g, style != nullptr ? style->font : juce::Font(), colour, text, width, height);
    else
        drawCodeCellText (g, style, colour, text, width, height);
}

int CodeGeneratorTable::getNarrowestWidth()
{
    return iconColumnWidth + WrappedColumns::narrowestWidth (*this, 2);
}

void CodeGeneratorTable::resized()
{
    zarn::TableComponent::resized();

    getHeader().setColumnWidth (1, iconColumnWidth);
    // The icon column's 50 pixels are taken off first: a table 600 wide has 550 for its text
    // columns.
    wrapping = getWidth() - iconColumnWidth < getWidthToShowColumns (2);

    if (wrapping)
    {
        WrappedColumns::share (*this, getWidth() - iconColumnWidth, 2);
        return;
    }

    // An earlier wrapped layout may have left taller rows, so the one-line height is put back.
    getTable().setRowHeight (WrappedColumns::standardRowHeight);
    sizeColumnsToTheirTexts (getWidth() - iconColumnWidth, 2);
}
