/*
 * Builds the default tree and uses it both as a new project's content and as the template that
 * fills gaps in a restored one. Restored content moves into the existing root, which keeps its
 * identity and its listeners. No change here goes through an undo manager, so none of them can be
 * undone.
 */
#include "zarn_StateTree.h"

namespace
{
juce::ValueTree makeNode (const char* type, std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    juce::ValueTree node { juce::Identifier (type) };

    for (const auto& [key, value] : properties)
        node.setProperty (juce::Identifier (key), value, nullptr);

    return node;
}

juce::ValueTree makeSongInfoGroup()
{
    auto group = makeNode ("EditSongInfoGroup", {});

    for (const auto* key : { "isLabel", "recordLabelName", "hasUnregisteredRecordLabel", "isUsingSamples",
                             "recordingGenre", "dateOfRecording", "recordingVersion", "keySignature",
                             "timeSignature", "tempo", "duration", "isrc", "iswc", "source_format",
                             "source_samplerate", "source_bitdepth", "mix_format", "mix_samplerate",
                             "mix_bitdepth", "moods", "date_mastered", "release_date", "original_artist",
                             "emails", "notes", "private_notes", "notification_type", "id", "hash_id",
                             "verification", "is_searchable", "is_public", "is_locked", "is_viewable",
                             "primary_image" })
    {
        // The flag starts as a real false and every other key as empty text; after a save and
        // restore the flag is text too, "0" for false.
        const juce::Identifier id (key);
        group.setProperty (id, id == StateIds::hasUnregisteredRecordLabel ? juce::var (false) : juce::var (juce::String()), nullptr);
    }

    auto album = makeNode ("ALBUM", {});

    for (const auto* key : { "album_title", "artist_name", "catalog_id", "emails", "genre", "grid", "notes",
                             "release_date", "upc_ean", "version", "project_id", "id", "hash_id",
                             "is_searchable", "is_viewable", "is_public", "is_locked", "primary_image" })
        album.setProperty (juce::Identifier (key), juce::String(), nullptr);

    auto albumRef = makeNode ("ALBUMREF", { { "track_number", juce::String() }, { "disk_number", juce::String() } });
    // The album is a node of its own, so keys that the group also uses, such as "notes" and "id",
    // don't collide.
    albumRef.appendChild (album, nullptr);

    group.appendChild (makeNode ("SessionComponent", {}), nullptr);
    group.appendChild (albumRef, nullptr);
    return group;
}

// Adds to the target what the template has and it lacks, for the nodes of the fixed layout:
// the template's children are matched by type, the restored tree's own children stay. The
// children come first: a page told of a root property (the refresh toggle) reads its group.
bool addMissing (juce::ValueTree& target, const juce::ValueTree& layout)
{
    bool added = false;

    for (const auto& layoutChild : layout)
    {
        // This finds the first child of the type, so of two children with the same type only the
        // first is filled up.
        auto child = target.getChildWithName (layoutChild.getType());

        if (! child.isValid())
        {
            // A node can have only one parent, so the target gets a copy and the layout stays
            // whole while the loop runs over it.
            target.appendChild (layoutChild.createCopy(), nullptr);
            added = true;
        }
        else
        {
            // The call stands before the "||" on purpose: with added already true from an earlier
            // child, the other order would skip this child and leave its gaps.
            added = addMissing (child, layoutChild) || added;
        }
    }

    for (int i = 0; i < layout.getNumProperties(); ++i)
    {
        const auto key = layout.getPropertyName (i);

        // Presence decides, not content: a property restored as empty text stays empty.
        if (! target.hasProperty (key))
        {
            target.setProperty (key, layout[key], nullptr);
            added = true;
        }
    }

    return added;
}
} // namespace

juce::ValueTree StateTree::createDefault()
{
    auto root = makeNode ("root", { { "currentComponent", StateIds::defaultScreen }, { "isLoggedIn", false }, { "hasBeenSent", false }, { "updatedSinceLastSend", false }, { "loadFromRINRefreshToggle", 0 } });

    root.appendChild (makeNode ("CreditGroup", { { "currentCreditUUID", juce::String() }, { "song", juce::String() }, { "artist", juce::String() } }), nullptr);
    root.appendChild (makeSongInfoGroup(), nullptr);
    root.appendChild (makeNode ("LyricsGroup", { { "lyrics", juce::String() }, { "isExplicit", false } }), nullptr);
    root.appendChild (makeNode ("StudioGroup", {}), nullptr);
    root.appendChild (makeNode ("PublisherGroup", {}), nullptr);
    return root;
}

void StateTree::moveContent (juce::ValueTree& root, juce::ValueTree from)
{
    // This also removes root properties that the other tree lacks. The two must be different
    // trees, since the next line would otherwise drop the groups before they could move.
    root.copyPropertiesFrom (from, nullptr);
    root.removeAllChildren (nullptr);

    while (from.getNumChildren() > 0)
    {
        // Each removal shifts the rest down, so taking index 0 until none is left keeps the order:
        // A, B, C arrive as A, B, C. The child leaves its old parent before it gets the new one.
        auto child = from.getChild (0);
        from.removeChild (0, nullptr);
        root.appendChild (child, nullptr);
    }
}

bool StateTree::addMissingDefaults (juce::ValueTree& root)
{
    return addMissing (root, createDefault());
}

void StateTree::announceReplacedContent (juce::ValueTree& root)
{
    // Setting the property to the value it already has would notify nobody, so the message is sent
    // directly.
    root.sendPropertyChangeMessage (StateIds::loadFromRINRefreshToggle);
}
