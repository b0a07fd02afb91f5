/*
 * Repeats each edit of the live tree on a second tree, so a save reads that one and leaves the
 * live tree alone. An edited node is found by its place, the child indexes from the root down.
 * Where that place holds no matching node, the whole live tree is copied again, as also happens
 * when a change arrives before the first reset.
 */
#include "zarn_StateMirror.h"

#include "zarn_StateBlock.h"

void StateMirror::reset (const juce::ValueTree& tree)
{
    // The deep copy is made before the lock is taken, and the old tree, swapped into fresh, is
    // freed after its release, so a save waits only for the swap.
    auto fresh = tree.createCopy();
    const juce::ScopedLock scope (lock);
    std::swap (copy, fresh);
}

juce::ValueTree StateMirror::find (const juce::ValueTree& root, const juce::ValueTree& node) const
{
    juce::Array<int> path;

    for (auto current = node; current != root; current = current.getParent())
    {
        const auto parent = current.getParent();

        if (! parent.isValid())
            return {};

        // Inserting at the front turns the walk upwards into a path downwards: for child 1 of the
        // root's child 2, the path grows from [1] to [2, 1].
        path.insert (0, parent.indexOf (current));
    }

    auto found = copy;

    for (const auto index : path)
        found = found.getChild (index);

    return found;
}

void StateMirror::propertyChanged (const juce::ValueTree& root, const juce::ValueTree& tree, const juce::Identifier& property)
{
    const juce::ScopedLock scope (lock);
    auto node = find (root, tree);

    if (! node.isValid() || node.getType() != tree.getType())
    {
        copy = root.createCopy();
        return;
    }

    if (tree.hasProperty (property))
        node.setProperty (property, tree[property], nullptr);
    else
        node.removeProperty (property, nullptr);
}

void StateMirror::childAdded (const juce::ValueTree& root, const juce::ValueTree& parent, const juce::ValueTree& child)
{
    auto added = child.createCopy();
    const juce::ScopedLock scope (lock);
    auto node = find (root, parent);
    const auto index = parent.indexOf (child);

    if (! node.isValid() || node.getType() != parent.getType() || index > node.getNumChildren())
    {
        copy = root.createCopy();
        return;
    }

    node.addChild (added, index, nullptr);
}

void StateMirror::childRemoved (const juce::ValueTree& root, const juce::ValueTree& parent, int index)
{
    // The child has already left the live parent, so only the index still tells which node of the
    // copy must go.
    const juce::ScopedLock scope (lock);
    auto node = find (root, parent);

    if (! node.isValid() || node.getType() != parent.getType() || ! juce::isPositiveAndBelow (index, node.getNumChildren()))
    {
        copy = root.createCopy();
        return;
    }

    node.removeChild (index, nullptr);
}

void StateMirror::childMoved (const juce::ValueTree& root, const juce::ValueTree& parent, int oldIndex, int newIndex)
{
    const juce::ScopedLock scope (lock);
    auto node = find (root, parent);

    if (! node.isValid() || node.getNumChildren() != parent.getNumChildren())
    {
        copy = root.createCopy();
        return;
    }

    node.moveChild (oldIndex, newIndex, nullptr);
}

juce::MemoryBlock StateMirror::write() const
{
    const juce::ScopedLock scope (lock);
    return StateBlock::write (copy);
}
