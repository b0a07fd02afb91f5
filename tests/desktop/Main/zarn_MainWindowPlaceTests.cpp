// The main window comes back where and as large as it was when the program was closed, whether
// or not the window's frame is known while its place is restored.

#include "Main/zarn_MainWindow.h"
#include "Checks/zarn_ServiceChecks.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Help/zarn_HelpContainer.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool) clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{
/** Puts a frame's sizes on the window as a window manager does once it framed the window:
    left, right, top, bottom. */
void giveFrame (juce::Component& window, const std::array<long, 4>& sizes)
{
    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    const auto atom = XInternAtom (display, "_NET_FRAME_EXTENTS", False);
    XChangeProperty (display, (::Window) (juce::pointer_sized_uint) window.getWindowHandle(), atom, XA_CARDINAL, 32,
                     PropModeReplace, reinterpret_cast<const unsigned char*> (sizes.data()), 4);
    XSync (display, False);
    XCloseDisplay (display);
}

void storePlace (const juce::String& state)
{
    LocalConfigStore config;
    ASSERT_NE (config.getSessionElement(), nullptr);
    config.getSessionElement()->setAttribute (LocalConfigStore::lastWindowPositionAttribute, state);
    ASSERT_TRUE (config.save());
}
} // namespace

TEST (MainWindowPlace, ARestoredWindowHasTheSizeAndPlaceItWasClosedWith)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    HelpContainer::setEmbeddedBrowserAllowed (false);

    struct Case
    {
        const char* name;
        bool framed;
        juce::Rectangle<int> restored; // with no frame known yet, placed where the frame would start
    } cases[] = {
        { "no frame known", false, { 99, 60, 1000, 700 } },
        { "a frame that becomes known while the place is restored", true, { 100, 80, 1000, 700 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LocalConfigStore::getDefaultFile().deleteFile();
        ServiceChecks::resetOncePerProcessFlags();
        juce::ApplicationCommandManager commands;
        MainWindow window ("Orvane Trellisk", commands);

        if (c.framed)
            giveFrame (window, { 1, 1, 20, 5 });

        storePlace ("100 80 1000 700 frame 20 1 5 1");
        window.restoreWindowPosition();
        EXPECT_EQ (window.getBounds(), c.restored);
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
    }

    LocalConfigStore::getDefaultFile().deleteFile();
    HelpContainer::setEmbeddedBrowserAllowed (true);
}
