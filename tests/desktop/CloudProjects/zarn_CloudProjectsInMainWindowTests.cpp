// The "Cloud Projects" screen inside the main window: its navigation button, its dot, opening a
// received project in the editor, and the notifier polling from sign-in to sign-out.

#include "Main/zarn_MainWindow.h"
#include "Main/zarn_MainComponent.h"

#include "zarn_CloudProjectsTestSupport.h"

namespace
{
// Runs the screen within the complete program window. The command manager is declared before the
// window that is given it, and so outlives it.
class CloudProjectsInMainWindow : public CloudProjectsTest
{
protected:
    // The base class has already stored a session, so its file has to go before the window is
    // made. The notifier's file goes too, as ids remembered from an earlier run could keep a
    // received project from being announced.
    void SetUp() override
    {
        // No stored session: the program starts at the sign-in screen.
        LocalConfigStore::getDefaultFile().deleteFile();
        ServiceChecks::resetOncePerProcessFlags();
        HelpContainer::setEmbeddedBrowserAllowed (false);
        ReceivedProjectNotifier::getDefaultFile().deleteFile();
        window = std::make_unique<MainWindow> ("Orvane Trellisk", commandManager);
        window->setVisible (true);
        commandManager.setFirstCommandTarget (&main());
        main().setPrompts (&prompts);
    }

    // Takes things down while the window still exists: prompts are detached, alerts closed and
    // posted messages run, and the command target is cleared before the component it points to is
    // destroyed.
    void TearDown() override
    {
        main().setPrompts (nullptr);
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        commandManager.setFirstCommandTarget (nullptr);
        window.reset();
        HelpContainer::setEmbeddedBrowserAllowed (true);
        ReceivedProjectNotifier::getDefaultFile().deleteFile();
    }

    MainComponent& main() { return *window->getMainComponent(); }
    CloudProjectsComponent& screen() { return main().getCloudProjects(); }

    // A missing button counts as no dot, so a wait for the dot fails then instead of crashing.
    bool navigationDotShown()
    {
        auto* button = main().getNavigationBar().getButtonForCommand (CommandIds::showCloudProjects);
        return button != nullptr && button->isNotificationShown();
    }

    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<MainWindow> window;
};
} // namespace

TEST_F (CloudProjectsInMainWindow, ReceivedNewsMarkTheNavigationButtonAndAnOpenedProjectLandsInTheEditor)
{
    ASSERT_EQ (main().getScreen (CommandIds::showCloudProjects), &screen());
    EXPECT_TRUE (main().showScreen (CommandIds::showCloudProjects));
    EXPECT_EQ (main().getHeader().getTitleLabel().getText(), "Cloud Projects");

    zarn::Rin rin;
    rin.recording.title = "Gift";
    rin.recording.artist_name = "Friend";
    auto project = named ("Gift");
    project.path = "projects/gift.json";
    project.content = juce::JSON::toString (zarn::CloudJson::projectToJson (rin), true).toStdString();
    cloud.addReceived (project);

    // Polls once directly instead of through the polling thread. The news arrives as a posted
    // message, hence the wait for the dot.
    screen().getNotifier().useTimeSlice();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return navigationDotShown(); }));

    screen().getMenu().receivedButton.triggerClick();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return screen().getReceivedList().getTable().getNumRows() == 1; }));
    EXPECT_FALSE (navigationDotShown());

    // Lets a modal component that is still open close before the action is chosen; the result
    // isn't checked.
    zarn::test::pumpMessagesUntil ([&] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; });
    prompts.queueFile (folder.getFolder());
    screen().getReceivedList().getTable().getRow (0).getActionBox().setSelectedId (CloudProjectsTableComponent::openInEditor);

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return main().getCurrentScreen() == &main().getEditor(); }));
    // The list entry's artist is "Artist Gift" but the document's is "Friend", so the file name
    // comes from the downloaded document.
    const auto saved = folder.getChildFile ("Friend - Gift.rin");
    EXPECT_TRUE (saved.existsAsFile());
    // The editor may be shown before its state names the file, so this is waited for separately.
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return main().getEditor().getState().selectedRinFile.get() == saved.getFullPathName(); }));
}

TEST_F (CloudProjectsInMainWindow, TheNotifierPollsFromSignInToSignOut)
{
    // Counts list requests only, so other calls made by the main window don't disturb the numbers.
    const auto listRequests = [this] {
        int count = 0;

        for (const auto& request : service.requests())
            count += request.path == "/api/quenbrook/trellisk/list" ? 1 : 0;

        return count;
    };

    EXPECT_EQ (listRequests(), 0);
    main().loginComplete();
    // The first poll comes right after sign-in. The next is due 30 seconds later, so the count
    // stays at one.
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return listRequests() == 1; }));

    main().logoutComplete();
    // Checked without pumping messages: the thread must have stopped by the time logoutComplete
    // returns.
    EXPECT_FALSE (main().getPollingThread().isThreadRunning());
}
