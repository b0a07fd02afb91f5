// One walk through the credits editor as a user takes it: open a file, name the main artist,
// add a participant by hand from the participants page, name it and give it a role, save, and
// find it all in the file. Each step writes a screenshot beside the test program.

#include "zarn_EditorTestSupport.h"
#include "zarn_ParticipantTestSupport.h"

namespace zarn::test
{
TEST (CreditsEditorWalkthrough, AParticipantAddedByHandIsSavedWithTheRecording)
{
    TemporaryFolder folder;
    EditorScriptedPrompts prompts;
    juce::ApplicationCommandManager commandManager;
    zarn::LocalProfileManager profiles { folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd") };
    EditorContainer editor (commandManager, profiles, prompts);
    commandManager.setFirstCommandTarget (&editor);
    ScreenshotWindow window (editor);

    const auto file = writeSong (folder.getChildFile ("walk.rin"), "", "Walk Song");
    editor.openRinFile (file.getFullPathName(), true, true);
    auto& state = editor.getState();
    auto& content = editor.getContent();

    // Recording details: the main artist, typed.
    state.selectedTab = 1;
    runPostedMessages();
    auto& mainArtist = *content.getRecordingEditor().getBasicInfo().mainArtist.editor;
    mainArtist.setText ("Walk Artist", true);
    runPostedMessages();
    EXPECT_EQ (state.editorRin.rin.recording.artist_name.get(), "Walk Artist");
    ScreenshotWindow::write (editor, "walkthrough-1-recording.png");

    // Participants page: "Add Participant", then "Enter Manually".
    state.selectedTab = 2;
    runPostedMessages();
    auto& page = content.getParticipantEditor();
    auto& addButton = content.getParticipantsHeader().getAddButton();
    addButton.mouseDown (mouseEventFor (addButton, addButton.getLocalBounds().getCentre().toFloat()));
    runPostedMessages();
    auto* wizard = page.getWizard();
    ASSERT_NE (wizard, nullptr);
    ScreenshotWindow::write (editor, "walkthrough-2-wizard.png");

    wizard->getEnterManuallyButton().triggerClick();
    runPostedMessages();
    ASSERT_EQ (page.getNumEditors(), 1);
    EXPECT_EQ (page.getWizard(), nullptr);
    auto& added = page.getEditor (0);
    ASSERT_FALSE (added.isCollapsed()) << "a participant added from the wizard opens expanded";

    // Name it in its editor and give its role.
    auto& fields = added.getExpandedEditor()->getFields();
    fields.creditedName.editor->setText ("Sam Keys", true);
    auto role = added.getParticipant().getRoles()[0];
    role.category = "Keyboard / Piano";
    role.detail = "Piano";
    runPostedMessages();
    ScreenshotWindow::write (editor, "walkthrough-3-participant.png");

    // "Done" shows the summary; the file is saved and holds the participant.
    added.getExpandedEditor()->getOperationsMenu().doneButton.triggerClick();
    runPostedMessages();
    EXPECT_TRUE (added.isCollapsed());
    ScreenshotWindow::write (editor, "walkthrough-4-summary.png");

    editor.saveRin (true);
    EXPECT_EQ (prompts.told, juce::StringArray ({ "File Saved" }));

    const auto saved = zarn::loadRinFile (file);
    ASSERT_TRUE (saved.loaded);
    EXPECT_EQ (saved.rin.recording.artist_name.get(), "Walk Artist");
    const auto participants = saved.rin.getParticipants();
    ASSERT_EQ (participants.size(), 1);
    EXPECT_EQ (participants[0].name.get(), "Sam Keys");
    EXPECT_EQ (participants[0].order_index.get(), "1");
    ASSERT_EQ (participants[0].getRoles().size(), 1);
    EXPECT_EQ (participants[0].getRoles()[0].detail.get(), "Piano");

    commandManager.setFirstCommandTarget (nullptr);
}
} // namespace zarn::test
