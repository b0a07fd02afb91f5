namespace zarn
{
StudioRef::StudioRef()
    : tree (createDefaultTree())
{
    bind();
}

StudioRef::StudioRef (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : tree (std::move (treeToUse)), undoManager (undoManagerToUse)
{
    bind();
}

StudioRef::StudioRef (const juce::String& orderIndex, const juce::String& nameToUse, const juce::String& roleToUse)
    : StudioRef()
{
    order_index = orderIndex;
    name = nameToUse;
    role = roleToUse;
}

StudioRef::StudioRef (const StudioRef& other)
    : tree (other.tree), undoManager (other.undoManager)
{
    bind();
}

StudioRef::StudioRef (StudioRef&& other)
    : tree (std::move (other.tree)), undoManager (other.undoManager)
{
    bind();
}

StudioRef& StudioRef::operator= (const StudioRef& other)
{
    if (this != &other)
    {
        tree = other.tree;
        undoManager = other.undoManager;
        bind();
    }

    return *this;
}

StudioRef& StudioRef::operator= (StudioRef&& other)
{
    if (this != &other)
    {
        tree = std::move (other.tree);
        undoManager = other.undoManager;
        bind();
    }

    return *this;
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

void StudioRef::bind()
{
    id.referTo (tree, IDs::id, undoManager);
    order_index.referTo (tree, IDs::order_index, undoManager);
    name.referTo (tree, IDs::name, undoManager);
    role.referTo (tree, IDs::role, undoManager);
}

} // namespace zarn
