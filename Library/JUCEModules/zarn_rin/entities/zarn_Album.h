#pragma once

namespace zarn
{
/** The album's own details; every document carries its own copy below its album reference. */
class Album
{
public:
    /** A new default tree, no undo manager. */
    Album();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Album (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Shares the other's tree and undo manager. */
    Album (const Album& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    Album (Album&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    Album& operator= (const Album& other);

    /** Takes the other's tree over. */
    Album& operator= (Album&& other);

    ~Album();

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

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;

private:
    void bind();
};
} // namespace zarn
