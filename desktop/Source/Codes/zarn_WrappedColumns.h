#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    Columns of a code table that share a width narrower than their texts on one line: each
    column keeps at least its name and its longest word (a word wider than maxWordWidth, or the
    table's own cap, is broken), the columns share the rest, and the cells wrap into rows as tall as the tallest
    cell needs.
*/
class WrappedColumns
{
public:
    /** How far a cell's text lies inside the cell. */
    static constexpr int cellInset = 5;

    /** The widest a word is kept whole at; longer ones break between letters. */
    static constexpr int maxWordWidth = 240;

    static constexpr int standardRowHeight = 40;

    /** The least width the columns from firstColumnId on read whole at, wrapped. */
    static int narrowestWidth (zarn::TableComponent& table, int firstColumnId = 1, int wordCap = maxWordWidth);

    /** Gives the columns from firstColumnId on the width between them and sets the row height
        their wrapped cells need. */
    static void share (zarn::TableComponent& table, int width, int firstColumnId = 1, int wordCap = maxWordWidth);

    /** The lines a text takes at the width, broken as drawCell breaks it. */
    static int linesOf (const juce::Font& font, const juce::String& text, int width);

    /** Draws a cell's text wrapped over the lines it needs, in reading order. */
    static void drawCell (juce::Graphics& g, const juce::Font& font, juce::Colour colour, const juce::String& text,
                          int width, int height);

private:
    static int narrowestWidthOfColumn (zarn::TableComponent& table, int columnId, int wordCap);
};
