/*
 * Stores table rows in display order and sorts them in place. Cell texts are found by column name,
 * and a missing name or row reads as empty text. Both forms of sort end in one stable sort, driven
 * by a comparator object.
 */
namespace zarn
{
TableData::DefaultComparator::DefaultComparator (int index, bool shouldSortForwards)
    : RowDataComparator (index), forwards (shouldSortForwards)
{
}

TableData::DefaultComparator::DefaultComparator (const juce::String& name, bool shouldSortForwards)
    : RowDataComparator (-1), forwards (shouldSortForwards), columnName (name), byName (true)
{
}

juce::String TableData::DefaultComparator::getText (const Row& row) const
{
    if (byName)
        return row.values.getValue (columnName, {});

    // The position counts the names in the order this row first set them, so rows must set their
    // names in the same order to be compared on the same column.
    return row.values.getAllValues()[columnIndex];
}

int TableData::DefaultComparator::compareElements (const Row& first, const Row& second) const
{
    // Descending order swaps the operands, so ties still give 0 and keep their order. Texts are
    // compared as characters, not numbers: "10" comes before "9".
    return forwards ? getText (first).compare (getText (second))
                    : getText (second).compare (getText (first));
}

TableData::Row TableData::getRow (int index) const
{
    if (juce::isPositiveAndBelow (index, rows.size()))
        return rows.getReference (index);

    return {};
}

void TableData::addRow (const juce::String& key, const Cells& cells)
{
    Row row;
    row.key = key;

    for (auto& [name, text] : cells)
        row.values.set (name, text);

    rows.add (row);
}

void TableData::addRow (const juce::String& key, const juce::StringPairArray& values)
{
    Cells cells;

    for (int i = 0; i < values.size(); ++i)
        cells.emplace_back (values.getAllKeys()[i], values.getAllValues()[i]);

    addRow (key, cells);
}

juce::String TableData::getCellText (const juce::String& columnName, int row) const
{
    // getReference does not cope with a bad index, so the range is checked first.
    if (! juce::isPositiveAndBelow (row, rows.size()))
        return {};

    return rows.getReference (row).values.getValue (columnName, {});
}

void TableData::sort (int columnId, bool forwards)
{
    sort (DefaultComparator (columnId - 1, forwards));
}

void TableData::sort (const RowDataComparator& comparator)
{
    std::stable_sort (rows.begin(), rows.end(), [&comparator] (const Row& a, const Row& b) {
        return comparator.compareElements (a, b) < 0;
    });
}
} // namespace zarn
