/*
 * Represents an entry in a list of RIN files as a small tree with three text properties. Every
 * constructor and the assignment end up calling bind(), so copies of an entry edit the same tree.
 */
namespace zarn
{
RinFile::RinFile()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

RinFile::RinFile (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

RinFile::RinFile (const juce::String& pathToUse, const juce::String& trackNumber, const juce::String& albumTitle)
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    // Binding comes first, because values assigned to unbound fields would not reach the tree.
    bind();
    path = pathToUse;
    track_number = trackNumber;
    album_title = albumTitle;
}

RinFile::RinFile (const RinFile& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

RinFile& RinFile::operator= (const RinFile& other)
{
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        // Moves the fields' listeners from the old entry's tree to the new one.
        bind();
    }

    return *this;
}

RinFile::~RinFile() = default;

juce::ValueTree RinFile::createDefaultTree()
{
    juce::ValueTree newTree (IDs::RIN_FILE);
    newTree.setProperty (IDs::path, juce::String(), nullptr);
    newTree.setProperty (IDs::track_number, juce::String(), nullptr);
    newTree.setProperty (IDs::album_title, juce::String(), nullptr);
    return newTree;
}

// Child types are not checked, so each child yields an entry; a missing property simply reads as
// empty. A list without children gives an empty array.
juce::Array<RinFile> RinFile::createListFromTree (const juce::ValueTree& listTree, juce::UndoManager* undoManagerToUse)
{
    juce::Array<RinFile> files;

    for (auto child : listTree)
        files.add (RinFile (child, undoManagerToUse));

    return files;
}

void RinFile::bind()
{
    path.referTo (tree, IDs::path, undoManager);
    track_number.referTo (tree, IDs::track_number, undoManager);
    album_title.referTo (tree, IDs::album_title, undoManager);
}
} // namespace zarn
