#include "Checks/zarn_ServiceChecks.h"

#include "zarn_RecordingBrowser.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

using zarn::test::StandInReply;

namespace
{
/** A window-sized owner that records the overlay like the main component. */
class Owner final : public juce::Component, public zarn::AlertWindow::OverlayTarget
{
public:
    // Being on the desktop and visible gives the owner a real window, and the notice bounds
    // expected below follow from its size of 1000 by 700.
    Owner()
    {
        setSize (1000, 700);
        addToDesktop (0);
        setVisible (true);
    }

    ~Owner() override { removeFromDesktop(); }

    void showOverlay() override { ++overlays; }
    void hideOverlay() override {}

    int overlays = 0;
};

struct ServiceChecksFixture : public ::testing::Test
{
    ServiceChecksFixture()
    {
        // The flags outlive a single test, so without the reset the outcome would depend on which
        // test ran before. The replies set here mean "up to date" and "no maintenance"; a test
        // replaces just the one it is about.
        ServiceChecks::resetOncePerProcessFlags();
        service.reply ("GET", "/api/version/vellomar/linux/4.1.2", StandInReply::json (200, R"({"response": 200})"));
        service.reply ("GET", "/api/maintenance", StandInReply::json (200, "{}"));
    }

    ~ServiceChecksFixture() override
    {
        // Alerts are closed and their pending messages run while the owner and the service still
        // exist, as members are destroyed after this body.
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
    }

    size_t requestsTo (const std::string& path) const
    {
        size_t count = 0;

        for (auto& r : service.requests())
            count += r.path == path ? 1 : 0;

        return count;
    }

    // Runs one timer callback and waits until its results have arrived. Requests from earlier
    // ticks stay recorded, so the count is taken beforehand and has to grow; otherwise the wait
    // could end before the new check has begun. Posted messages run last because the threads
    // report through them.
    void tick (ServiceChecks& checks)
    {
        const auto before = requestsTo ("/api/maintenance");
        checks.timerCallback();
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] {
            return requestsTo ("/api/maintenance") > before && ! checks.getMaintenanceCheck().isThreadRunning()
                && ! checks.getVersionCheck().isThreadRunning();
        }));
        zarn::test::runPostedMessages();
    }

    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    Owner owner;
};
} // namespace

TEST_F (ServiceChecksFixture, TheFirstTickChecksBothThenOnlyMaintenanceEveryThirtyMinutes)
{
    ServiceChecks checks (owner, "vellomar", "4.1.2");
    checks.start();
    // The first tick is due after 20 ms. From then on the interval is 30 * 60 * 1000 = 1800000 ms.
    EXPECT_EQ (checks.getTimerInterval(), 20);

    tick (checks);
    EXPECT_EQ (checks.getTimerInterval(), 30 * 60 * 1000);
    EXPECT_EQ (requestsTo ("/api/version/vellomar/linux/4.1.2"), 1u);
    EXPECT_EQ (requestsTo ("/api/maintenance"), 1u);

    tick (checks);
    tick (checks);
    EXPECT_EQ (checks.getTimerInterval(), 30 * 60 * 1000);
    EXPECT_EQ (requestsTo ("/api/version/vellomar/linux/4.1.2"), 1u);
    // One request from the first tick and one from each of the two later ones, while the version
    // count stays at 1.
    EXPECT_EQ (requestsTo ("/api/maintenance"), 3u);
}

TEST_F (ServiceChecksFixture, MaintenanceShowsTheNoticeOnceAndClearsItWhenItEnds)
{
    ServiceChecks checks (owner, "vellomar", "4.1.2");

    service.reply ("GET", "/api/maintenance", StandInReply::json (500, "{}"));
    tick (checks);
    EXPECT_EQ (checks.getMaintenanceLabel().getText(), "Maintenance Mode is Active");
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([] { return zarn::test::findAlert ("Service is temporarily unavailable") != nullptr; }));
    EXPECT_EQ (owner.overlays, 1);
    zarn::test::dismissAllAlerts();
    zarn::test::runPostedMessages();

    // Maintenance still goes on, so the label stays, but neither the alert nor the overlay comes a
    // second time.
    tick (checks);
    EXPECT_EQ (checks.getMaintenanceLabel().getText(), "Maintenance Mode is Active");
    EXPECT_EQ (zarn::test::findAlert ("Service is temporarily unavailable"), nullptr);
    EXPECT_EQ (owner.overlays, 1);

    // Any answer but 500 means no maintenance.
    for (auto status : { 200, 503, 404 })
    {
        SCOPED_TRACE (status);
        // Each round goes back into maintenance first. Otherwise the label would already be empty
        // and the status under test would prove nothing.
        service.reply ("GET", "/api/maintenance", StandInReply::json (500, "{}"));
        tick (checks);
        EXPECT_EQ (checks.getMaintenanceLabel().getText(), "Maintenance Mode is Active");

        service.reply ("GET", "/api/maintenance", StandInReply::json (status, "{}"));
        tick (checks);
        EXPECT_EQ (checks.getMaintenanceLabel().getText(), "");
        EXPECT_FALSE (checks.getMaintenanceCheck().getLastResult());
    }
}

TEST_F (ServiceChecksFixture, AnOfferCoversTheOwnerWithTheUpdateNotice)
{
    const std::pair<const char*, const char*> cases[] = {
        { R"({"response": 426, "response_text": "Version 5 is here", "link": "https://example.org/get"})", "Version 5 is here" },
        { R"({"response": "426", "response_text": "", "link": "https://example.org/get"})", "An updated Trellisk version is available" },
    };

    for (auto& [reply, text] : cases)
    {
        SCOPED_TRACE (reply);
        // Reset in each round so that the second ServiceChecks asks for the version again.
        ServiceChecks::resetOncePerProcessFlags();
        service.reply ("GET", "/api/version/vellomar/linux/4.1.2", StandInReply::json (200, reply));

        ServiceChecks checks (owner, "vellomar", "4.1.2");
        tick (checks);
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return checks.getUpdateNotice() != nullptr; }));

        auto& notice = *checks.getUpdateNotice();
        // An empty response_text is replaced by the built-in sentence, as the second case shows.
        EXPECT_EQ (notice.getText(), text);
        EXPECT_EQ (notice.getLink().toString (true), "https://example.org/get");
        EXPECT_EQ (notice.getParentComponent(), &owner);
        EXPECT_EQ (notice.getBounds(), owner.getLocalBounds());
        EXPECT_TRUE (notice.isVisible());

        // The notice follows its parent's size without being told. The old size is restored
        // because the next round shares the owner.
        owner.setSize (1200, 800);
        EXPECT_EQ (notice.getBounds(), owner.getLocalBounds());
        owner.setSize (1000, 700);
    }
}

TEST_F (ServiceChecksFixture, TheNoticeLaysOutItsButtonsOpensTheLinkAndCloses)
{
    zarn::MajorUpdateNotifier notice ("Version 5", "https://example.org/download");
    owner.addAndMakeVisible (notice);

    // No bounds are set here: the notice fills its parent as soon as it is added.
    EXPECT_EQ (notice.getBounds(), juce::Rectangle<int> (0, 0, 1000, 700));
    // The two buttons form one centred row: 180 + 50 gap + 120 = 350 wide, which leaves 325 on
    // either side of 1000.
    EXPECT_EQ (notice.getNewVersionButton().getBounds(), juce::Rectangle<int> (325, 450, 180, 50));
    EXPECT_EQ (notice.getCloseButton().getBounds(), juce::Rectangle<int> (555, 450, 120, 50));
    EXPECT_EQ (notice.getNewVersionButton().getButtonText(), "Get New Version");

    const auto snapshot = notice.createComponentSnapshot (notice.getLocalBounds());
    // The middle is an opaque white panel. Near the corner only the half transparent cover is
    // drawn, with alpha 0x80 of 0xff.
    EXPECT_EQ (snapshot.getPixelAt (500, 300), juce::Colours::white);
    EXPECT_EQ (snapshot.getPixelAt (10, 10).getAlpha(), 0x80);

    {
        zarn::test::RecordingBrowser browser;
        notice.getNewVersionButton().triggerClick();
        EXPECT_EQ (browser.waitForAddress(), "https://example.org/download");
    }

    // Opening the link leaves the notice in place; it takes the close button to hide it.
    EXPECT_TRUE (notice.isVisible());
    notice.getCloseButton().triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return ! notice.isVisible(); });
    EXPECT_FALSE (notice.isVisible());
}

TEST_F (ServiceChecksFixture, ALinkThatIsNotAWebAddressIsNeverOpened)
{
    // An empty link and three schemes other than http and https. Each has to end in the alert and
    // leave the notice open.
    for (auto* link : { "", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x" })
    {
        SCOPED_TRACE (link);
        zarn::test::RecordingBrowser browser;
        zarn::MajorUpdateNotifier notice ("Version 5", link);
        owner.addAndMakeVisible (notice);

        notice.getNewVersionButton().triggerClick();
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([] { return zarn::test::findAlert ("Could not open Internet browser") != nullptr; }));

        EXPECT_TRUE (notice.isVisible());
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        // Checked after the alert and the posted messages, so a late attempt to open the link
        // would be caught as well.
        EXPECT_TRUE (browser.opened().isEmpty());
    }
}
