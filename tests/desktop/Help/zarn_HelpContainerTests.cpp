/*
 * Checks a help screen that shows the help page either in an embedded browser or as an address
 * with a button that opens it outside. The choice waits until the screen is first shown, unless
 * the constructor is told there is no engine, so the later tests put the screen on the desktop and
 * make it visible before they look for either part. A test service answers for the website, and
 * the check for the engine is a static function that a test can replace.
 */
#include "Help/zarn_HelpContainer.h"

#include "zarn_RecordingBrowser.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

TEST (HelpContainer, WithoutTheBrowserEngineItShowsTheAddressAndOpensItInTheBrowser)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);
    const auto address = juce::String (service.baseUrl()) + "help";

    EXPECT_EQ (HelpContainer::getHelpPageAddress().toString (true), address);

    HelpContainer help (false);
    help.setSize (1000, 700);
    EXPECT_EQ (help.getName(), "Help");
    EXPECT_TRUE (help.isOpaque());
    EXPECT_EQ (help.getBrowser(), nullptr);
    ASSERT_NE (help.getFallbackAddress(), nullptr);
    EXPECT_EQ (help.getFallbackAddress()->getText(), address);
    // The screen is not on the desktop here, so isShowing would be false; the visible flag is
    // enough.
    EXPECT_TRUE (help.getFallbackButton()->isShowing() || help.getFallbackButton()->isVisible());

    zarn::test::RecordingBrowser browser;
    help.getFallbackButton()->triggerClick();
    EXPECT_EQ (browser.waitForAddress(), address);
}

TEST (HelpContainer, WithTheBrowserEngineTheBrowserFillsTheScreen)
{
    if (! HelpContainer::isEmbeddedBrowserAvailable())
        GTEST_SKIP() << "WebKitGTK is not installed";

    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";

    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);
    service.reply ("GET", "/help", zarn::test::StandInReply::text (200, "<html><body>Help</body></html>").withHeader ("Content-Type", "text/html"));

    HelpContainer help (true);
    EXPECT_EQ (help.getBrowser(), nullptr);
    EXPECT_EQ (help.getFallbackAddress(), nullptr);

    // The browser is made when the screen is first shown.
    help.setSize (800, 600);
    help.addToDesktop (0);
    help.setVisible (true);
    ASSERT_NE (help.getBrowser(), nullptr);
    EXPECT_EQ (help.getBrowser()->getBounds(), help.getLocalBounds());

    // The help page is asked for and shown; the browser goes only after it finished loading.
    const auto address = juce::String (service.baseUrl()) + "help";
    // Loading is reported through the message loop, so it has to be pumped while waiting.
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return help.getBrowser()->getLastLoadedPage() == address; }, 20000));

    bool asked = false;

    for (auto& r : service.requests())
        asked = asked || r.path == "/help";

    EXPECT_TRUE (asked);
    zarn::test::runPostedMessages();
    help.removeFromDesktop();
}

TEST (HelpContainer, TheEngineIsLookedForOnlyWhenTheScreenIsFirstShown)
{
    int lookUps = 0;
    HelpContainer::setEngineCheck ([&lookUps] { ++lookUps; return false; });

    {
        HelpContainer help;
        help.setSize (800, 600);
        EXPECT_EQ (lookUps, 0);
        EXPECT_EQ (help.getFallbackButton(), nullptr);

        help.addToDesktop (0);
        help.setVisible (true);
        EXPECT_EQ (lookUps, 1);
        ASSERT_NE (help.getFallbackButton(), nullptr);
        EXPECT_FALSE (help.getFallbackButton()->getBounds().isEmpty());
        EXPECT_EQ (help.getBrowser(), nullptr);

        // Shown a second time, the screen keeps what it made: the count stays at 1.
        help.setVisible (false);
        help.setVisible (true);
        EXPECT_EQ (lookUps, 1);
    }

    // The check set above refers to lookUps, which ends with this test, while the static setting
    // outlives it.
    HelpContainer::setEngineCheck ({});
}
