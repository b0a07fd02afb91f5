#pragma once

namespace zarn
{
/** One equipment item of a document: a piece of software or gear, by name. */
class Equipment : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    Equipment();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Equipment (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    Equipment (const Equipment& other) : ValueTreeBackedObject (other) { bind(); }
    Equipment (Equipment&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    Equipment& operator= (const Equipment& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~Equipment() override;

    /** A new EQUIPMENT tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    /** A new EQUIPMENT tree holding only an empty name, without parent or undo manager. */
    static juce::ValueTree createTree();

    juce::CachedValue<juce::String> name;

private:
    void bind();
};
} // namespace zarn
