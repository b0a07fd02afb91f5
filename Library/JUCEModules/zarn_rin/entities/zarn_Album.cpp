/*
 * Builds ALBUM trees and ties the Album members to their properties. Both constructors hand a tree
 * and an undo manager to the base before they call bind, which needs the two. From then on the
 * values live in the tree, so views of the same tree show the same data. A new property needs the
 * same identifier in createDefaultTree and in bind.
 */
namespace zarn
{
Album::Album()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

Album::Album (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

Album::~Album() = default;

juce::ValueTree Album::createDefaultTree()
{
    // No undo manager is used because the tree has no parent yet; whoever appends it decides
    // whether that step can be undone.
    juce::ValueTree newTree (IDs::ALBUM);
    newTree.setProperty (IDs::album_title, juce::String(), nullptr);
    newTree.setProperty (IDs::artist_name, juce::String(), nullptr);
    newTree.setProperty (IDs::catalog_id, juce::String(), nullptr);
    newTree.setProperty (IDs::emails, juce::String(), nullptr);
    newTree.setProperty (IDs::genre, juce::String(), nullptr);
    newTree.setProperty (IDs::grid, juce::String(), nullptr);
    newTree.setProperty (IDs::notes, juce::String(), nullptr);
    newTree.setProperty (IDs::release_date, juce::String(), nullptr);
    newTree.setProperty (IDs::upc_ean, juce::String(), nullptr);
    newTree.setProperty (IDs::version, juce::String(), nullptr);
    newTree.setProperty (IDs::project_id, juce::String(), nullptr);
    newTree.setProperty (IDs::id, juce::String(), nullptr);
    newTree.setProperty (IDs::hashid, juce::String(), nullptr);
    newTree.setProperty (IDs::user_id, juce::String(), nullptr);
    // These four are held as text too, so their default is an empty string rather than false.
    newTree.setProperty (IDs::is_searchable, juce::String(), nullptr);
    newTree.setProperty (IDs::is_viewable, juce::String(), nullptr);
    newTree.setProperty (IDs::is_public, juce::String(), nullptr);
    newTree.setProperty (IDs::is_locked, juce::String(), nullptr);
    newTree.setProperty (IDs::primary_image, juce::String(), nullptr);
    return newTree;
}

// The copy constructor and assignment run this as well, because a CachedValue stays tied to its
// former tree until referTo is called again. A property missing from the given tree is not added
// here; it reads as an empty string until it is set.
void Album::bind()
{
    album_title.referTo (tree, IDs::album_title, undoManager);
    artist_name.referTo (tree, IDs::artist_name, undoManager);
    catalog_id.referTo (tree, IDs::catalog_id, undoManager);
    emails.referTo (tree, IDs::emails, undoManager);
    genre.referTo (tree, IDs::genre, undoManager);
    grid.referTo (tree, IDs::grid, undoManager);
    notes.referTo (tree, IDs::notes, undoManager);
    release_date.referTo (tree, IDs::release_date, undoManager);
    upc_ean.referTo (tree, IDs::upc_ean, undoManager);
    version.referTo (tree, IDs::version, undoManager);
    project_id.referTo (tree, IDs::project_id, undoManager);
    id.referTo (tree, IDs::id, undoManager);
    hashid.referTo (tree, IDs::hashid, undoManager);
    user_id.referTo (tree, IDs::user_id, undoManager);
    is_searchable.referTo (tree, IDs::is_searchable, undoManager);
    is_viewable.referTo (tree, IDs::is_viewable, undoManager);
    is_public.referTo (tree, IDs::is_public, undoManager);
    is_locked.referTo (tree, IDs::is_locked, undoManager);
    primary_image.referTo (tree, IDs::primary_image, undoManager);
}

} // namespace zarn
