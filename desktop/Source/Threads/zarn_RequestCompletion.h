#pragma once

#include <juce_events/juce_events.h>

/** Posts a request thread's completion to the message thread. The call holds the thread only
    weakly: it does nothing when the thread has been destroyed or its completion emptied by the
    time it runs. The weak reference must have been made on the message thread. */
template <typename RequestThread>
void postRequestCompletion (juce::WeakReference<RequestThread> thread)
{
    juce::MessageManager::callAsync ([thread] {
        if (auto* t = thread.get())
            if (t->completion)
                t->completion();
    });
}
