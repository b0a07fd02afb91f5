// Opening a file changes nothing: every fixture shown on every page, with every participant
// editor built, is the document that was read and is not modified; a participant with a name
// and no roles is complete, and its empty role row is no role until one is picked.

#include "zarn_EditorTestSupport.h"

namespace zarn::test
{
namespace
{
/** Where the two trees first differ (properties in any order), or the empty text. */
juce::String firstDifference (const juce::ValueTree& a, const juce::ValueTree& b, const juce::String& path)
{
    const auto here = path + "/" + a.getType().toString();

    if (a.getType() != b.getType())
        return here + ": type " + b.getType().toString();

    for (int i = 0; i < juce::jmax (a.getNumProperties(), b.getNumProperties()); ++i)
    {
        for (const auto* tree : { &a, &b })
        {
            if (i >= tree->getNumProperties())
                continue;

            const auto name = tree->getPropertyName (i);

            if (a.hasProperty (name) != b.hasProperty (name) || a[name].toString() != b[name].toString())
                return here + "@" + name.toString() + ": \"" + a[name].toString() + "\" became \"" + b[name].toString() + "\"";
        }
    }

    if (a.getNumChildren() != b.getNumChildren())
        return here + ": " + juce::String (a.getNumChildren()) + " children became " + juce::String (b.getNumChildren());

    for (int i = 0; i < a.getNumChildren(); ++i)
        if (const auto difference = firstDifference (a.getChild (i), b.getChild (i), here + "[" + juce::String (i) + "]");
            difference.isNotEmpty())
            return difference;

    return {};
}

juce::Array<juce::File> readableFixtures()
{
    juce::Array<juce::File> found;

    for (const auto& entry : juce::RangedDirectoryIterator (dataFile ({}), true, "*", juce::File::findFiles))
        if (zarn::loadRinFile (entry.getFile()).loaded)
            found.add (entry.getFile());

    found.sort();
    return found;
}
} // namespace

struct EditorOpening : public EditorFixture
{
    /** Shows every page, then waits until every participant editor has its expanded view and
        the messages that building posted were handled. */
    void showEverything()
    {
        for (int page = 1; page <= 5; ++page)
        {
            state().selectedTab = page;
            runPostedMessages();
        }

        auto& participants = editor->getContent().getParticipantEditor();
        EXPECT_TRUE (pumpMessagesUntil ([&] {
            for (int i = 0; i < participants.getNumEditors(); ++i)
                if (! participants.getEditor (i).hasExpandedEditor())
                    return false;

            return true;
        }));
        runPostedMessages();
    }
};

// Among them: participants without an order index, and a bit depth the stored format does not
// offer ("24-bit" with no format).
TEST_F (EditorOpening, EveryFixtureShownEverywhereIsTheDocumentThatWasRead)
{
    const auto fixtures = readableFixtures();
    ASSERT_GE (fixtures.size(), 10);

    for (const auto& file : fixtures)
    {
        SCOPED_TRACE (file.getFullPathName());

        // The document as the editor takes it over, with no page built on it.
        EditorRin read;
        read.loadRin (zarn::loadRinFile (file).rin);

        open (file);
        ASSERT_EQ (state().selectedRinFile.get(), file.getFullPathName());
        showEverything();

        EXPECT_EQ (firstDifference (read.rin.tree, shown().tree, {}), "");
        EXPECT_FALSE (modified());
        EXPECT_FALSE (editor->hasUnsavedInput());
        EXPECT_TRUE (prompts.asked.isEmpty()) << prompts.asked.joinIntoString (", ");
    }
}

// The rich fixture has a participant without an order index.
TEST_F (EditorOpening, TheRichFixtureSavesUnchangedWithoutAQuestion)
{
    const auto copy = folder.getChildFile ("rich.rin");
    ASSERT_TRUE (dataFile ("editor/rich-recording.rin").copyFileTo (copy));
    open (copy);
    showEverything();

    editor->saveRin (true);
    EXPECT_TRUE (prompts.asked.isEmpty()) << prompts.asked.joinIntoString (", ");
    EXPECT_EQ (prompts.told, juce::StringArray ("File Saved"));

    EditorRin before, after;
    before.loadRin (zarn::loadRinFile (dataFile ("editor/rich-recording.rin")).rin);
    after.loadRin (zarn::loadRinFile (copy).rin);
    EXPECT_EQ (firstDifference (before.rin.tree, after.rin.tree, {}), "");
}

TEST_F (EditorOpening, AddingAParticipantAfterOpeningNumbersTheListByPosition)
{
    const auto copy = folder.getChildFile ("rich.rin");
    ASSERT_TRUE (dataFile ("editor/rich-recording.rin").copyFileTo (copy));
    open (copy);

    juce::StringArray indexes;
    for (const auto& participant : shown().getParticipants())
        indexes.add (participant.order_index.get());
    ASSERT_TRUE (indexes.contains ("")) << "the fixture has a participant without an order index";

    zarn::Participant added (true);
    added.name = "Added";
    editor->getContent().getParticipantEditor().getListManager().appendParticipant (added);

    const auto participants = shown().getParticipants();
    ASSERT_EQ (participants.size(), indexes.size() + 1);
    for (int i = 0; i < participants.size(); ++i)
        EXPECT_EQ (participants[i].order_index.get(), juce::String (i + 1)) << participants[i].name.get();
}

// A studio or publisher a reference names that is none of the box's choices (another tool's
// session name, a party not in the file) stays shown and stored when the choices change.
TEST_F (EditorOpening, AReferenceOutsideTheChoicesStaysWhenTheChoicesChange)
{
    zarn::Rin document;
    document.recording.artist_name = "Artist";
    document.recording.title = "Song";

    zarn::Participant singer;
    singer.name = "Singer";
    zarn::Role voice ("Voice", "Vocals");
    voice.studioRef.order_index = "7";
    voice.studioRef.name = "Far Studio";
    voice.studioRef.role = "Overdub";
    singer.setRoles ({ voice });
    singer.publisherRefList.tree.appendChild (zarn::PublisherRef ("8", "Far Music", "50").tree, nullptr);
    document.addParticipant (singer);

    zarn::Participant other;
    other.name = "Other";
    document.addParticipant (other);

    state().editorRin.loadRin (document);
    showEverything();

    auto& page = editor->getContent().getParticipantEditor();
    auto& fields = page.getEditor (0).getExpandedEditor()->getFields();
    auto& studioBox = fields.getRoleList().getRow (0)->getStudioBox();
    auto& publisherBox = fields.getPublisherList().getRow (0)->getPublisherBox();
    EXPECT_EQ (studioBox.getText(), "Far Studio (Overdub)");
    EXPECT_EQ (publisherBox.getText(), "Far Music");

    // Renaming the other participant refreshes every box's choices.
    shown().getParticipants()[1].name = "Renamed";
    runPostedMessages();
    EXPECT_EQ (studioBox.getText(), "Far Studio (Overdub)");
    EXPECT_EQ (publisherBox.getText(), "Far Music");

    const auto role = shown().getParticipants()[0].getRoles()[0];
    EXPECT_EQ (role.studioRef.name.get(), "Far Studio");
    EXPECT_EQ (role.studioRef.order_index.get(), "7");
    EXPECT_EQ (shown().getParticipants()[0].getPublisherRefs()[0].name.get(), "Far Music");
}

TEST_F (EditorOpening, AParticipantWithANameAndNoRolesIsCompleteAndItsEmptyRowIsNoRole)
{
    zarn::Rin document;
    document.recording.artist_name = "Artist";
    document.recording.title = "Song";
    for (auto name : { "Named Only", "Also Named" })
    {
        zarn::Participant named;
        named.name = name;
        document.addParticipant (named);
    }

    const auto file = folder.getChildFile ("named.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, file));

    open (file);
    auto& page = editor->getContent().getParticipantEditor();
    page.getListManager().setAllCollapsed (false);
    auto participant = shown().getParticipants()[0];
    auto& fields = page.getEditor (0).getExpandedEditor()->getFields();

    // One empty row of each list is shown; the document holds neither.
    ASSERT_EQ (fields.getRoleList().getNumRows(), 1);
    ASSERT_EQ (fields.getPublisherList().getNumRows(), 1);
    EXPECT_EQ (participant.roleList.size(), 0);
    EXPECT_EQ (participant.publisherRefList.size(), 0);

    editor->saveRin (true);
    EXPECT_TRUE (prompts.asked.isEmpty()) << "complete: nothing to ask";
    EXPECT_EQ (zarn::loadRinFile (file).rin.getParticipants()[0].name.get(), "Named Only");

    // Picking a role in the empty row makes it the participant's role, an edit like any other.
    auto& row = *fields.getRoleList().getRow (0);
    zarn::Role (row.getRole().tree, nullptr).category = "Voice";
    ASSERT_EQ (participant.roleList.size(), 1);
    EXPECT_EQ (participant.getRoles()[0].tree, row.getRole().tree);
    EXPECT_EQ (fields.getRoleList().getNumRows(), 1);
    EXPECT_TRUE (modified());

    // So does a split typed into the empty publisher row, once committed.
    auto& split = fields.getPublisherList().getRow (0)->getSplitField().getEditor();
    split.insertTextAtCaret ("50");
    editor->commitPendingEdits();
    ASSERT_EQ (participant.publisherRefList.size(), 1);
    EXPECT_EQ (participant.getPublisherRefs()[0].split.get(), "50");
    EXPECT_EQ (fields.getPublisherList().getNumRows(), 1);

    // A plus button on an empty row keeps that row's item, empty, and adds a second one.
    auto other = shown().getParticipants()[1];
    auto& otherFields = page.getEditor (1).getExpandedEditor()->getFields();
    otherFields.getRoleList().getRow (0)->onAddOrRemove();
    otherFields.getPublisherList().getRow (0)->onAdd();
    EXPECT_EQ (other.roleList.size(), 2);
    EXPECT_EQ (otherFields.getRoleList().getNumRows(), 2);
    EXPECT_EQ (other.publisherRefList.size(), 2);
    EXPECT_EQ (otherFields.getPublisherList().getNumRows(), 2);
}
} // namespace zarn::test
