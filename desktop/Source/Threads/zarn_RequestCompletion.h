#pragma once

#include <juce_events/juce_events.h>

/** Posts a call about a thread's run to the message thread; post it as the run's last step. The
    call holds the thread only weakly: it does nothing when the thread has been destroyed by the
    time it runs. It waits for the thread to have ended (a moment at most) before it calls, so
    that what it calls may start the thread again: a start while the thread is still finishing
    would be ignored. The weak reference must have been made on the message thread. */
template <typename Thread, typename Call>
void postOnceThreadHasEnded (juce::WeakReference<Thread> thread, Call call)
{
    juce::MessageManager::callAsync ([thread, call] {
        if (auto* t = thread.get())
        {
            t->waitForThreadToExit (-1);
            call (*t);
        }
    });
}

/** Posts a request thread's completion to the message thread (see postOnceThreadHasEnded): it
    does nothing when the thread has gone or its completion has been emptied by then. */
template <typename RequestThread>
void postRequestCompletion (juce::WeakReference<RequestThread> thread)
{
    postOnceThreadHasEnded (thread, [] (RequestThread& t) {
        if (t.completion)
            t.completion();
    });
}
