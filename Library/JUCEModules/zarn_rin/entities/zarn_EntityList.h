#pragma once

namespace zarn
{
/**
    The list member of an entity: the child tree that holds the items (for example ROLE_LIST) and
    the undo manager the entity passes to it. It holds no copies of the items; every getter
    returns new views that share the item trees.

    ItemType is an entity with a constructor from (juce::ValueTree, juce::UndoManager*) and a
    static createDefaultTree().
*/
template <typename ItemType>
class EntityList
{
public:
    EntityList() = default;

    /** Refers to the first child of the parent with the list type, creating and appending it
        through the undo manager when the parent has none. An invalid parent gives an invalid
        list. */
    void bind (juce::ValueTree& parent, const juce::Identifier& listType, juce::UndoManager* undoManagerToUse)
    {
        undoManager = undoManagerToUse;
        tree = getOrCreateChild (parent, listType, undoManager);
    }

    /** Refers to the other's list tree and undo manager. */
    void referTo (const EntityList& other)
    {
        tree = other.tree;
        undoManager = other.undoManager;
    }

    /** One view per child of the list tree, in child order, sharing the child trees. */
    juce::Array<ItemType> getItems() const
    {
        juce::Array<ItemType> items;
        items.ensureStorageAllocated (tree.getNumChildren());

        for (auto child : tree)
            items.add (ItemType (child, undoManager));

        return items;
    }

    /** Removes all children, then appends each item's tree in array order, both through the
        list's undo manager. The list then holds exactly those trees (shared, not copied). */
    void setItems (const juce::Array<ItemType>& items)
    {
        if (! tree.isValid())
            return;

        tree.removeAllChildren (undoManager);

        for (const auto& item : items)
            add (item);
    }

    /** Appends the item's tree (shared) at the end, through the list's undo manager. A tree that
        is a child elsewhere is taken out of that parent first. */
    void add (const ItemType& item)
    {
        if (! tree.isValid() || ! item.tree.isValid())
            return;

        auto child = item.tree;

        if (child.getParent() == tree)
            return;

        if (auto oldParent = child.getParent(); oldParent.isValid())
            oldParent.removeChild (child, undoManager);

        tree.appendChild (child, undoManager);
    }

    /** Appends one default item, but only when the list has no child; returns true when it did. */
    bool addDefaultItem()
    {
        if (! tree.isValid() || tree.getNumChildren() > 0)
            return false;

        tree.appendChild (ItemType::createDefaultTree(), undoManager);
        return true;
    }

    /** The number of items. */
    int size() const { return tree.getNumChildren(); }

    /** A view of the item at the index; the view's tree is invalid when the index is out of range. */
    ItemType operator[] (int index) const { return ItemType (tree.getChild (index), undoManager); }

    /** Gets the first child of the given type or appends a new default one through the undo
        manager. Returns an invalid tree for an invalid parent. */
    static juce::ValueTree getOrCreateChild (juce::ValueTree& parent, const juce::Identifier& type, juce::UndoManager* um)
    {
        if (! parent.isValid())
            return {};

        auto child = parent.getChildWithName (type);

        if (! child.isValid())
        {
            child = juce::ValueTree (type);
            parent.appendChild (child, um);
        }

        return child;
    }

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;
};

/** The first child of the parent with the given type; when there is none, a new default tree of
    the entity (ItemType::createDefaultTree) is appended through the undo manager and returned.
    An invalid parent gives an invalid tree. */
template <typename ItemType>
juce::ValueTree getOrCreateEntityChild (juce::ValueTree& parent, const juce::Identifier& type, juce::UndoManager* undoManager)
{
    if (! parent.isValid())
        return {};

    auto child = parent.getChildWithName (type);

    if (! child.isValid())
    {
        child = ItemType::createDefaultTree();
        parent.appendChild (child, undoManager);
    }

    return child;
}
} // namespace zarn
