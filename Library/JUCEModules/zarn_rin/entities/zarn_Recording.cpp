/*
 * Keeps a recording's details in a value tree and exposes them as cached fields, with the album
 * reference as a child tree and the union sessions as a plain array beside it. Constructors and
 * assignments settle which tree is used and then call bind(), which attaches the fields to it and
 * rebuilds albumRef. Because the session array is outside the tree, binding cannot restore it, so
 * the copy and move operations carry it over themselves.
 */
namespace zarn
{
Recording::Recording()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

Recording::Recording (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// The cached fields are not in the initializer list because a CachedValue cannot be copied: it
// registers itself as a listener on its tree. bind() attaches this object's own fields to the
// shared tree instead.
Recording::Recording (const Recording& other)
    : ValueTreeBackedObject (other), unionSessions (other.unionSessions)
{
    bind();
}

Recording::Recording (Recording&& other)
    : ValueTreeBackedObject (std::move (other)), unionSessions (std::move (other.unionSessions))
{
    bind();
}

// Unlike assignment, this keeps the present tree and changes its contents, so no rebinding is
// needed and other views of the tree see the new values.
void Recording::copyPropertiesFrom (const Recording& source)
{
    // ValueTree::copyPropertiesFrom makes the property set match the source: existing values are
    // overwritten, new ones added, and those the source lacks removed. The change goes through
    // this object's undo manager, not the source's.
    tree.copyPropertiesFrom (source.tree, undoManager);
    // Copying a tree's properties does not reach its children, so the album reference needs a call
    // of its own.
    albumRef.copyPropertiesFrom (source.albumRef);
}

// After the base takes the other tree, the cached fields still listen to the old one until bind()
// runs. Without that call, reads and writes would keep going to the previous recording.
Recording& Recording::operator= (const Recording& other)
{
    if (this != &other)
    {
        unionSessions = other.unionSessions;
        ValueTreeBackedObject::operator= (other);
        bind();
    }

    return *this;
}

Recording& Recording::operator= (Recording&& other)
{
    if (this != &other)
    {
        // The list is taken from the other object rather than copied, and it replaces whatever
        // sessions this object held.
        unionSessions = std::move (other.unionSessions);
        ValueTreeBackedObject::operator= (other);
        bind();
    }

    return *this;
}

Recording::~Recording() = default;

// Properties keep the order in which they are first set, and later writes update them in place, so
// moving a line here changes the order in every new tree. No undo manager is passed, so building
// the defaults is never an undoable step.
juce::ValueTree Recording::createDefaultTree()
{
    juce::ValueTree newTree (IDs::RECORDING);
    newTree.setProperty (IDs::artist_name, juce::String(), nullptr);
    newTree.setProperty (IDs::title, juce::String(), nullptr);
    newTree.setProperty (IDs::version, juce::String(), nullptr);
    newTree.setProperty (IDs::isrc, juce::String(), nullptr);
    newTree.setProperty (IDs::iswc, juce::String(), nullptr);
    newTree.setProperty (IDs::source_format, juce::String(), nullptr);
    newTree.setProperty (IDs::source_samplerate, juce::String(), nullptr);
    newTree.setProperty (IDs::source_bitdepth, juce::String(), nullptr);
    newTree.setProperty (IDs::mix_format, juce::String(), nullptr);
    newTree.setProperty (IDs::mix_samplerate, juce::String(), nullptr);
    newTree.setProperty (IDs::mix_bitdepth, juce::String(), nullptr);
    newTree.setProperty (IDs::contains_samples, juce::String(), nullptr);
    newTree.setProperty (IDs::genre, juce::String(), nullptr);
    newTree.setProperty (IDs::moods, juce::String(), nullptr);
    newTree.setProperty (IDs::record_label, juce::String(), nullptr);
    newTree.setProperty (IDs::is_explicit, juce::String(), nullptr);
    newTree.setProperty (IDs::key_signature, juce::String(), nullptr);
    newTree.setProperty (IDs::time_signature, juce::String(), nullptr);
    newTree.setProperty (IDs::tempo, juce::String(), nullptr);
    newTree.setProperty (IDs::date_mastered, juce::String(), nullptr);
    newTree.setProperty (IDs::recording_date, juce::String(), nullptr);
    newTree.setProperty (IDs::release_date, juce::String(), nullptr);
    newTree.setProperty (IDs::original_artist, juce::String(), nullptr);
    newTree.setProperty (IDs::emails, juce::String(), nullptr);
    newTree.setProperty (IDs::notes, juce::String(), nullptr);
    newTree.setProperty (IDs::private_notes, juce::String(), nullptr);
    newTree.setProperty (IDs::duration, juce::String(), nullptr);
    newTree.setProperty (IDs::lyrics, juce::String(), nullptr);
    newTree.setProperty (IDs::notification_type, juce::String(), nullptr);
    // These two flags are real booleans and match the CachedValue<bool> fields. The other
    // yes-or-no style properties, such as is_explicit and is_locked, are held as text and start
    // empty rather than false.
    newTree.setProperty (IDs::is_indie, false, nullptr);
    // This flag is stored separately from unionSessions. Nothing in this class updates it when the
    // array changes, so code that edits the list has to set the flag itself.
    newTree.setProperty (IDs::has_union_sessions, false, nullptr);
    newTree.setProperty (IDs::id, juce::String(), nullptr);
    newTree.setProperty (IDs::hashid, juce::String(), nullptr);
    // user_id is the one default property without a field in this class. It can be reached only
    // through the tree, though copyPropertiesFrom still copies it.
    newTree.setProperty (IDs::user_id, juce::String(), nullptr);
    newTree.setProperty (IDs::verification, juce::String(), nullptr);
    newTree.setProperty (IDs::created_at, juce::String(), nullptr);
    newTree.setProperty (IDs::is_searchable, juce::String(), nullptr);
    newTree.setProperty (IDs::is_public, juce::String(), nullptr);
    newTree.setProperty (IDs::is_locked, juce::String(), nullptr);
    newTree.setProperty (IDs::is_viewable, juce::String(), nullptr);
    newTree.setProperty (IDs::primary_image, juce::String(), nullptr);
    newTree.appendChild (AlbumRef::createDefaultTree(), nullptr);
    return newTree;
}

// The order of these calls need not follow createDefaultTree(), since referTo only reads the
// property and starts listening. A new property needs a field, a default above and a line here;
// without the line, its field stays detached from the tree.
void Recording::bind()
{
    artist_name.referTo (tree, IDs::artist_name, undoManager);
    title.referTo (tree, IDs::title, undoManager);
    version.referTo (tree, IDs::version, undoManager);
    isrc.referTo (tree, IDs::isrc, undoManager);
    iswc.referTo (tree, IDs::iswc, undoManager);
    source_format.referTo (tree, IDs::source_format, undoManager);
    source_samplerate.referTo (tree, IDs::source_samplerate, undoManager);
    source_bitdepth.referTo (tree, IDs::source_bitdepth, undoManager);
    mix_format.referTo (tree, IDs::mix_format, undoManager);
    mix_samplerate.referTo (tree, IDs::mix_samplerate, undoManager);
    mix_bitdepth.referTo (tree, IDs::mix_bitdepth, undoManager);
    contains_samples.referTo (tree, IDs::contains_samples, undoManager);
    recording_date.referTo (tree, IDs::recording_date, undoManager);
    release_date.referTo (tree, IDs::release_date, undoManager);
    genre.referTo (tree, IDs::genre, undoManager);
    moods.referTo (tree, IDs::moods, undoManager);
    is_explicit.referTo (tree, IDs::is_explicit, undoManager);
    record_label.referTo (tree, IDs::record_label, undoManager);
    time_signature.referTo (tree, IDs::time_signature, undoManager);
    key_signature.referTo (tree, IDs::key_signature, undoManager);
    original_artist.referTo (tree, IDs::original_artist, undoManager);
    notes.referTo (tree, IDs::notes, undoManager);
    private_notes.referTo (tree, IDs::private_notes, undoManager);
    duration.referTo (tree, IDs::duration, undoManager);
    tempo.referTo (tree, IDs::tempo, undoManager);
    date_mastered.referTo (tree, IDs::date_mastered, undoManager);
    emails.referTo (tree, IDs::emails, undoManager);
    lyrics.referTo (tree, IDs::lyrics, undoManager);
    notification_type.referTo (tree, IDs::notification_type, undoManager);
    id.referTo (tree, IDs::id, undoManager);
    hashid.referTo (tree, IDs::hashid, undoManager);
    verification.referTo (tree, IDs::verification, undoManager);
    is_searchable.referTo (tree, IDs::is_searchable, undoManager);
    is_viewable.referTo (tree, IDs::is_viewable, undoManager);
    is_public.referTo (tree, IDs::is_public, undoManager);
    is_locked.referTo (tree, IDs::is_locked, undoManager);
    primary_image.referTo (tree, IDs::primary_image, undoManager);
    created_at.referTo (tree, IDs::created_at, undoManager);
    is_indie.referTo (tree, IDs::is_indie, undoManager);
    has_union_sessions.referTo (tree, IDs::has_union_sessions, undoManager);
    // This step can change the tree: when a given tree has no ALBUMREF child, one is created. It
    // must run on each bind, or albumRef would go on showing the album reference of the tree used
    // before.
    albumRef = AlbumRef (getOrCreateEntityChild<AlbumRef> (tree, IDs::ALBUMREF, undoManager), undoManager);
}

} // namespace zarn
