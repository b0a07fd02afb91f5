namespace zarn
{
Equipment::Equipment()
    : tree (createDefaultTree())
{
    bind();
}

Equipment::Equipment (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : tree (std::move (treeToUse)), undoManager (undoManagerToUse)
{
    bind();
}

Equipment::Equipment (const Equipment& other)
    : tree (other.tree), undoManager (other.undoManager)
{
    bind();
}

Equipment::Equipment (Equipment&& other)
    : tree (std::move (other.tree)), undoManager (other.undoManager)
{
    bind();
}

Equipment& Equipment::operator= (const Equipment& other)
{
    if (this != &other)
    {
        tree = other.tree;
        undoManager = other.undoManager;
        bind();
    }

    return *this;
}

Equipment& Equipment::operator= (Equipment&& other)
{
    if (this != &other)
    {
        tree = std::move (other.tree);
        undoManager = other.undoManager;
        bind();
    }

    return *this;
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
