namespace zarn
{
Role::Role()
    : tree (createDefaultTree())
{
    bind();
}

Role::Role (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : tree (std::move (treeToUse)), undoManager (undoManagerToUse)
{
    bind();
}

Role::Role (const juce::String& categoryToUse, const juce::String& detailToUse)
    : Role()
{
    category = categoryToUse;
    detail = detailToUse;
}

Role::Role (const Role& other)
    : tree (other.tree), undoManager (other.undoManager)
{
    bind();
}

Role::Role (Role&& other)
    : tree (std::move (other.tree)), undoManager (other.undoManager)
{
    bind();
}

Role& Role::operator= (const Role& other)
{
    if (this != &other)
    {
        tree = other.tree;
        undoManager = other.undoManager;
        bind();
    }

    return *this;
}

Role& Role::operator= (Role&& other)
{
    if (this != &other)
    {
        tree = std::move (other.tree);
        undoManager = other.undoManager;
        bind();
    }

    return *this;
}

Role::~Role() = default;

juce::ValueTree Role::createDefaultTree()
{
    juce::ValueTree newTree (IDs::ROLE);
    newTree.setProperty (IDs::category, juce::String(), nullptr);
    newTree.setProperty (IDs::detail, juce::String(), nullptr);
    newTree.appendChild (StudioRef::createDefaultTree(), nullptr);
    return newTree;
}

void Role::bind()
{
    category.referTo (tree, IDs::category, undoManager);
    detail.referTo (tree, IDs::detail, undoManager);
    studioRef = StudioRef (getOrCreateEntityChild<StudioRef> (tree, IDs::STUDIO_REF, undoManager), undoManager);
}

} // namespace zarn
