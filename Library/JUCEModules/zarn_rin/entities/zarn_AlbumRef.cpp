namespace zarn
{
AlbumRef::AlbumRef()
    : tree (createDefaultTree())
{
    bind();
}

AlbumRef::AlbumRef (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : tree (std::move (treeToUse)), undoManager (undoManagerToUse)
{
    bind();
}

AlbumRef::AlbumRef (const AlbumRef& other)
    : tree (other.tree), undoManager (other.undoManager)
{
    bind();
}

AlbumRef::AlbumRef (AlbumRef&& other)
    : tree (std::move (other.tree)), undoManager (other.undoManager)
{
    bind();
}

AlbumRef& AlbumRef::operator= (const AlbumRef& other)
{
    if (this != &other)
    {
        tree = other.tree;
        undoManager = other.undoManager;
        bind();
    }

    return *this;
}

void AlbumRef::copyPropertiesFrom (const AlbumRef& source)
{
    tree.copyPropertiesFrom (source.tree, undoManager);
    album.tree.copyPropertiesFrom (source.album.tree, undoManager);
}

AlbumRef& AlbumRef::operator= (AlbumRef&& other)
{
    if (this != &other)
    {
        tree = std::move (other.tree);
        undoManager = other.undoManager;
        bind();
    }

    return *this;
}

AlbumRef::~AlbumRef() = default;

juce::ValueTree AlbumRef::createDefaultTree()
{
    juce::ValueTree newTree (IDs::ALBUMREF);
    newTree.setProperty (IDs::track_number, juce::String(), nullptr);
    newTree.setProperty (IDs::disc_number, juce::String(), nullptr);
    newTree.appendChild (Album::createDefaultTree(), nullptr);
    return newTree;
}

void AlbumRef::bind()
{
    track_number.referTo (tree, IDs::track_number, undoManager);
    disc_number.referTo (tree, IDs::disc_number, undoManager);
    album = Album (getOrCreateEntityChild<Album> (tree, IDs::ALBUM, undoManager), undoManager);
}

} // namespace zarn
