#pragma once

namespace zarn
{
/** One equipment item of a document: a piece of software or gear, by name. */
class Equipment
{
public:
    /** A new default tree, no undo manager. */
    Equipment();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Equipment (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Shares the other's tree and undo manager. */
    Equipment (const Equipment& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    Equipment (Equipment&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    Equipment& operator= (const Equipment& other);

    /** Takes the other's tree over. */
    Equipment& operator= (Equipment&& other);

    ~Equipment();

    /** A new EQUIPMENT tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    /** A new EQUIPMENT tree holding only an empty name, without parent or undo manager. */
    static juce::ValueTree createTree();

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;

    juce::CachedValue<juce::String> name;

private:
    void bind();
};
} // namespace zarn
