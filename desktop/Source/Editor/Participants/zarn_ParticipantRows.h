#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Layout and bookkeeping shared by the participant editor's lists of rows. */
namespace ParticipantRows
{
/** Stacks the rows from the top at full width, each rowHeight high with gap between two rows;
    every height is cut to what remains of the height given. */
template <typename Row>
void stack (const juce::OwnedArray<Row>& rows, int width, int height, int rowHeight, int gap)
{
    auto y = 0;
    auto remaining = height;

    for (auto* row : rows)
    {
        const auto h = juce::jmax (0, juce::jmin (remaining, rowHeight));
        row->setBounds (0, y, width, h);
        remaining -= h;
        const auto g = juce::jmax (0, juce::jmin (remaining, gap));
        remaining -= g;
        y += h + g;
    }
}

/** Deletes the row on the given tree. Rows are appended whatever their tree's index, so the row
    of a removed child is found by its tree, not by the index it had. */
template <typename Row, typename TreeOfRow>
void removeRowOf (juce::OwnedArray<Row>& rows, const juce::ValueTree& tree, TreeOfRow treeOf)
{
    for (int i = 0; i < rows.size(); ++i)
    {
        if (treeOf (*rows[i]) == tree)
        {
            rows.remove (i);
            return;
        }
    }
}
} // namespace ParticipantRows
