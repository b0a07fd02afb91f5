// The editor inside the main window: opening a file through the main component, and every way
// out of the editor (another screen, quitting, signing out) asking about unsaved changes.

#include "Main/zarn_MainWindow.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Main/zarn_MainComponent.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_EditorTestSupport.h"
#include "zarn_ParticipantTestSupport.h"
#include "zarn_StandInService.h"

namespace zarn::test
{
class EditorInMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalConfigStore::getDefaultFile().deleteFile();
        ServiceChecks::resetOncePerProcessFlags();
        HelpContainer::setEmbeddedBrowserAllowed (false);
        window = std::make_unique<MainWindow> ("Orvane Trellisk", commandManager);
        window->setVisible (true);
        commandManager.setFirstCommandTarget (&main());

        ownedPrompts = std::make_unique<EditorScriptedPrompts>();
        prompts = ownedPrompts.get();
        main().setPrompts (prompts);
    }

    void TearDown() override
    {
        dismissAllAlerts();
        runPostedMessages();
        commandManager.setFirstCommandTarget (nullptr);
        window.reset();
        ownedPrompts.reset();
        HelpContainer::setEmbeddedBrowserAllowed (true);
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    MainComponent& main() { return *window->getMainComponent(); }
    EditorContainer& editor() { return main().getEditor(); }

    StandInService service;
    ScopedStandInEndpoints endpoints { service };
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<EditorScriptedPrompts> ownedPrompts;
    EditorScriptedPrompts* prompts = nullptr;
    TemporaryFolder folder;
};

TEST_F (EditorInMainWindow, OpeningAFileShowsTheEditorWithIt)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    main().showScreen (CommandIds::showSettings);

    main().openRinFile (song);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return main().getCurrentScreen() == &editor(); }));
    EXPECT_EQ (editor().getState().selectedRinFile.get(), song.getFullPathName());
    EXPECT_EQ (editor().getState().editorRin.rin.recording.title.get(), "Song");
    EXPECT_EQ (main().getHeader().getTitleLabel().getText(), "Zedaruv Edivuro");
}

TEST_F (EditorInMainWindow, LeavingTheEditorAndQuittingAskAboutUnsavedChanges)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    main().openRinFile (song);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return main().getCurrentScreen() == &editor(); }));

    // Without changes nothing is asked.
    EXPECT_TRUE (main().showScreen (CommandIds::showHelp));
    EXPECT_TRUE (prompts->asked.isEmpty());
    EXPECT_TRUE (main().showScreen (CommandIds::showEditor));

    editor().getState().editorRin.rin.recording.title = "Changed";

    // Another screen: Cancel keeps the editor and its button.
    prompts->answers = { answerCancel };
    EXPECT_FALSE (main().showScreen (CommandIds::showSettings));
    EXPECT_EQ (prompts->asked, (juce::StringArray { "Save changes" }));
    EXPECT_EQ (main().getCurrentScreen(), &editor());
    EXPECT_EQ (main().getNavigationBar().getSelectedButton(),
               main().getNavigationBar().getButtonForCommand (CommandIds::showEditor));

    // Quitting (the close button, Ctrl+Q): Cancel keeps the program running.
    prompts->answers = { answerEscape };
    bool quit = true;
    main().confirmLeavingEditor ([&] (bool proceed) { quit = proceed; });
    EXPECT_FALSE (quit);
    EXPECT_EQ (prompts->asked.size(), 2);

    prompts->answers = { answerSave };
    main().confirmLeavingEditor ([&] (bool proceed) { quit = proceed; });
    EXPECT_TRUE (quit);
    EXPECT_EQ (titleOnDisk (song), "Changed");

    // Signing out closes the files, asking first.
    editor().getState().editorRin.rin.recording.title = "Changed again";
    prompts->answers = { answerCancel };
    main().logoutComplete();
    EXPECT_TRUE (editor().hasOpenRinFiles()) << "Cancel keeps the files open";
    prompts->answers = { answerDontSave };
    main().logoutComplete();
    EXPECT_FALSE (editor().hasOpenRinFiles());
    EXPECT_EQ (titleOnDisk (song), "Changed");
}

// The application's keys reach the shown screen's commands whatever holds the focus: after a
// role chosen with a click in the role list's drop-down (a child of the window, outside the
// screens, hidden once the choice is made), and with the focus on the window itself. Clicks
// and keys reach the window's peer as the display delivers them.
TEST_F (EditorInMainWindow, CtrlSSavesAfterAChoiceInTheRoleListAndWithTheFocusOnTheWindow)
{
    zarn::Rin document;
    document.recording.artist_name = "Artist";
    document.recording.title = "Song";
    addParticipant (document, "1", "Ann Lindqvist", { { "Voice", "Lead Vocals" } });
    const auto song = folder.getChildFile ("song.rin");
    ASSERT_TRUE (zarn::saveRinFile (document, song));

    // Signed in, and keys go where the focus is, as in the program.
    main().getLoginContainer().setVisible (false);
    commandManager.setFirstCommandTarget (nullptr);
    main().openRinFile (song);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return main().getCurrentScreen() == &editor(); }));
    editor().getState().selectedTab = EditorCommandTarget::participantsPage;
    auto& participant = editor().getContent().getParticipantEditor().getEditor (0);
    participant.setCollapsed (false);
    runPostedMessages();
    ASSERT_NE (participant.getExpandedEditor(), nullptr);
    auto& roleBox = participant.getExpandedEditor()->getFields().getRoleList().getRow (0)->getRoleBox();

    auto* peer = window->getPeer();
    ASSERT_NE (peer, nullptr);
    window->toFront (true);
    // The display's focus event for the window's first activation gives the window the focus;
    // it is handled now, not after the role box below has taken it.
    zarn::test::handleQueuedWindowEvents (*window);
    const auto pressCtrlS = [peer] { peer->handleKeyPress (juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0)); };
    const auto roleOnDisk = [&] {
        const auto participants = zarn::loadRinFile (song).rin.getParticipants();
        return participants.isEmpty() ? juce::String() : participants.getFirst().getRoles()[0].detail.get();
    };

    // Typed into the role box, chosen with a click on the list's first row.
    roleBox.getEditor().grabKeyboardFocus();
    type (roleBox.getEditor(), "Background Vocals");
    auto& list = roleBox.getPopup().getListBox();
    ASSERT_TRUE (list.isShowing());
    const auto row = list.getRowPosition (0, true).getCentre();
    const auto at = peer->getComponent().getLocalPoint (&list, row).toFloat();
    const auto click = [&] (juce::ModifierKeys buttons) {
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons, juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };
    click (juce::ModifierKeys::leftButtonModifier);
    click ({});
    runPostedMessages();
    ASSERT_FALSE (roleBox.isPopupVisible());
    ASSERT_EQ (roleBox.getRole().detail.get(), "Background Vocals");
    EXPECT_FALSE (editor().isParentOf (juce::Component::getCurrentlyFocusedComponent())) << "the focus stayed in the screen";

    pressCtrlS();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return roleOnDisk() == "Background Vocals"; }, 2000)) << "not saved after the choice";

    // The focus on the window itself.
    editor().getState().editorRin.rin.recording.title = "Changed";
    window->grabKeyboardFocus();
    ASSERT_TRUE (window->hasKeyboardFocus (false));
    pressCtrlS();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return titleOnDisk (song) == "Changed"; }, 2000)) << "not saved from the window";
}
} // namespace zarn::test
