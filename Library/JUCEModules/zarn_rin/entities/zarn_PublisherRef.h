#pragma once

namespace zarn
{
/** A publisher participant of the same document (name, order index) and the share of the
    writer's rights assigned to it (split, a percentage as text). ref_id lives only in the tree. */
class PublisherRef : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    PublisherRef();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    PublisherRef (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new default tree with the three texts set; role stays empty and id -1. */
    PublisherRef (const juce::String& orderIndex, const juce::String& name, const juce::String& split);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    PublisherRef (const PublisherRef& other) : ValueTreeBackedObject (other) { bind(); }
    PublisherRef (PublisherRef&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    PublisherRef& operator= (const PublisherRef& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~PublisherRef() override;

    /** A new PUBLISHER_REF tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::int64> id;
    juce::CachedValue<juce::String> order_index;
    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> role;
    juce::CachedValue<juce::String> split;

private:
    void bind();
};
} // namespace zarn
