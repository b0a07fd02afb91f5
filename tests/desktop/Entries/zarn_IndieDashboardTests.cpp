#include "zarn_EntriesTestSupport.h"

#include "Entries/zarn_IndieDashboardComponent.h"

namespace
{
class IndieDashboardTest : public zarn::test::EntriesTest
{
protected:
    IndieDashboardTest()
    {
        // User 17 starts without entries. A test that wants rows replaces this reply before it
        // opens the entries page.
        zarn::test::StandInEntries::replyWithEntries (service, "17", {});
        window.addAndMakeVisible (dashboard);
        dashboard.setBounds (0, 0, 1000, 700);
    }

    // Hands the inherited check the page that does the fetching, which here sits inside the
    // dashboard.
    bool isIdle() override { return EntriesTest::isIdle (dashboard.getEntriesPage()); }

    // triggerClick only posts the click, so the messages must run before its effects can be seen.
    void click (juce::Button& button)
    {
        button.triggerClick();
        zarn::test::runPostedMessages();
    }

    // Declared before the dashboard, which takes a reference to it when constructed; it is also
    // destroyed after the dashboard.
    juce::ApplicationCommandManager commands;
    IndieDashboardComponent dashboard { commands, prompts };
};

/** A page of a fixed content height. */
class TallPage final : public zarn::ViewportChild
{
public:
    int getContentHeight() override { return 2000; }
};

// A page whose content height is whatever height it is given.
class FittingPage final : public zarn::ViewportChild
{
public:
    // Asks for no more than it has: it grows with the viewport but does not shrink with it.
    int getContentHeight() override { return getHeight(); }
};
} // namespace

TEST_F (IndieDashboardTest, ShowsTheUploadPageFirstAndFetchesOnEverySwitchToPublishedCredits)
{
    auto& menu = dashboard.getMenu();
    EXPECT_EQ (dashboard.getName(), "Indie Upload");
    EXPECT_EQ (dashboard.getViewport().getViewedComponent(), &dashboard.getUploadPage());
    EXPECT_TRUE (menu.getUploadButton().getToggleState());
    EXPECT_FALSE (menu.getEntriesButton().getToggleState());
    // A shared radio group makes juce switch one button off when the other goes on.
    EXPECT_EQ (menu.getUploadButton().getRadioGroupId(), 0x102);
    EXPECT_EQ (menu.getEntriesButton().getRadioGroupId(), 0x102);
    EXPECT_EQ (service.requestCount(), 0u);

    // The second round proves that returning to the entries page fetches again instead of showing
    // what the first round brought.
    for (size_t round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE (round);
        click (menu.getEntriesButton());
        EXPECT_EQ (dashboard.getViewport().getViewedComponent(), &dashboard.getEntriesPage());
        EXPECT_TRUE (menu.getEntriesButton().getToggleState());
        EXPECT_FALSE (menu.getUploadButton().getToggleState());
        ASSERT_TRUE (waitForRequests (round));
        EXPECT_EQ (service.lastRequest().path, "/api/recordings/users/17");

        click (menu.getUploadButton());
        EXPECT_EQ (dashboard.getViewport().getViewedComponent(), &dashboard.getUploadPage());
        // The upload page is put back into the viewport, while the entries page stays alive but
        // out of sight.
        EXPECT_EQ (dashboard.getUploadPage().getParentComponent() != nullptr, true);
        EXPECT_EQ (dashboard.getEntriesPage().isShowing(), false);
    }

    EXPECT_TRUE (prompts.notices.isEmpty());
}

TEST_F (IndieDashboardTest, LaysOutTheMenuAndSizesTheShownPage)
{
    auto& menu = dashboard.getMenu();
    EXPECT_EQ (menu.getBounds(), juce::Rectangle<int> (0, 0, 240, 700));
    EXPECT_EQ (dashboard.getViewport().getBounds(), juce::Rectangle<int> (240, 0, 760, 700));
    EXPECT_EQ (menu.getUploadButton().getBounds(), juce::Rectangle<int> (0, 25, 240, 50));
    EXPECT_EQ (menu.getEntriesButton().getBounds(), juce::Rectangle<int> (0, 75, 240, 50));
    EXPECT_EQ (dashboard.getViewport().getViewedComponent(), &dashboard.getUploadPage());

    FittingPage fitting;
    dashboard.showPage (fitting);
    EXPECT_EQ (fitting.getBounds(), juce::Rectangle<int> (0, 0, 760, 700));

    dashboard.setSize (700, 800);
    // The page gets 500 of the 700, so the menu takes 200 here, against 240 at a width of 1000.
    EXPECT_EQ (fitting.getBounds(), juce::Rectangle<int> (0, 0, 500, 800));

    // The page's content height is its height, so it keeps it and leaves room for the scroll bar.
    dashboard.setSize (700, 300);
    EXPECT_EQ (fitting.getBounds(), juce::Rectangle<int> (0, 0, 500 - dashboard.getViewport().getScrollBarThickness(), 800));

    // At 200 the menu takes the whole width, and the viewport ends at 0 instead of a negative
    // width.
    dashboard.setSize (200, 300);
    EXPECT_EQ (menu.getWidth(), 200);
    EXPECT_EQ (dashboard.getViewport().getWidth(), 0);

    TallPage tall;
    dashboard.setSize (1000, 700);
    dashboard.showPage (tall);
    // 2000 is more than the 700 on show, so the page keeps its full height and gives up the scroll
    // bar's width out of 760.
    EXPECT_EQ (tall.getBounds(), juce::Rectangle<int> (0, 0, 760 - dashboard.getViewport().getScrollBarThickness(), 2000));
    // The page is a local and is destroyed before the fixture's dashboard, so the viewport lets go
    // of it first.
    dashboard.getViewport().setViewedComponent (nullptr, false);
}

TEST_F (IndieDashboardTest, PublishedCreditsScreenshot)
{
    // Two entries share album id 44 and the third leaves its album fields empty, yet each must get
    // its row in the recordings list.
    zarn::test::StandInEntries::replyWithEntries (service, "17", {
                                                                     { "1", "h1", "Intro", "Ada Lane", "2024-01-01 10:00:00", "1", "0", "Greatest Hits", "44", "alb44" },
                                                                     { "2", "h2", "Night Drive", "Ada Lane", "2024-01-02 11:30:00", "0", "1", "Greatest Hits", "44", "alb44" },
                                                                     { "3", "h3", "Single Song", "Bo Ray", "2024-02-01 09:15:00", "1", "1", "", "", "" },
                                                                 });

    dashboard.setSize (1200, 900);
    click (dashboard.getMenu().getEntriesButton());
    ASSERT_TRUE (waitForRequests (1));
    ASSERT_EQ (dashboard.getEntriesPage().getRecordingsList().rows.size(), 3);

    const auto image = dashboard.createComponentSnapshot (dashboard.getLocalBounds());

    // The picture is written only when this environment variable names a file; the pixel checks
    // below run either way.
    if (const auto* shot = std::getenv ("ZARN_ENTRIES_SCREENSHOT"))
    {
        // A juce file stream appends to an existing file, so an old picture has to go first.
        juce::File (shot).deleteFile();
        juce::FileOutputStream out { juce::File (shot) };
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xff1c1c1c));
    EXPECT_EQ (image.getPixelAt (250, 5), juce::Colour (0xffe9e9e9));
}
