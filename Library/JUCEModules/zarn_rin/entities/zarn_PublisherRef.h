#pragma once

namespace zarn
{
/** A publisher participant of the same document (name, order index) and the share of the
    writer's rights assigned to it (split, a percentage as text). ref_id lives only in the tree. */
class PublisherRef
{
public:
    /** A new default tree, no undo manager. */
    PublisherRef();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    PublisherRef (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new default tree with the three texts set; role stays empty and id -1. */
    PublisherRef (const juce::String& orderIndex, const juce::String& name, const juce::String& split);

    /** Shares the other's tree and undo manager. */
    PublisherRef (const PublisherRef& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    PublisherRef (PublisherRef&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    PublisherRef& operator= (const PublisherRef& other);

    /** Takes the other's tree over. */
    PublisherRef& operator= (PublisherRef&& other);

    ~PublisherRef();

    /** A new PUBLISHER_REF tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;

    juce::CachedValue<juce::int64> id;
    juce::CachedValue<juce::String> order_index;
    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> role;
    juce::CachedValue<juce::String> split;

private:
    void bind();
};
} // namespace zarn
