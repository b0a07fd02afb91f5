#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include "Application/zarn_CommandIds.h"

/**
    One service request on a worker thread of its own.

    A subclass makes its calls in performRequest() and returns the HTTP status that counts. A
    status of 401 ends the session: two seconds later the sign-out command runs and the user is
    told in an alert; the completion does not run. Any other status posts the completion to the
    message thread, where it reads the thread's results. A posted completion finds out whether
    the thread still exists, so it never runs for a thread (or owner) that has gone.

    The owner creates the thread once, sets completion before each use, starts it with
    startThread() and stops it before it is destroyed.
*/
class HttpRequestThread : public juce::Thread
{
public:
    /** Milliseconds between a 401 and the sign-out. */
    static constexpr int signOutDelayMilliseconds = 2000;

    HttpRequestThread (const juce::String& threadName, juce::Component* owner);

    /** Waits for a request under way to finish; a request is never cut off. */
    ~HttpRequestThread() override;

    void run() override;

    /** Makes the request(s) on the worker thread and returns the HTTP status to judge. */
    virtual int performRequest() = 0;

    /** The status of the last performRequest(); 0 before the first. */
    int getHttpStatus() const noexcept { return httpStatus; }

    /** Run on the message thread after a request that did not end in 401. */
    std::function<void()> completion;

    //==============================================================================
    /** Ends the session after a 401, from any thread: after the delay the sign-out command is
        invoked on the first command target above the owner (or, when the owner has gone or has
        no such ancestor, on the session target) and the session-expired alert is shown. */
    static void handleSessionExpired (juce::WeakReference<juce::Component> owner);

    /** Shows "You have been logged out." over the component (or the session target when the
        component is null). Message thread only. */
    static void showSessionExpiredAlert (juce::Component* owner);

    /** The component that ends the session when a request's owner cannot: the main component
        sets itself here while it exists. Message thread only. */
    static void setSessionTarget (juce::Component* target);
    static juce::Component* getSessionTarget();

protected:
    juce::WeakReference<juce::Component> owner;
    int httpStatus = 0;

private:
    juce::WeakReference<HttpRequestThread> self;

    JUCE_DECLARE_WEAK_REFERENCEABLE (HttpRequestThread)
    JUCE_DECLARE_NON_COPYABLE (HttpRequestThread)
};
