#pragma once

namespace zarn
{
/**
    The program's table: a juce::TableListBox with a fixed header over TableData rows. Cells are
    painted as text with optional cell, row, column and default styles, or as an icon from an
    optional provider; clicking a header sorts the rows by the texts of the clicked column.
*/
class TableComponent : public juce::Component, public juce::TableListBoxModel
{
public:
    /** A header column: its name and width. */
    struct ColumnSpec
    {
        juce::String name;
        int width = 100;
    };

    /** A font and colour for cell text. */
    struct Style
    {
        juce::Font font;
        juce::Colour colour;
    };

    /** Supplies custom cell components and icons; not owned. */
    class CellProvider
    {
    public:
        virtual ~CellProvider() = default;

        /** As juce::TableListBoxModel::refreshComponentForCell. */
        virtual juce::Component* getCellComponent (int row, int columnId, bool selected, juce::Component* existing) = 0;

        /** An icon to draw in the cell instead of its text, or nullptr; owned by the provider. */
        virtual const juce::Drawable* getCellIcon (int row, int columnId, bool selected) = 0;
    };

    /** Told after every selection change (-1 when the selection was cleared). */
    class RowListener
    {
    public:
        virtual ~RowListener() = default;
        virtual void rowSelected (int row) = 0;
    };

    explicit TableComponent (const std::vector<ColumnSpec>& columns);
    ~TableComponent() override;

    /** Runs with the row, the column's position in the header (-1 when unknown) and the event. */
    std::function<void (int row, int columnIndex, const juce::MouseEvent&)> onCellClicked;

    /** Appends a row and refreshes the list. */
    void addRow (const juce::String& key, const TableData::Cells& cells);

    /** Removes every row and refreshes the list. */
    void clearRows();

    juce::String getCellText (const juce::String& columnName, int row) const;

    /** The style for the cell: cell style, else row style, else column style, else the default. */
    const Style* getCellStyle (const juce::String& columnName, int row) const;

    /** Row height 40 and scroll steps of 20 horizontally and 40 vertically. */
    void useStandardRowHeight();

    void setDefaultStyle (const juce::Font& font, juce::Colour colour);
    void addCellStyle (const juce::String& columnName, int row, const juce::Font& font, juce::Colour colour);
    void addRowStyle (int row, const juce::Font& font, juce::Colour colour);
    void addColumnStyle (const juce::String& columnName, const juce::Font& font, juce::Colour colour);

    /** Sorts the rows with this comparator when the header column at its index is clicked; not owned. */
    void addComparator (TableData::RowDataComparator* comparator);

    void setCellProvider (CellProvider* provider) noexcept { cellProvider = provider; }
    void addRowListener (RowListener* listener);
    void removeRowListener (RowListener* listener);

    /** Tables whose selections are cleared when a row of this one is selected; not owned. */
    void addLinkedTable (TableComponent* other);

    void setRowsSelectable (bool shouldBeSelectable) noexcept { rowsSelectable = shouldBeSelectable; }
    bool areRowsSelectable() const noexcept { return rowsSelectable; }

    void setJustification (juce::Justification newJustification) { justification = newJustification; }

    /** The width a column needs to show its name (in the header font, beside the sort arrow)
        and every cell's text whole (in the cell's style). */
    int getWidthToShowColumn (int columnId);

    /** The widths the columns from firstColumnId on need, added up. */
    int getWidthToShowColumns (int firstColumnId = 1);

    /** Sizes the columns from firstColumnId on to what their texts need and shares out what
        the width leaves over evenly; columns that need more than the width keep their needs. */
    void sizeColumnsToTheirTexts (int width, int firstColumnId = 1);

    /** The header's font, as the light theme draws the column names. */
    static juce::Font getHeaderFont();
    static constexpr int headerTextInset = 4;

    juce::TableListBox& getTable() noexcept { return table; }
    juce::TableHeaderComponent& getHeader() noexcept { return table.getHeader(); }
    TableData& getData() noexcept { return data; }
    const TableData& getData() const noexcept { return data; }

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int rowNumber, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    juce::Component* refreshComponentForCell (int rowNumber, int columnId, bool isRowSelected, juce::Component* existingComponentToUpdate) override;
    void cellClicked (int rowNumber, int columnId, const juce::MouseEvent&) override;
    void sortOrderChanged (int newSortColumnId, bool isForwards) override;
    void selectedRowsChanged (int lastRowSelected) override;

    void resized() override;

    /** Row colours; the light theme sets them. */
    enum ColourIds
    {
        evenRowColourId = 0x7a10100,
        oddRowColourId = 0x7a10101,
        selectedRowColourId = 0x7a10102
    };

    static inline const juce::Colour evenRowColour = Palette::lightGrey;
    static inline const juce::Colour oddRowColour = Palette::white;
    static inline const juce::Colour selectedRowColour = Palette::selectionBlue;

private:
    struct CellStyle
    {
        juce::String columnName;
        int row = 0;
        Style style;
    };

    struct RowStyle
    {
        int row = 0;
        Style style;
    };

    struct ColumnStyle
    {
        juce::String columnName;
        Style style;
    };

    juce::TableListBox table;
    TableData data;
    CellProvider* cellProvider = nullptr;
    juce::Array<RowListener*> rowListeners;
    juce::Array<juce::Component::SafePointer<TableComponent>> linkedTables;
    juce::Array<TableData::RowDataComparator*> comparators;

    int textInset = 5;
    float iconInset = 5.0f;
    juce::Justification justification { juce::Justification::centredLeft };
    bool rowsSelectable = true;

    juce::OwnedArray<CellStyle> cellStyles;
    juce::OwnedArray<RowStyle> rowStyles;
    juce::OwnedArray<ColumnStyle> columnStyles;
    std::unique_ptr<Style> defaultStyle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TableComponent)
};
} // namespace zarn
