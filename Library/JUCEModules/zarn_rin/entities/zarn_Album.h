#pragma once

namespace zarn
{
/** The album's own details; every document carries its own copy below its album reference. */
class Album : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    Album();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Album (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    Album (const Album& other) : ValueTreeBackedObject (other) { bind(); }
    Album (Album&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    Album& operator= (const Album& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~Album() override;

    /** A new ALBUM tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> album_title;
    juce::CachedValue<juce::String> artist_name;
    juce::CachedValue<juce::String> catalog_id;
    juce::CachedValue<juce::String> emails;
    juce::CachedValue<juce::String> genre;
    juce::CachedValue<juce::String> grid;
    juce::CachedValue<juce::String> notes;
    juce::CachedValue<juce::String> release_date;
    juce::CachedValue<juce::String> upc_ean;
    juce::CachedValue<juce::String> version;
    juce::CachedValue<juce::String> project_id;
    juce::CachedValue<juce::String> id;
    juce::CachedValue<juce::String> hashid;
    juce::CachedValue<juce::String> user_id;
    juce::CachedValue<juce::String> is_searchable;
    juce::CachedValue<juce::String> is_viewable;
    juce::CachedValue<juce::String> is_public;
    juce::CachedValue<juce::String> is_locked;
    juce::CachedValue<juce::String> primary_image;

private:
    void bind();
};
} // namespace zarn
