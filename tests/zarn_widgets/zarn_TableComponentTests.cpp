/*
 * Checks the table's row store and the component built around it. TableData is exercised directly
 * for lookup and sorting. TableComponent is then driven through the calls that a header click, a
 * selection or a cell click would lead to, and the outcome is read back from its rows, its styles,
 * its listeners or a painted image. Column numbers differ by layer: the component counts the
 * nameless first column as 1, while the data counts a row's own values from 1, so Artist Name is 2
 * in one and 1 in the other.
 */
#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace
{
using zarn::TableComponent;
using zarn::TableData;

// Column ids follow this order from 1, so Artist Name is 2 and Title is 3. The nameless column has
// no text to sort by.
std::vector<TableComponent::ColumnSpec> threeColumns()
{
    return { { "", 40 }, { "Artist Name", 120 }, { "Title", 120 } };
}

// Lists the row keys in their present order, so that one joined string such as "2,3,1" shows the
// result of a whole sort.
juce::StringArray keysOf (const TableData& data)
{
    juce::StringArray keys;

    for (auto& row : data.getRows())
        keys.add (row.key);

    return keys;
}

// The image starts at the table's own top left corner, so y coordinates in it include the header.
juce::Image paintTable (TableComponent& table)
{
    return table.createComponentSnapshot (table.getLocalBounds());
}
} // namespace

// Names match without regard to case: the third pair finds the first one's entry and replaces A
// with B, while the entry keeps its spelling and its place. Two values remain, not three.
TEST (TableData, NameGivenTwiceKeepsFirstPlaceAndLaterText)
{
    TableData data;
    data.addRow ("k", { { "Artist Name", "A" }, { "Title", "T" }, { "artist name", "B" } });

    auto row = data.getRow (0);
    ASSERT_EQ (row.values.size(), 2);
    EXPECT_EQ (row.values.getAllKeys()[0], "Artist Name");
    EXPECT_EQ (row.values.getAllValues()[0], "B");
    EXPECT_EQ (data.getCellText ("ARTIST NAME", 0), "B");
}

// A row index past the end or below zero reads as an empty text or an empty row, just like a
// column the row does not have.
TEST (TableData, MissingColumnsAndRowsReadEmpty)
{
    TableData data;
    data.addRow ("k", { { "Title", "T" } });

    EXPECT_EQ (data.getCellText ("Artist Name", 0), "");
    EXPECT_EQ (data.getCellText ("Title", 1), "");
    EXPECT_EQ (data.getCellText ("Title", -1), "");
    EXPECT_EQ (data.getRow (5).key, "");
    EXPECT_EQ (data.getRow (5).values.size(), 0);
}

TEST (TableData, SortIsStableAndByCodePoint)
{
    TableData data;
    data.addRow ("1", { { "Name", "b" }, { "Group", "x" } });
    data.addRow ("2", { { "Name", "B" }, { "Group", "y" } });
    data.addRow ("3", { { "Name", "a" }, { "Group", "x" } });
    data.addRow ("4", { { "Name", "b" }, { "Group", "y" } });
    data.addRow ("5", { { "Name", "A" }, { "Group", "x" } });

    data.sort (1, true); // by the first value, case-sensitive: "A" < "B" < "a" < "b"
    EXPECT_EQ (keysOf (data).joinIntoString (","), "5,2,3,1,4");

    // The two rows named b stay as 1,4. Merely reversing the forward result would give 4,1.
    data.sort (1, false);
    EXPECT_EQ (keysOf (data).joinIntoString (","), "1,4,3,2,5");

    // Equal groups keep the order they had, in both directions.
    data.sort (2, true);
    // The rows stood at 1,4,3,2,5: group x takes 1,3,5 out of that and group y takes 4,2.
    EXPECT_EQ (keysOf (data).joinIntoString (","), "1,3,5,4,2");
    data.sort (2, false);
    EXPECT_EQ (keysOf (data).joinIntoString (","), "4,2,1,3,5");
}

TEST (TableComponent, HeaderClickSortsByTheClickedColumn)
{
    TableComponent table (threeColumns());
    table.addRow ("1", { { "Artist Name", "Cleo" }, { "Title", "Zeta" } });
    table.addRow ("2", { { "Artist Name", "Abe" }, { "Title", "Yank" } });
    table.addRow ("3", { { "Artist Name", "Bo" }, { "Title", "Xylo" } });

    struct Case
    {
        int columnId;
        bool forwards;
        const char* order;
    };

    // The values within a column are all different, so a case does not depend on the order the one
    // before it left. The last case leaves 1,2,3, which the check after the loop relies on.
    for (auto c : { Case { 2, true, "2,3,1" }, Case { 2, false, "1,3,2" },
                    Case { 3, true, "3,2,1" }, Case { 3, false, "1,2,3" } })
    {
        SCOPED_TRACE (juce::String (c.columnId) + (c.forwards ? " forwards" : " backwards"));
        table.sortOrderChanged (c.columnId, c.forwards);
        EXPECT_EQ (keysOf (table.getData()).joinIntoString (","), c.order);
    }

    // The first column shows no text: every row compares equal and keeps its place.
    table.sortOrderChanged (1, true);
    EXPECT_EQ (keysOf (table.getData()).joinIntoString (","), "1,2,3");
}

TEST (TableComponent, HeaderClickThroughTheHeaderSorts)
{
    TableComponent table (threeColumns());
    table.addRow ("1", { { "Artist Name", "b" }, { "Title", "a" } });
    table.addRow ("2", { { "Artist Name", "a" }, { "Title", "b" } });

    // The header reports a new sort column through a posted message, so the rows are not yet
    // sorted when this call returns.
    table.getHeader().setSortColumnId (2, true);
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return table.getData().getRow (0).key == "2"; }));

    table.getHeader().setSortColumnId (3, true);
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return table.getData().getRow (0).key == "1"; }));
}

TEST (TableComponent, RegisteredComparatorWinsForItsColumn)
{
    struct LengthComparator : TableData::RowDataComparator
    {
        // The 1 means the first value of a row, which the component shows as column id 2. Lengths
        // 4 and 2 put "zz" before "aaaa", the opposite of text order, so the result tells which
        // comparison ran.
        LengthComparator() : RowDataComparator (1) {}
        int compareElements (const TableData::Row& a, const TableData::Row& b) const override
        {
            return a.values["Artist Name"].length() - b.values["Artist Name"].length();
        }
    } byLength;

    // Declared after the comparator and so destroyed before it: the table is handed just the
    // address of a local object.
    TableComponent table (threeColumns());
    table.addComparator (&byLength);
    table.addRow ("long", { { "Artist Name", "aaaa" } });
    table.addRow ("short", { { "Artist Name", "zz" } });

    table.sortOrderChanged (2, true);
    EXPECT_EQ (table.getData().getRow (0).key, "short");
}

// Styles are added from the least to the most specific, and the newest match must win: cell before
// row, row before column, column before default, and null while there is none.
TEST (TableComponent, StylePrecedence)
{
    TableComponent table (threeColumns());
    table.addRow ("1", { { "Title", "t" } });

    EXPECT_EQ (table.getCellStyle ("Title", 0), nullptr);

    juce::Font font (12.0f);
    table.setDefaultStyle (font, juce::Colours::black);
    EXPECT_EQ (table.getCellStyle ("Title", 0)->colour, juce::Colours::black);

    table.addColumnStyle ("Other", font, juce::Colours::green);
    EXPECT_EQ (table.getCellStyle ("Title", 0)->colour, juce::Colours::black) << "no column style matches";

    table.addColumnStyle ("Title", font, juce::Colours::blue);
    EXPECT_EQ (table.getCellStyle ("Title", 0)->colour, juce::Colours::blue);

    table.addRowStyle (0, font, juce::Colours::orange);
    EXPECT_EQ (table.getCellStyle ("Title", 0)->colour, juce::Colours::orange);
    // Row 1 has no row style, so the column's blue still applies there.
    EXPECT_EQ (table.getCellStyle ("Title", 1)->colour, juce::Colours::blue);

    table.addCellStyle ("Title", 0, font, juce::Colours::red);
    EXPECT_EQ (table.getCellStyle ("Title", 0)->colour, juce::Colours::red);
    EXPECT_EQ (table.getCellStyle ("title", 0)->colour, juce::Colours::orange) << "cell style names compare exactly";
}

TEST (TableComponent, RowsPaintAlternatingAndSelected)
{
    TableComponent table (threeColumns());
    table.setBounds (0, 0, 300, 200);

    for (auto key : { "a", "b", "c" })
        table.addRow (key, { { "Title", "" } });

    auto rowHeight = table.getTable().getRowHeight();
    auto top = table.getHeader().getHeight();
    auto image = paintTable (table);

    // x = 250 lies in the Title column, which spans 160 to 280 after columns of 40 and 120. Its
    // text is empty, so the middle of a row shows plain background.
    EXPECT_EQ (image.getPixelAt (250, top + rowHeight / 2), juce::Colour (0xffe9e9e9));
    EXPECT_EQ (image.getPixelAt (250, top + rowHeight + rowHeight / 2), juce::Colour (0xffffffff));
    EXPECT_EQ (image.getPixelAt (250, top + 2 * rowHeight + rowHeight / 2), juce::Colour (0xffe9e9e9));

    table.getTable().selectRow (1);
    // A snapshot does not follow later changes, so the selected row needs a new one.
    image = paintTable (table);
    EXPECT_EQ (image.getPixelAt (250, top + rowHeight + rowHeight / 2), juce::Colour (0xff91cefa));
}

TEST (TableComponent, SelectionTellsListenersAndClearsLinkedTables)
{
    struct Recorder : TableComponent::RowListener
    {
        void rowSelected (int row) override { rows.add (row); }
        juce::Array<int> rows;
    } recorder;

    TableComponent first (threeColumns()), second (threeColumns());
    first.addLinkedTable (&second);
    first.addRowListener (&recorder);

    for (auto* t : { &first, &second })
        for (auto key : { "a", "b" })
            t->addRow (key, { { "Title", key } });

    // Selected first, so that the linked table has a selection to lose. The recorder listens to
    // the first table alone and must not see this row 0.
    second.getTable().selectRow (0);
    first.getTable().selectRow (1);

    EXPECT_EQ (recorder.rows, juce::Array<int> ({ 1 }));
    EXPECT_EQ (second.getTable().getNumSelectedRows(), 0);
}

TEST (TableComponent, UnselectableRowsStillReportTheClickedRow)
{
    struct Recorder : TableComponent::RowListener
    {
        void rowSelected (int row) override { rows.add (row); }
        juce::Array<int> rows;
    } recorder;

    TableComponent table (threeColumns());
    table.setRowsSelectable (false);
    table.addRowListener (&recorder);
    table.addRow ("a", { { "Title", "a" } });
    table.addRow ("b", { { "Title", "b" } });

    table.getTable().selectRow (1);

    EXPECT_EQ (table.getTable().getNumSelectedRows(), 0);
    // Checks that the row is among the reports, not that it is the sole one.
    EXPECT_TRUE (recorder.rows.contains (1));
}

TEST (TableComponent, CellClickReportsColumnPosition)
{
    TableComponent table (threeColumns());
    table.addRow ("a", { { "Title", "a" } });

    // Starts at -2 because -1 is a real answer: the position reported for an unknown column id.
    int clickedRow = -2, clickedColumn = -2;
    table.onCellClicked = [&] (int row, int column, const juce::MouseEvent&) { clickedRow = row; clickedColumn = column; };

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    juce::MouseEvent event (source, {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &table, &table,
                            juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);

    // Column id 3 is reported as position 2, counted from zero.
    table.cellClicked (0, 3, event);
    EXPECT_EQ (clickedRow, 0);
    EXPECT_EQ (clickedColumn, 2);

    table.cellClicked (0, 99, event);
    EXPECT_EQ (clickedColumn, -1);
}

TEST (TableComponent, StandardRowHeight)
{
    TableComponent table (threeColumns());
    table.useStandardRowHeight();
    EXPECT_EQ (table.getTable().getRowHeight(), 40);
}
