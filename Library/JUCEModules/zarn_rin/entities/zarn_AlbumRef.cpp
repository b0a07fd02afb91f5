/*
 * Keeps the track and disc number in an ALBUMREF tree and the album's details in its ALBUM child.
 */
namespace zarn
{
AlbumRef::AlbumRef()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

AlbumRef::AlbumRef (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

void AlbumRef::copyPropertiesFrom (const AlbumRef& source)
{
    // This replaces the reference's own properties but not its children, so the album needs a call
    // of its own. Both calls also remove properties the source lacks.
    tree.copyPropertiesFrom (source.tree, undoManager);
    album.tree.copyPropertiesFrom (source.album.tree, undoManager);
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
    // A given tree without an ALBUM child gets a default one here, so merely viewing a tree can
    // change it.
    album = Album (getOrCreateEntityChild<Album> (tree, IDs::ALBUM, undoManager), undoManager);
}

} // namespace zarn
