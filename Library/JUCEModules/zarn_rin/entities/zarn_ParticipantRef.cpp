/*
 * Builds and binds the tree behind a reference to a studio or a publisher, one template serving
 * both kinds. Each constructor first obtains a tree, new or given, and then calls bind(), which
 * ties the fields to that tree's properties. From then on a write to a field is a write to the
 * tree.
 */
namespace zarn
{
template <ParticipantRefKind kind>
ParticipantRef<kind>::ParticipantRef()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

template <ParticipantRefKind kind>
ParticipantRef<kind>::ParticipantRef (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// Delegating to the default constructor leaves the fields bound before the body runs, so these
// assignments reach the new tree. They go through a null undo manager and cannot be undone.
template <ParticipantRefKind kind>
ParticipantRef<kind>::ParticipantRef (const juce::String& orderIndex, const juce::String& nameToUse, const juce::String& roleOrSplit)
    : ParticipantRef()
{
    order_index = orderIndex;
    name = nameToUse;

    // The test must be if constexpr: for a studio, split is an empty NoSplit that takes no string,
    // so a plain if would not compile.
    if constexpr (isPublisher)
        split = roleOrSplit;
    else
        role = roleOrSplit;
}

template <ParticipantRefKind kind>
ParticipantRef<kind>::~ParticipantRef() = default;

template <ParticipantRefKind kind>
juce::ValueTree ParticipantRef<kind>::createDefaultTree()
{
    juce::ValueTree newTree (isPublisher ? IDs::PUBLISHER_REF : IDs::STUDIO_REF);
    newTree.setProperty (IDs::id, -1, nullptr);

    if constexpr (isPublisher)
        newTree.setProperty (IDs::ref_id, juce::String(), nullptr);

    newTree.setProperty (IDs::order_index, juce::String(), nullptr);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    newTree.setProperty (IDs::role, juce::String(), nullptr);

    if constexpr (isPublisher)
        newTree.setProperty (IDs::split, juce::String(), nullptr);

    return newTree;
}

template <ParticipantRefKind kind>
void ParticipantRef<kind>::bind()
{
    id.referTo (tree, IDs::id, undoManager);
    order_index.referTo (tree, IDs::order_index, undoManager);
    name.referTo (tree, IDs::name, undoManager);
    role.referTo (tree, IDs::role, undoManager);

    if constexpr (isPublisher)
        split.referTo (tree, IDs::split, undoManager);
}

// The header declares both instantiations extern, so they have to be generated here, where the
// member bodies are visible.
template class ParticipantRef<ParticipantRefKind::studio>;
template class ParticipantRef<ParticipantRefKind::publisher>;
} // namespace zarn
