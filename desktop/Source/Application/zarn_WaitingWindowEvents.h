#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Hands the window events that Xlib has already read, but that still wait in its queue, to
    the framework's own event handler. The framework reads X events only when its connection
    to the display has new data; a round trip made outside that handler (the sync that follows
    a closed pop-up list's window going away, in a posted message) reads the events that came
    meanwhile into Xlib's queue, and they waited there for the next event, such as a move of
    the pointer. The window's exposed area under a closed list stayed drawn until then.
*/
class WaitingWindowEvents final : private juce::Timer
{
public:
    WaitingWindowEvents();
    ~WaitingWindowEvents() override;

    /** How often the queue is looked at, in milliseconds. */
    static constexpr int checkInterval = 20;

    /** Whether events wait in Xlib's queue that no new data on the connection will announce. */
    static bool areWaiting();

    /** Hands the waiting events to the framework's handler; false when none were waiting. */
    static bool dispatch();

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaitingWindowEvents)
};
