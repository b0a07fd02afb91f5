#pragma once

namespace zarn
{
/** Places a recording on an album: track and disc number as decimal text, and the album. */
class AlbumRef
{
public:
    /** A new default tree, no undo manager. */
    AlbumRef();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    AlbumRef (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Shares the other's tree and undo manager. */
    AlbumRef (const AlbumRef& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    AlbumRef (AlbumRef&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    AlbumRef& operator= (const AlbumRef& other);

    /** Takes the other's tree over. */
    AlbumRef& operator= (AlbumRef&& other);

    /** Copies the values of the other's album reference and album into this one's trees, which
        stay the trees this object and its views refer to.
    */
    void copyPropertiesFrom (const AlbumRef& source);

    ~AlbumRef();

    /** A new ALBUMREF tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> track_number;
    juce::CachedValue<juce::String> disc_number;
    Album album;

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;

private:
    void bind();
};
} // namespace zarn
