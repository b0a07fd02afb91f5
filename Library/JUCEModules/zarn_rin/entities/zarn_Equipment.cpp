/*
 * Holds one name in an EQUIPMENT tree. createDefaultTree only forwards to createTree, so both give
 * the same tree, and the constructors call bind to tie the name member to the tree they hold.
 */
namespace zarn
{
Equipment::Equipment()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

Equipment::Equipment (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

Equipment::~Equipment() = default;

juce::ValueTree Equipment::createDefaultTree()
{
    return createTree();
}

juce::ValueTree Equipment::createTree()
{
    juce::ValueTree newTree (IDs::EQUIPMENT);
    newTree.setProperty (IDs::name, juce::String(), nullptr);
    return newTree;
}

void Equipment::bind()
{
    name.referTo (tree, IDs::name, undoManager);
}

} // namespace zarn
