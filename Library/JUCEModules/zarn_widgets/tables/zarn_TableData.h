#pragma once

namespace zarn
{
/** The rows of a sortable table: each row a key and column-name/text pairs. */
class TableData
{
public:
    /** One row: its key and its texts by (case-insensitive) column name, in first-set order. */
    struct Row
    {
        juce::String key;
        juce::StringPairArray values;
    };

    /** Orders two rows; negative, zero or positive. */
    class RowDataComparator
    {
    public:
        explicit RowDataComparator (int columnIndexToUse) : columnIndex (columnIndexToUse) {}
        virtual ~RowDataComparator() = default;

        virtual int compareElements (const Row& first, const Row& second) const = 0;

        int columnIndex = 0;
    };

    /**
        Compares the texts at one position of the rows' values (case-sensitive, by code point;
        a position a row lacks reads as empty), or, built with a column name, the texts under
        that name. With forwards false the order is descending.
    */
    class DefaultComparator : public RowDataComparator
    {
    public:
        DefaultComparator (int columnIndex, bool forwards);
        DefaultComparator (const juce::String& columnName, bool forwards);

        int compareElements (const Row& first, const Row& second) const override;

        bool forwards = true;

    private:
        juce::String getText (const Row& row) const;

        juce::String columnName;
        bool byName = false;
    };

    /** A copy of the row, or an empty row when the index is out of range. */
    Row getRow (int index) const;

    /** Column-name/text pairs in the order they are set. */
    using Cells = std::vector<std::pair<juce::String, juce::String>>;

    /** Appends a row; a name given twice keeps its first place and takes the later text. */
    void addRow (const juce::String& key, const Cells& cells);
    void addRow (const juce::String& key, const juce::StringPairArray& values);

    /** The text of that column in that row, or the empty text. */
    juce::String getCellText (const juce::String& columnName, int row) const;

    int getNumRows() const noexcept { return rows.size(); }

    /** Sorts by the values at position columnId - 1 (column ids count from 1). Stable. */
    void sort (int columnId, bool forwards);

    /** Sorts with the comparator; rows that compare equal keep their order. */
    void sort (const RowDataComparator& comparator);

    void clear() { rows.clear(); }

    const juce::Array<Row>& getRows() const noexcept { return rows; }

private:
    juce::Array<Row> rows;
};
} // namespace zarn
