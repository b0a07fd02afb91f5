#pragma once

namespace zarn
{
/**
    Base of the data objects that view one ValueTree and need a virtual interface.

    Copies share the tree (nothing is copied deeply) and the undo manager; every object has a
    lock of its own, which none of the base's operations takes. A class with members bound to
    the tree binds them again after each copy, move and assignment.
*/
class ValueTreeBackedObject
{
public:
    /** Refers to the given tree; no property is read or written. */
    ValueTreeBackedObject (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Refers to the same tree and undo manager as the other object; the lock is a new one. */
    ValueTreeBackedObject (const ValueTreeBackedObject& other);

    /** Refers to the other's tree and undo manager; the lock stays this object's own. */
    ValueTreeBackedObject& operator= (const ValueTreeBackedObject& other);

    /** Takes the other's tree over, leaving it with an invalid tree; the lock is a new one.
        (Assigning from a temporary copies: juce::ValueTree has no move assignment.) */
    ValueTreeBackedObject (ValueTreeBackedObject&& other) noexcept;

    virtual ~ValueTreeBackedObject();

    /** A new JSON object with one member per property of the tree, in property order. */
    virtual juce::var toJson() const;

    /** The tree to bind values to: the object's tree, or, where that is invalid, a new
        detached tree of the given type, so that a value set on an object viewing no tree stays
        with the object instead of being written into no tree. */
    juce::ValueTree treeForValues (const juce::Identifier& type) const;

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;
    juce::CriticalSection lock;
};
} // namespace zarn
