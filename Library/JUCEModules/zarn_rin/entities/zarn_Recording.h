#pragma once

namespace zarn
{
/**
    The recording of a RIN document: identifiers, technical and musical details, notes, lyrics,
    service fields, the album reference, and the list of union sessions.

    The union-session list is held beside the tree, not in it: the tree's listeners, its undo
    manager and its JSON forms do not see it, and two views of one tree may hold different
    lists. Copies copy the list; appending to it touches no tree.
*/
class Recording : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    Recording();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Recording (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** Shares the other's tree and undo manager. */
    Recording (const Recording& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    Recording (Recording&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    Recording& operator= (const Recording& other);

    /** Takes the other's tree over. */
    Recording& operator= (Recording&& other);

    /** Copies the values of the other's recording, album reference and album into this one's
        trees, which stay the trees this object and its views refer to. Union sessions are not copied.
    */
    void copyPropertiesFrom (const Recording& source);

    ~Recording() override;

    /** A new RECORDING tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> artist_name;
    juce::CachedValue<juce::String> title;
    juce::CachedValue<juce::String> version;
    juce::CachedValue<juce::String> isrc;
    juce::CachedValue<juce::String> iswc;
    juce::CachedValue<juce::String> source_format;
    juce::CachedValue<juce::String> source_samplerate;
    juce::CachedValue<juce::String> source_bitdepth;
    juce::CachedValue<juce::String> mix_format;
    juce::CachedValue<juce::String> mix_samplerate;
    juce::CachedValue<juce::String> mix_bitdepth;
    juce::CachedValue<juce::String> contains_samples;
    juce::CachedValue<juce::String> recording_date;
    juce::CachedValue<juce::String> release_date;
    juce::CachedValue<juce::String> genre;
    juce::CachedValue<juce::String> moods;
    juce::CachedValue<juce::String> is_explicit;
    juce::CachedValue<juce::String> record_label;
    juce::CachedValue<juce::String> time_signature;
    juce::CachedValue<juce::String> key_signature;
    juce::CachedValue<juce::String> original_artist;
    juce::CachedValue<juce::String> notes;
    juce::CachedValue<juce::String> private_notes;
    juce::CachedValue<juce::String> duration;
    juce::CachedValue<juce::String> tempo;
    juce::CachedValue<juce::String> date_mastered;
    juce::CachedValue<juce::String> emails;
    juce::CachedValue<juce::String> lyrics;
    juce::CachedValue<juce::String> notification_type;
    juce::CachedValue<juce::String> id;
    juce::CachedValue<juce::String> hashid;
    juce::CachedValue<juce::String> verification;
    juce::CachedValue<juce::String> is_searchable;
    juce::CachedValue<juce::String> is_viewable;
    juce::CachedValue<juce::String> is_public;
    juce::CachedValue<juce::String> is_locked;
    juce::CachedValue<juce::String> primary_image;
    juce::CachedValue<juce::String> created_at;
    juce::CachedValue<bool> is_indie;
    juce::CachedValue<bool> has_union_sessions;
    AlbumRef albumRef;
    juce::Array<UnionSession> unionSessions;

private:
    void bind();
};
} // namespace zarn
