/*
 * Gives a publisher reference its tree and keeps its cached fields attached to it. Construction
 * always ends in bind(), so that reads and writes of the fields go to the tree's properties, using
 * the undo manager the object was given.
 */
namespace zarn
{
PublisherRef::PublisherRef()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

PublisherRef::PublisherRef (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// The delegated constructor has already bound the fields, so the three values land in the new
// tree's properties.
PublisherRef::PublisherRef (const juce::String& orderIndex, const juce::String& nameToUse, const juce::String& splitToUse)
    : PublisherRef()
{
    order_index = orderIndex;
    name = nameToUse;
    split = splitToUse;
}

PublisherRef::~PublisherRef() = default;

juce::ValueTree PublisherRef::createDefaultTree()
{
    juce::ValueTree newTree (IDs::PUBLISHER_REF);
    newTree.setProperty (IDs::id, -1, nullptr);
    newTree.setProperty (IDs::ref_id, juce::String(), nullptr);
    newTree.setProperty (IDs::order_index, juce::String(), nullptr);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    newTree.setProperty (IDs::role, juce::String(), nullptr);
    newTree.setProperty (IDs::split, juce::String(), nullptr);
    return newTree;
}

// ref_id is left out because the class has no field for it. A property absent from a given tree
// reads as its type's default and is not added by binding.
void PublisherRef::bind()
{
    id.referTo (tree, IDs::id, undoManager);
    order_index.referTo (tree, IDs::order_index, undoManager);
    name.referTo (tree, IDs::name, undoManager);
    role.referTo (tree, IDs::role, undoManager);
    split.referTo (tree, IDs::split, undoManager);
}

} // namespace zarn
