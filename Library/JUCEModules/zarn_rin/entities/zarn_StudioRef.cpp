/*
 * Ties a studio reference to a ValueTree: a constructor picks the tree, then bind() points the
 * typed members at its properties, so reading or setting a member reads or writes the tree.
 */
namespace zarn
{
StudioRef::StudioRef()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

StudioRef::StudioRef (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

StudioRef::StudioRef (const juce::String& orderIndex, const juce::String& nameToUse, const juce::String& roleToUse)
    : StudioRef()
{
    // The delegated constructor has already bound the members, so these assignments land in the
    // new tree.
    order_index = orderIndex;
    name = nameToUse;
    role = roleToUse;
}

StudioRef::~StudioRef() = default;

juce::ValueTree StudioRef::createDefaultTree()
{
    juce::ValueTree newTree (IDs::STUDIO_REF);
    newTree.setProperty (IDs::id, -1, nullptr);
    newTree.setProperty (IDs::order_index, juce::String(), nullptr);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    newTree.setProperty (IDs::role, juce::String(), nullptr);
    return newTree;
}

// Must run again whenever the object takes another tree, or the members would stay on the old one.
void StudioRef::bind()
{
    id.referTo (tree, IDs::id, undoManager);
    order_index.referTo (tree, IDs::order_index, undoManager);
    name.referTo (tree, IDs::name, undoManager);
    role.referTo (tree, IDs::role, undoManager);
}

} // namespace zarn
