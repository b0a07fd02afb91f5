// Kept apart from the other test support: the X headers it needs define names (None, Status,
// Bool) that other code uses.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "zarn_TestSupport.h"

namespace zarn::test
{
void ignoreOtherProgramsWindows()
{
    // JUCE follows every top-level window on the display (SubstructureNotify on the root) and
    // answers each move of another program's window with a round trip per window of its own,
    // reading events until none are left before anything posted runs. On a display shared by
    // many test programs those moves never stop, and timers and posted messages waited for
    // the whole deadline. Without a window manager no such move can concern our windows.
    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* display = windowSystem->getDisplay();

    if (! windowSystem->isX11Available() || display == nullptr)
        return;

    juce::XWindowSystemUtilities::ScopedXLock xLock;
    XSelectInput (display, DefaultRootWindow (display), NoEventMask);
    XFlush (display);
}

void handleQueuedWindowEvents (juce::Component& window)
{
    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* display = windowSystem->getDisplay();
    auto* peer = window.getPeer();

    if (! windowSystem->isX11Available() || display == nullptr || peer == nullptr)
        return;

    {
        juce::XWindowSystemUtilities::ScopedXLock xLock;
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = (::Window) peer->getNativeHandle();
        event.xclient.message_type = XInternAtom (display, "ZARN_TEST_WAKE", False);
        event.xclient.format = 32;
        XSendEvent (display, event.xclient.window, False, NoEventMask, &event);
        XFlush (display);
    }

    pumpMessagesUntil ([display] {
        juce::XWindowSystemUtilities::ScopedXLock xLock;
        return XEventsQueued (display, QueuedAlready) == 0;
    });
}
} // namespace zarn::test
