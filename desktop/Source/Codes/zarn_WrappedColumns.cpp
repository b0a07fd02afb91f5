/*
 * Fits table columns into a given width by wrapping their cell texts. share() takes each column's
 * narrowest and one-line widths, searches for a cap under which they fit, hands out the pixels
 * left over and measures the wrapped lines to set one row height for the whole table. linesOf()
 * and drawCell() must lay text out alike, or the row height would not suit what is drawn.
 */
#include "zarn_WrappedColumns.h"

namespace
{
juce::Font fontOf (const zarn::TableComponent::Style* style)
{
    return style != nullptr ? style->font : juce::Font();
}

// Hidden columns are included, and the filter goes by column id, not by position.
juce::Array<int> columnIdsFrom (zarn::TableComponent& table, int firstColumnId)
{
    juce::Array<int> ids;

    for (int i = 0; i < table.getHeader().getNumColumns (false); ++i)
        if (const auto id = table.getHeader().getColumnIdOfIndex (i, false); id >= firstColumnId)
            ids.add (id);

    return ids;
}

int sum (const juce::Array<int>& values)
{
    int total = 0;

    for (auto v : values)
        total += v;

    return total;
}
} // namespace

int WrappedColumns::linesOf (const juce::Font& font, const juce::String& text, int width)
{
    if (text.isEmpty())
        return 1;

    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, zarn::ReadingOrder::of (text), 0.0f, 0.0f, (float) juce::jmax (1, width), juce::Justification::left);
    juce::Array<float> baselines;

    // The glyphs of one line share a baseline, so the distinct baselines give the line count.
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

    return juce::jmax (1, baselines.size());
}

void WrappedColumns::drawCell (juce::Graphics& g, const juce::Font& font, juce::Colour colour, const juce::String& text,
                               int width, int height)
{
    const auto area = juce::Rectangle<int> (width, height).reduced (cellInset);
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, zarn::ReadingOrder::of (text), 0.0f, 0.0f, (float) juce::jmax (1, area.getWidth()), juce::Justification::left);
    const auto used = glyphs.getBoundingBox (0, -1, true);

    g.setColour (colour);
    // The layout starts at baseline 0, so its top lies above 0 and is taken off to centre the
    // block. In a cell 40 high, a box from -12 with height 15 moves down by 5 + 7.5 + 12 = 24.5
    // and covers 12.5 to 27.5.
    glyphs.draw (g, juce::AffineTransform::translation ((float) area.getX(), (float) area.getY() + ((float) area.getHeight() - used.getHeight()) / 2.0f - used.getY()));
}

int WrappedColumns::narrowestWidthOfColumn (zarn::TableComponent& table, int columnId, int wordCap)
{
    const auto name = table.getHeader().getColumnName (columnId);

    if (name.isEmpty())
        return table.getHeader().getColumnWidth (columnId);

    // wordCap does not apply to the name, so a long name can keep the column wider than its words
    // need.
    auto need = (int) std::ceil (zarn::TableComponent::getHeaderFont().getStringWidthFloat (name)) + 2 * zarn::TableComponent::headerTextInset
        + table.getTable().getHeaderHeight() / 2;

    for (int row = 0; row < table.getData().getNumRows(); ++row)
    {
        const auto font = fontOf (table.getCellStyle (name, row));

        for (const auto& word : juce::StringArray::fromTokens (table.getCellText (name, row), " ", {}))
        {
            const auto wordWidth = (int) std::ceil (font.getStringWidthFloat (zarn::ReadingOrder::of (word)));
            // A word 300 wide under a cap of 240 asks for 240 + 10 + 1 = 251.
            need = juce::jmax (need, juce::jmin (wordWidth, wordCap) + 2 * cellInset + 1);
        }
    }

    return need;
}

int WrappedColumns::narrowestWidth (zarn::TableComponent& table, int firstColumnId, int wordCap)
{
    int total = 0;

    for (auto id : columnIdsFrom (table, firstColumnId))
        total += narrowestWidthOfColumn (table, id, wordCap);

    return total;
}

void WrappedColumns::share (zarn::TableComponent& table, int width, int firstColumnId, int wordCap)
{
    auto& header = table.getHeader();
    const auto ids = columnIdsFrom (table, firstColumnId);
    juce::Array<int> least, most;

    for (auto id : ids)
    {
        least.add (narrowestWidthOfColumn (table, id, wordCap));
        // The upper bound may not fall below the lower one, since jlimit() needs them in order.
        most.add (juce::jmax (least.getLast(), table.getWidthToShowColumn (id)));
    }

    // Each column gets what it needs on one line up to a common cap, never less than its
    // narrowest: the cap is the highest at which the widths still fit.
    const auto widthsUnder = [&] (int cap) {
        juce::Array<int> widths;

        for (int i = 0; i < ids.size(); ++i)
            widths.add (juce::jlimit (least[i], most[i], cap));

        return widths;
    };

    // The widths never shrink as the cap grows, so a binary search works. With least 50 and 50,
    // most 80 and 300, and a width of 300, it ends at 220: 80 + 220 = 300. If not even the
    // narrowest widths fit, it ends at 0 and the columns keep those, together wider than the
    // width.
    int low = 0, high = juce::jmax (0, width);

    while (low < high)
    {
        // Rounded up, because with low 4 and high 5 rounding down would give 4 again and the loop
        // would not end.
        const auto cap = (low + high + 1) / 2;

        if (sum (widthsUnder (cap)) <= width)
            low = cap;
        else
            high = cap - 1;
    }

    auto widths = widthsUnder (low);
    auto spare = juce::jmax (0, width - sum (widths));
    auto textHeight = 0.0f;

    for (int i = 0; i < ids.size(); ++i)
    {
        // Dividing by the columns still to come loses no pixel: 10 over three columns goes out as
        // 3, 3 and 4.
        const auto share = spare / (ids.size() - i);
        widths.set (i, widths[i] + share);
        spare -= share;
        header.setColumnWidth (ids[i], widths[i]);

        const auto name = header.getColumnName (ids[i]);

        for (int row = 0; row < table.getData().getNumRows(); ++row)
        {
            const auto font = fontOf (table.getCellStyle (name, row));
            const auto lines = linesOf (font, table.getCellText (name, row), widths[i] - 2 * cellInset);
            textHeight = juce::jmax (textHeight, (float) lines * font.getHeight());
        }
    }

    // Text up to 26 high keeps the standard row, as 26 + 10 + 4 = 40; text 30 high needs 44.
    table.getTable().setRowHeight (juce::jmax (standardRowHeight, (int) std::ceil (textHeight) + 2 * cellInset + 4));
}
