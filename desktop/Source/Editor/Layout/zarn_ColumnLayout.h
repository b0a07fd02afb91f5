#pragma once

#include <juce_graphics/juce_graphics.h>

/** Hands out rows from the top of a column whose height runs out: every row and gap is cut to
    what is left, so nothing gets a negative size. */
class ColumnLayout
{
public:
    ColumnLayout (int left, int top, int columnWidth, int columnHeight)
        : x (left), y (top), width (juce::jmax (0, columnWidth)), remaining (juce::jmax (0, columnHeight))
    {
    }

    /** The whole area as a column. */
    explicit ColumnLayout (juce::Rectangle<int> area)
        : ColumnLayout (area.getX(), area.getY(), area.getWidth(), area.getHeight())
    {
    }

    /** The next row, the column's width and at most wanted pixels high. */
    juce::Rectangle<int> takeRow (int wanted)
    {
        const auto height = juce::jlimit (0, remaining, wanted);
        const juce::Rectangle<int> row (x, y, width, height);
        remaining -= height;
        y += height;
        return row;
    }

    /** Leaves at most wanted pixels empty. */
    void skip (int wanted) { takeRow (wanted); }

    int getY() const noexcept { return y; }
    int getRemaining() const noexcept { return remaining; }

private:
    int x, y, width, remaining;
};
