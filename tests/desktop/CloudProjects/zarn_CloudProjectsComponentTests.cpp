#include "CloudProjects/zarn_CloudProjectsComponent.h"

#include "zarn_CloudProjectsTestSupport.h"

namespace
{
class CloudScreenTest : public CloudProjectsTest
{
protected:
    CloudScreenTest()
    {
        window.setSize (1300, 900);
        window.addAndMakeVisible (screen);
        screen.setBounds (window.getLocalBounds());
        window.addToDesktop (0);
        window.setVisible (true);

        screen.onNewReceivedProjects = [this] { ++raised; };
        screen.onReceivedProjectsSeen = [this] { ++cleared; };
        // The first menu selection arrives through the message loop. Waiting for it keeps it from
        // overriding a click made by a test.
        zarn::test::pumpMessagesUntil ([&] { return screen.getMenu().sendButton.getToggleState(); });
    }

    ~CloudScreenTest() override
    {
        window.removeFromDesktop();
    }

    // triggerClick only posts the click, so the view changes later, while messages are pumped.
    void click (juce::Button& button, juce::Component& expectedView)
    {
        button.triggerClick();
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return screen.getViewport().getViewedComponent() == &expectedView; }));
    }

    // A list is ready when its thread has ended and no modal component is left open. The last call
    // runs what the threads posted at their end.
    void waitForLists()
    {
        zarn::test::pumpMessagesUntil ([&] {
            return ! screen.getSentList().getListThread().isThreadRunning()
                && ! screen.getReceivedList().getListThread().isThreadRunning()
                && juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
        });
        zarn::test::runPostedMessages();
    }

    /** Writes the screen as a PNG where ZARN_CLOUD_SCREENSHOT_DIR names a folder. */
    void snapshot (const juce::String& name)
    {
        const auto image = screen.createComponentSnapshot (screen.getLocalBounds());
        // The background colour near the corner shows that the screen was really painted, even
        // when no file is written.
        EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xff1c1c1c));

        if (const auto* dir = std::getenv ("ZARN_CLOUD_SCREENSHOT_DIR"))
        {
            const auto file = juce::File (dir).getChildFile (name + ".png");
            // A juce::FileOutputStream continues at the end of an existing file, so an old picture
            // has to go first.
            file.deleteFile();
            juce::FileOutputStream out (file);
            EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
        }
    }

    juce::File seenFile = folder.getChildFile ("lastreceived.ovd");
    juce::Component window;
    // Declared after seenFile, which its constructor takes, and after window, so that the screen
    // is destroyed before its parent.
    CloudProjectsComponent screen { prompts, seenFile };
    int raised = 0, cleared = 0;
};
} // namespace

TEST_F (CloudScreenTest, TheMenuSwitchesViewsAndEachListFetchesWhenShown)
{
    auto& menu = screen.getMenu();
    EXPECT_EQ (screen.getName(), "Cloud Projects");
    EXPECT_EQ (screen.getViewport().getViewedComponent(), &screen.getSendView());
    EXPECT_EQ (menu.getBounds(), juce::Rectangle<int> (0, 0, 240, 900));
    EXPECT_EQ (menu.sentButton.getBounds(), juce::Rectangle<int> (0, 75, 240, 50));
    // Nothing is fetched for a list that has not been shown. The count then grows by one with each
    // list opened.
    EXPECT_EQ (service.requestCount(), 0u);

    cloud.addSent (named ("Mine"));
    click (menu.sentButton, screen.getSentList());
    waitForLists();
    EXPECT_EQ (screen.getSentList().getTable().getNumRows(), 1);
    EXPECT_EQ (service.requestCount(), 1u);

    click (menu.receivedButton, screen.getReceivedList());
    waitForLists();
    EXPECT_EQ (service.requestCount(), 2u);

    for (auto* button : { &menu.sendButton, &menu.sentButton, &menu.receivedButton })
        EXPECT_EQ (button->getToggleState(), button == &menu.receivedButton);

    click (menu.sendButton, screen.getSendView());
    EXPECT_EQ (screen.getSendView().getWidth(), 1300 - 240);
    // Neither counter can be negative, so a sum of 0 means both are 0: opening an empty received
    // list clears nothing.
    EXPECT_EQ (raised + cleared, 0);
}

TEST_F (CloudScreenTest, NewReceivedProjectsRaiseTheDotUntilTheReceivedListIsOpened)
{
    auto& received = screen.getMenu().receivedButton;
    zarn::test::StandInCloudProjects::Project project;
    project.id = 5;
    project.title = "Gift";
    cloud.addReceived (project);
    project.id = 7;
    cloud.addReceived (project);

    // Called directly in place of the background thread, so the check happens at a known moment.
    // The callback still comes over the message loop.
    screen.getNotifier().useTimeSlice();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return raised == 1; }));
    EXPECT_TRUE (received.isNotificationShown());
    EXPECT_EQ (cleared, 0);
    // Finding new projects does not mark them as seen; the file is written when the received list
    // is opened.
    EXPECT_FALSE (seenFile.exists());

    click (received, screen.getReceivedList());
    waitForLists();
    EXPECT_FALSE (received.isNotificationShown());
    EXPECT_EQ (cleared, 1);
    // The ids of both received projects, joined by a colon.
    EXPECT_EQ (seenFile.loadFileAsString(), "5:7");
    EXPECT_EQ (screen.getReceivedList().getTable().getNumRows(), 2);

    // Opening it again without news changes nothing.
    click (screen.getMenu().sendButton, screen.getSendView());
    click (received, screen.getReceivedList());
    waitForLists();
    EXPECT_EQ (cleared, 1);

    // Ids 5 and 7 are already in seenFile, so a second check finds no news and the dot stays off.
    screen.getNotifier().useTimeSlice();
    zarn::test::runPostedMessages();
    EXPECT_EQ (raised, 1);
    EXPECT_FALSE (received.isNotificationShown());
}

TEST_F (CloudScreenTest, SnapshotsOfTheSendAndSentViews)
{
    cloud.addSent (named ("Evening Song", "2024-05-01 18:30:00"));
    cloud.addSent (named ("A Title Long Enough To Need An Ellipsis In Its Column Of The Table", "2024-05-02 09:00:00"));
    cloud.addReceived (named ("Gift"));

    screen.getSendView().getFileSelector().showFiles ({ writeRin ("a.rin", "First Song", "Band", "Album", "Band"),
                                                        writeRin ("b.rin", "Second Song", "Band", "Album", "Band") });
    // The second argument makes the editor report the change to its listeners, as typing would.
    screen.getSendView().getEmailEditor().getEditor().setText ("ann@example", true);
    zarn::test::runPostedMessages();
    // Lays the screen out again by hand, now that the file list and the address have content.
    screen.resized();
    snapshot ("cloud-send");

    screen.getNotifier().useTimeSlice();
    // Waits for the new received project to be announced, so that the second picture shows the
    // menu with its dot.
    zarn::test::pumpMessagesUntil ([&] { return raised == 1; });
    click (screen.getMenu().sentButton, screen.getSentList());
    waitForLists();
    snapshot ("cloud-sent");
}
