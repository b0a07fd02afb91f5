#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/**
    A typed view of a list tree of the union forms: one T per child, each sharing the child's
    tree. Holds no copies; what is read or written goes straight to the list tree.

    T is a data object with a public `tree`, a constructor from (juce::ValueTree,
    juce::UndoManager*) and a static createDefaultTree().
*/
template <typename T>
class ValueTreeObjectArray
{
public:
    ValueTreeObjectArray() = default;

    /** Views the list tree (shared) with the undo manager used for every change. */
    ValueTreeObjectArray (juce::ValueTree listTree, juce::UndoManager* undoManagerToUse)
    {
        list.tree = std::move (listTree);
        list.undoManager = undoManagerToUse;
    }

    virtual ~ValueTreeObjectArray() = default;

    /** One T per child, in child order; an empty list gives an empty array. */
    juce::Array<T> getAll() const { return list.getItems(); }

    /** Removes every child, then appends the tree of each object in array order. */
    void replaceAll (const juce::Array<T>& items) { list.setItems (items); }

    /** Appends the tree of a default T when the list has no child; otherwise nothing. */
    void addDefaultIfEmpty() { list.addDefaultItem(); }

    /** Appends the object's tree (shared) as the last child. */
    void add (const T& item) { list.add (item); }

    /** Removes the child that is the object's tree; nothing when it is not a child. */
    void remove (const T& item) { list.tree.removeChild (item.tree, list.undoManager); }

    /** The number of children. */
    int size() const { return list.size(); }

    /** The list tree, shared. */
    juce::ValueTree getTree() const { return list.tree; }

    juce::UndoManager* getUndoManager() const noexcept { return list.undoManager; }

private:
    EntityList<T> list;
};
} // namespace zarn
