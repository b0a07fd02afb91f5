/*
 * Shows rows of named texts in a JUCE list box and acts as that list box's model. Row changes go
 * into the data object first, then updateContent makes the list ask for its row count and cells
 * again. Painting finds text and style by column name, while header clicks reorder the stored rows
 * themselves. Row numbers are therefore positions in the current order, not lasting identities.
 * Selection changes pass through one callback that clears linked tables and then informs the
 * listeners.
 */
namespace zarn
{
TableComponent::TableComponent (const std::vector<ColumnSpec>& columns)
    : table ({}, this)
{
    addAndMakeVisible (table);

    // Ids start at 1 because JUCE reserves 0 for no column. A column keeps its id when the user
    // drags it elsewhere, so id and position can drift apart.
    int id = 1;

    for (auto& column : columns)
        table.getHeader().addColumn (column.name, id++, column.width);
}

TableComponent::~TableComponent()
{
    // Members are destroyed in reverse order, so the rows and styles go before the list box does.
    // Detaching the model first keeps the list from calling back into them.
    table.setModel (nullptr);
}

void TableComponent::addRow (const juce::String& key, const TableData::Cells& cells)
{
    // The row goes to the end even after a header click has sorted the table; it is not sorted in
    // until the next sort.
    data.addRow (key, cells);
    table.updateContent();
}

void TableComponent::clearRows()
{
    data.clear();
    table.updateContent();
}

juce::String TableComponent::getCellText (const juce::String& columnName, int row) const
{
    return data.getCellText (columnName, row);
}

const TableComponent::Style* TableComponent::getCellStyle (const juce::String& columnName, int row) const
{
    // Within each list the style added first wins. Rows are matched by position, so a style stays
    // where it is when sorting moves the texts. Column names must match in case here, although the
    // text lookup ignores case.
    for (auto* s : cellStyles)
        if (s->columnName == columnName && s->row == row)
            return &s->style;

    for (auto* s : rowStyles)
        if (s->row == row)
            return &s->style;

    for (auto* s : columnStyles)
        if (s->columnName == columnName)
            return &s->style;

    // This is null until a default style is set, so callers must test the result. Setting a new
    // default deletes the old one and leaves earlier pointers to it dangling.
    return defaultStyle.get();
}

void TableComponent::useStandardRowHeight()
{
    table.setRowHeight (40);
    table.getViewport()->setSingleStepSizes (20, 40);
    table.updateContent();
}

void TableComponent::setDefaultStyle (const juce::Font& font, juce::Colour colour)
{
    defaultStyle = std::make_unique<Style> (Style { font, colour });
    table.updateContent();
    table.repaint();
}

void TableComponent::addCellStyle (const juce::String& columnName, int row, const juce::Font& font, juce::Colour colour)
{
    cellStyles.add (new CellStyle { columnName, row, { font, colour } });
    table.repaint();
}

void TableComponent::addRowStyle (int row, const juce::Font& font, juce::Colour colour)
{
    rowStyles.add (new RowStyle { row, { font, colour } });
    table.repaint();
}

void TableComponent::addColumnStyle (const juce::String& columnName, const juce::Font& font, juce::Colour colour)
{
    columnStyles.add (new ColumnStyle { columnName, { font, colour } });
    table.repaint();
}

void TableComponent::addComparator (TableData::RowDataComparator* comparator)
{
    if (comparator != nullptr)
        comparators.addIfNotAlreadyThere (comparator);
}

void TableComponent::addRowListener (RowListener* listener)
{
    if (listener != nullptr)
        rowListeners.addIfNotAlreadyThere (listener);
}

void TableComponent::removeRowListener (RowListener* listener)
{
    rowListeners.removeAllInstancesOf (listener);
}

void TableComponent::addLinkedTable (TableComponent* other)
{
    // A table linked to itself would drop each selection as soon as it was made. The link works
    // one way; for two tables to exclude each other, each must be linked to the other.
    if (other != nullptr && other != this)
        linkedTables.add (other);
}

int TableComponent::getNumRows()
{
    return data.getNumRows();
}

void TableComponent::paintRowBackground (juce::Graphics& g, int rowNumber, int, int, bool rowIsSelected)
{
    if (rowIsSelected)
        g.fillAll (Palette::find (*this, selectedRowColourId, selectedRowColour));
    else if (rowNumber % 2 == 0)
        g.fillAll (Palette::find (*this, evenRowColourId, evenRowColour));
    else
        g.fillAll (Palette::find (*this, oddRowColourId, oddRowColour));
}

void TableComponent::paintCell (juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool rowIsSelected)
{
    if (cellProvider != nullptr)
    {
        if (auto* icon = cellProvider->getCellIcon (rowNumber, columnId, rowIsSelected))
        {
            // Taking the inset off both sides can go below zero: a cell 8 wide gives 8 - 10 = -2,
            // which the next line raises to 0.
            auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (iconInset);
            icon->drawWithin (g, area.withSize (juce::jmax (0.0f, area.getWidth()), juce::jmax (0.0f, area.getHeight())),
                              juce::RectanglePlacement::centred, 1.0f);
            return;
        }
    }

    // Looking the text up by name rather than position keeps it under its heading after columns
    // are dragged.
    auto columnName = table.getHeader().getColumnName (columnId);

    // With no style at all, the colour and font already set in the graphics context are used.
    if (auto* style = getCellStyle (columnName, rowNumber))
    {
        g.setColour (style->colour);
        g.setFont (style->font);
    }

    auto area = juce::Rectangle<int> (0, 0, width, height).reduced (textInset);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));
    ReadingOrder::drawText (g, getCellText (columnName, rowNumber), area, justification, true);
}

juce::Component* TableComponent::refreshComponentForCell (int rowNumber, int columnId, bool isRowSelected,
                                                          juce::Component* existingComponentToUpdate)
{
    if (cellProvider != nullptr)
        return cellProvider->getCellComponent (rowNumber, columnId, isRowSelected, existingComponentToUpdate);

    // Without a provider no cell is given a component, so an existing one would mean the provider
    // was taken away while its components were still in use.
    jassert (existingComponentToUpdate == nullptr);
    return nullptr;
}

void TableComponent::cellClicked (int rowNumber, int columnId, const juce::MouseEvent& event)
{
    if (onCellClicked != nullptr)
        onCellClicked (rowNumber, table.getHeader().getIndexOfColumnId (columnId, false), event);
}

void TableComponent::sortOrderChanged (int newSortColumnId, bool isForwards)
{
    auto& header = table.getHeader();
    // Passing false counts hidden columns too, so hiding one does not shift the index. Before any
    // dragging, column id 3 has index 2, and that index is what comparators are matched by.
    auto index = header.getIndexOfColumnId (newSortColumnId, false);

    TableData::RowDataComparator* registered = nullptr;

    for (auto* c : comparators)
    {
        if (c->columnIndex == index)
        {
            registered = c;
            break;
        }
    }

    // Both branches end in a stable sort, so clicking one column and then another leaves rows that
    // tie in the second ordered by the first.
    if (registered != nullptr)
        data.sort (*registered);
    else
        // Sort by what the clicked column shows: the rows' texts under its name.
        data.sort (TableData::DefaultComparator (header.getColumnName (newSortColumnId), isForwards));

    table.updateContent();
    table.repaint();
}

void TableComponent::selectedRowsChanged (int lastRowSelected)
{
    // Deselecting calls this method again before it returns. The test below then finds the row
    // unselected, so linked tables keep their selections.
    if (! rowsSelectable)
        table.deselectAllRows();

    // Clearing a linked table runs its own version of this callback, but no row is selected there,
    // so two tables linked to each other do not loop. Linked tables that have been deleted yield
    // null and are skipped.
    if (table.isRowSelected (lastRowSelected))
        for (auto& other : linkedTables)
            if (auto* t = other.getComponent())
                t->getTable().deselectAllRows();

    for (auto* l : rowListeners)
        l->rowSelected (lastRowSelected);
}

void TableComponent::resized()
{
    table.setBounds (getLocalBounds());
}

juce::Font TableComponent::getHeaderFont()
{
    return Fonts::getMontserratBold().withHeight (18.0f);
}

int TableComponent::getWidthToShowColumn (int columnId)
{
    const auto widthOf = [] (const juce::Font& font, const juce::String& text) {
        return (int) std::ceil (font.getStringWidthFloat (ReadingOrder::of (text)));
    };

    auto& header = table.getHeader();
    const auto name = header.getColumnName (columnId);
    // The name needs its text, an inset on both sides and half the header height for the sort
    // arrow: 60 wide in a header 28 high needs 60 + 8 + 14 = 82. A cell text 70 wide needs 70 + 10
    // + 1 = 81, so the column needs 82.
    auto need = name.isEmpty() ? 0 : widthOf (getHeaderFont(), name) + 2 * headerTextInset + table.getHeaderHeight() / 2;

    for (int row = 0; row < data.getNumRows(); ++row)
    {
        const auto text = getCellText (name, row);

        if (text.isNotEmpty())
        {
            const auto* style = getCellStyle (name, row);
            need = juce::jmax (need, widthOf (style != nullptr ? style->font : juce::Font(), text) + 2 * textInset + 1);
        }
    }

    return need;
}

int TableComponent::getWidthToShowColumns (int firstColumnId)
{
    auto& header = table.getHeader();
    int total = 0;

    // Columns are chosen by id, not position, so a first id of 2 leaves out column 1 wherever it
    // has been dragged.
    for (int i = 0; i < header.getNumColumns (false); ++i)
        if (const auto id = header.getColumnIdOfIndex (i, false); id >= firstColumnId)
            total += getWidthToShowColumn (id);

    return total;
}

void TableComponent::sizeColumnsToTheirTexts (int width, int firstColumnId)
{
    auto& header = table.getHeader();
    juce::Array<std::pair<int, int>> needs;
    int total = 0;

    // All needs are measured before any width is set, since the spare space depends on their
    // total. Columns with smaller ids are neither resized nor counted, so the given width must
    // already exclude them.
    for (int i = 0; i < header.getNumColumns (false); ++i)
        if (const auto id = header.getColumnIdOfIndex (i, false); id >= firstColumnId)
        {
            needs.add ({ id, getWidthToShowColumn (id) });
            total += needs.getLast().second;
        }

    if (needs.isEmpty())
        return;

    auto spare = juce::jmax (0, width - total);

    for (int i = 0; i < needs.size(); ++i)
    {
        // Dividing by the columns still left spreads the rounding, so no pixel is lost. Width 310
        // with needs 100, 80 and 50 leaves 80, shared as 26, 27 and 27.
        const auto share = spare / (needs.size() - i);
        header.setColumnWidth (needs[i].first, needs[i].second + share);
        spare -= share;
    }
}
} // namespace zarn
