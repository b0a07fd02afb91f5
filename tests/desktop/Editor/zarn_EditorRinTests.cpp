// The document the editor shows: what marks it modified, and what loading another one does.

#include "Editor/zarn_EditorRin.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Records the property changes of the watched tree itself (not of its descendants).
struct PropertyCounter : juce::ValueTree::Listener
{
    // JUCE ties a listener to the ValueTree object it was added to, not to the data that handles
    // share, so the counter registers on its own member and removes itself from that same member.
    explicit PropertyCounter (juce::ValueTree t) : watched (t) { watched.addListener (this); }
    ~PropertyCounter() override { watched.removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override
    {
        // JUCE also reports changes in descendants to a listener. The comparison is by identity,
        // so a different tree with equal contents is not counted either.
        if (tree == watched)
            changes.add (property.toString());
    }

    juce::ValueTree watched;
    // Property names in the order they changed, repeats included, so a test can check both the
    // order and the number of writes.
    juce::StringArray changes;
};

// Both credit flags are "Yes" whatever the category, so a load that clears them for one category
// and keeps them for another can be seen.
zarn::Participant participantWithRole (const juce::String& name, const juce::String& category, const juce::String& detail)
{
    zarn::Participant participant (false);
    participant.name = name;
    participant.is_credited = "Yes";
    participant.is_featured = "Yes";
    zarn::Role role (category, detail);
    // The role goes into the list the participant's tree already has. If that child were missing,
    // getChildWithName would give an invalid tree and the role would not be stored.
    participant.tree.getChildWithName (zarn::IDs::ROLE_LIST).appendChild (role.tree, nullptr);
    return participant;
}
} // namespace

TEST (EditorRin, AnyValueBelowTheDocumentMarksItModifiedButItsOwnStateDoesNot)
{
    EditorRin editorRin;
    auto& rin = editorRin.rin;
    rin.addParticipant (participantWithRole ("Ada", "Voice", "Vocals"));
    rin.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST).appendChild (zarn::Equipment().tree, nullptr);
    EXPECT_FALSE (editorRin.hasBeenModified.get()) << "adding children is not an edit by itself";

    // Filter and search text are set through the editor's own state, beside the document, so
    // narrowing the participant list does not count as an edit.
    editorRin.participantRoleFilter = "Voice";
    editorRin.participantSearchTerm = "Ad";
    EXPECT_FALSE (editorRin.hasBeenModified.get());

    const auto participant = rin.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST).getChild (0);

    // One tree for each level of nesting, down to the album inside the album reference and the
    // studio reference, which is the first child of a role. The handles share the document's data,
    // so writing through them edits the document itself.
    const std::vector<std::pair<const char*, juce::ValueTree>> places = {
        { "recording", rin.recording.tree },
        { "album reference", rin.recording.albumRef.tree },
        { "album", rin.recording.albumRef.album.tree },
        { "participant", participant },
        { "role", participant.getChildWithName (zarn::IDs::ROLE_LIST).getChild (0) },
        { "studio reference", participant.getChildWithName (zarn::IDs::ROLE_LIST).getChild (0).getChild (0) },
        { "equipment", rin.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST).getChild (0) },
    };

    for (auto& [name, tree] : places)
    {
        SCOPED_TRACE (name);
        ASSERT_TRUE (tree.isValid());
        // Reset on each pass, or the flag set by the first place would make every later place
        // pass.
        editorRin.hasBeenModified = false;
        // The loop's handle is const, so a temporary copy does the writing; it refers to the same
        // data. The text differs from what is stored, which matters because JUCE reports no change
        // when an equal value is set.
        juce::ValueTree (tree).setProperty ("notes", "changed " + juce::String (name), nullptr);
        EXPECT_TRUE (editorRin.hasBeenModified.get());
    }

    // Once set, the flag is not written again.
    PropertyCounter counter (editorRin.tree);
    // The last pass of the loop left the flag true and the counter was attached after that, so
    // has_been_modified would be recorded here if this edit changed it again.
    rin.recording.title = "Again";
    EXPECT_FALSE (counter.changes.contains ("has_been_modified"));
}

TEST (EditorRin, LoadingMovesTheDocumentIntoTheSameTreesWithoutMarkingIt)
{
    EditorRin editorRin;
    // Handles taken before the load. ValueTree's == compares the shared data's identity, not its
    // contents, so the later checks fail if loading swaps in new trees, even equal ones.
    const auto recordingTree = editorRin.rin.recording.tree;
    const auto participantsTree = editorRin.rin.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST);
    editorRin.rin.addParticipant (participantWithRole ("Old", "Voice", "Vocals"));
    editorRin.rin.recording.genre = "Old genre";
    editorRin.participantRoleFilter = "Voice";

    zarn::Rin document;
    document.recording.title = "New song";
    document.recording.albumRef.track_number = "4";
    document.recording.albumRef.album.album_title = "New album";
    // The old document has a genre and this one has no such property at all, so copying only the
    // properties present here would leave "Old genre" behind.
    document.recording.tree.removeProperty (zarn::IDs::genre, nullptr);
    document.recording.unionSessions.add (zarn::UnionSession());
    // These handles stay with the test, so it can tell whether the very same participant trees
    // arrive in the editor and can read what loading did to them.
    const auto studio = participantWithRole ("Big Room", "Studio", "Recording Studio");
    const auto singer = participantWithRole ("Ada", "Voice", "Vocals");
    document.addParticipant (studio);
    document.addParticipant (singer);
    zarn::Equipment desk;
    desk.name = "Desk";
    document.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST).appendChild (desk.tree, nullptr);

    // Attached after the old genre had marked the document and the filter was set, so only what
    // the load itself writes is recorded.
    PropertyCounter counter (editorRin.tree);
    editorRin.loadRin (document);

    EXPECT_EQ (editorRin.rin.recording.tree, recordingTree) << "the trees the pages bind to stay";
    EXPECT_EQ (editorRin.rin.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST), participantsTree);
    EXPECT_EQ (editorRin.rin.recording.title.get(), "New song");
    EXPECT_EQ (editorRin.rin.recording.albumRef.track_number.get(), "4");
    EXPECT_EQ (editorRin.rin.recording.albumRef.album.album_title.get(), "New album");
    EXPECT_FALSE (recordingTree.hasProperty (zarn::IDs::genre)) << "a value the source lacks is removed";
    EXPECT_EQ (editorRin.rin.recording.unionSessions.size(), 1) << "union sessions would be lost on the next save";

    ASSERT_EQ (participantsTree.getNumChildren(), 2);
    EXPECT_EQ (participantsTree.getChild (0), studio.tree);
    EXPECT_EQ (participantsTree.getChild (1), singer.tree);
    // The Studio participant came with "Yes" in both flags and loading empties them; the Voice
    // participant, built by the same helper, keeps its "Yes".
    EXPECT_EQ (studio.tree.getProperty (zarn::IDs::is_credited).toString(), "") << "a studio is not credited";
    EXPECT_EQ (studio.tree.getProperty (zarn::IDs::is_featured).toString(), "");
    EXPECT_EQ (singer.tree.getProperty (zarn::IDs::is_credited).toString(), "Yes");
    // A ValueTree has one parent at a time, so moving the items drains the source. A caller must
    // not expect to find participants or equipment in a document after passing it to loadRin.
    EXPECT_EQ (document.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST).getNumChildren(), 0);
    EXPECT_EQ (document.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST).getNumChildren(), 0);
    EXPECT_EQ (editorRin.rin.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST).getChild (0), desk.tree);

    EXPECT_FALSE (editorRin.hasBeenModified.get());
    // The genre edit had set the flag, so its reset shows as one change, and it comes after the
    // filter's.
    EXPECT_EQ (counter.changes.joinIntoString (","), "participant_role_filter,has_been_modified")
        << "the filter is announced again once; the search text, being empty, is not";

    // The document shown, loaded again, stays as it is and later edits still count.
    editorRin.rin.recording.title = "Edited";
    // Source and target are the same trees here, so clearing the target before moving would empty
    // both. The flag also stays set, since the edit is still unsaved.
    editorRin.loadRin (editorRin.rin);
    EXPECT_TRUE (editorRin.hasBeenModified.get());
    EXPECT_EQ (editorRin.rin.recording.title.get(), "Edited");
    // Cleared by hand to show that the document is still being listened to after it was loaded
    // into itself: the next edit has to set the flag again.
    editorRin.hasBeenModified = false;
    editorRin.rin.recording.title = "Edited again";
    EXPECT_TRUE (editorRin.hasBeenModified.get());
}
