// Kept apart from the other sources: the X headers it needs define names (None, Status, Bool)
// that other code uses.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include "zarn_WaitingWindowEvents.h"

namespace
{
::Display* openDisplay()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr && windowSystem->isX11Available() ? windowSystem->getDisplay() : nullptr;
}
} // namespace

WaitingWindowEvents::WaitingWindowEvents()
{
    startTimer (checkInterval);
}

WaitingWindowEvents::~WaitingWindowEvents()
{
    stopTimer();
}

bool WaitingWindowEvents::areWaiting()
{
    auto* display = openDisplay();

    if (display == nullptr)
        return false;

    // Only what is already read: this asks nothing of the display.
    juce::XWindowSystemUtilities::ScopedXLock xLock;
    return juce::X11Symbols::getInstance()->xEventsQueued (display, QueuedAlready) > 0;
}

bool WaitingWindowEvents::dispatch()
{
    if (! areWaiting())
        return false;

    // The framework's handler of the connection reads every queued event, as when data comes.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (juce::X11Symbols::getInstance()->xConnectionNumber (openDisplay()));
    return true;
}

void WaitingWindowEvents::timerCallback()
{
    dispatch();
}
