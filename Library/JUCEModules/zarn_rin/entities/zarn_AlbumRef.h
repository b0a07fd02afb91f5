#pragma once

namespace zarn
{
/** Places a recording on an album: track and disc number as decimal text, and the album. */
class AlbumRef : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    AlbumRef();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    AlbumRef (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    AlbumRef (const AlbumRef& other) : ValueTreeBackedObject (other) { bind(); }
    AlbumRef (AlbumRef&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    AlbumRef& operator= (const AlbumRef& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    /** Copies the values of the other's album reference and album into this one's trees, which
        stay the trees this object and its views refer to.
    */
    void copyPropertiesFrom (const AlbumRef& source);

    ~AlbumRef() override;

    /** A new ALBUMREF tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> track_number;
    juce::CachedValue<juce::String> disc_number;
    Album album;

private:
    void bind();
};
} // namespace zarn
