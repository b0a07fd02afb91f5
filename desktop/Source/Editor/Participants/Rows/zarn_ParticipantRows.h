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

namespace ParticipantRows
{
/**
    The item of the empty row that a list shows while the document's list holds none of its
    kind: a tree of its own, outside the document, that joins the list (appended through the
    list's undo manager) as soon as one of its values is changed. Until then opening a file
    and showing its editors adds nothing to the document.
*/
class StandInItem : private juce::ValueTree::Listener
{
public:
    StandInItem (const juce::ValueTree& listTree, juce::UndoManager* um, std::function<juce::ValueTree()> createDefaultTree)
        : list (listTree), undoManager (um), createDefault (std::move (createDefaultTree))
    {
    }

    ~StandInItem() override { drop(); }

    /** A new stand-in item (replacing the one there was). */
    juce::ValueTree create()
    {
        drop();
        item = createDefault();
        item.addListener (this);
        return item;
    }

    /** Forgets the stand-in item; it never joins the list. */
    void drop()
    {
        item.removeListener (this);
        item = {};
    }

    /** Appends the stand-in item to the list now; nothing when there is none. */
    void adopt()
    {
        if (! item.isValid())
            return;

        auto joining = item;
        drop();
        list.appendChild (joining, undoManager);
    }

    bool isStandIn (const juce::ValueTree& tree) const { return item.isValid() && tree == item; }

private:
    // The change goes on to the item's new parents once it is in the list, so the document
    // sees it as the edit it is.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { adopt(); }

    juce::ValueTree list;
    juce::UndoManager* undoManager = nullptr;
    std::function<juce::ValueTree()> createDefault;
    juce::ValueTree item;
};

/** Removes the row of the stand-in item and drops the item: a real item takes its place. */
template <typename Row, typename TreeOfRow>
void removeStandInRow (juce::OwnedArray<Row>& rows, StandInItem& standIn, TreeOfRow treeOf)
{
    for (int i = 0; i < rows.size(); ++i)
    {
        if (standIn.isStandIn (treeOf (*rows[i])))
        {
            standIn.drop();
            rows.remove (i);
            return;
        }
    }
}

/** True when one of the rows shows the tree. */
template <typename Row, typename TreeOfRow>
bool hasRowFor (const juce::OwnedArray<Row>& rows, const juce::ValueTree& tree, TreeOfRow treeOf)
{
    for (auto* row : rows)
        if (treeOf (*row) == tree)
            return true;

    return false;
}
} // namespace ParticipantRows
