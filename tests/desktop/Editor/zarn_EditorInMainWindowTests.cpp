// The editor inside the main window: opening a file through the main component, and every way
// out of the editor (another screen, quitting, signing out) asking about unsaved changes.

#include "Application/zarn_MainWindow.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Main/zarn_MainComponent.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_EditorTestSupport.h"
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
        pumpMessages (50);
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
} // namespace zarn::test
