#pragma once

namespace zarn
{
/** Which participant a reference points at: the studio where a role was performed, or a
    publisher of a writer. */
enum class ParticipantRefKind
{
    studio,
    publisher
};

/**
    A reference from one participant's data to another participant of the same document (its
    name and order index) and the role of the one referred to.

    A studio reference (STUDIO_REF) names the studio at which a role was performed, its role
    being a display name of the category "Studio". A publisher reference (PUBLISHER_REF) also
    holds the share of the writer's rights assigned to the publisher (split, a percentage as
    text); its ref_id lives only in the tree.
*/
template <ParticipantRefKind kind>
class ParticipantRef : public ValueTreeBackedObject
{
public:
    static constexpr bool isPublisher = kind == ParticipantRefKind::publisher;

    /** A new default tree, no undo manager. */
    ParticipantRef();

    /** Views the given tree (shared) with the undo manager. */
    ParticipantRef (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new default tree with the three texts set; the last is a studio's role or a publisher's
        split (a publisher's role stays empty). id stays -1. */
    ParticipantRef (const juce::String& orderIndex, const juce::String& name, const juce::String& roleOrSplit);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    ParticipantRef (const ParticipantRef& other) : ValueTreeBackedObject (other) { bind(); }
    ParticipantRef (ParticipantRef&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    ParticipantRef& operator= (const ParticipantRef& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~ParticipantRef() override;

    /** A new STUDIO_REF (id, order_index, name, role) or PUBLISHER_REF (id, ref_id, order_index,
        name, role, split) tree, every property at its default, in this order. */
    static juce::ValueTree createDefaultTree();

    /** A studio reference has no share. */
    struct NoSplit
    {
    };

    juce::CachedValue<juce::int64> id;
    juce::CachedValue<juce::String> order_index;
    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> role;
    std::conditional_t<isPublisher, juce::CachedValue<juce::String>, NoSplit> split;

private:
    void bind();
};

extern template class ParticipantRef<ParticipantRefKind::studio>;
extern template class ParticipantRef<ParticipantRefKind::publisher>;

using StudioRef = ParticipantRef<ParticipantRefKind::studio>;
using PublisherRef = ParticipantRef<ParticipantRefKind::publisher>;
} // namespace zarn
