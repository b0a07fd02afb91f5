#pragma once

#include "zarn_ProgressWindowThread.h"

#include <functional>

/**
    One service request on a worker thread behind a modal progress window that has a Cancel
    button (see ProgressWindowThread): a cancelled request reports nothing, neither the 401 rule
    nor the completion. Subclasses set the progress to -1 when performRequest() starts and
    report nothing themselves once threadShouldExit() is true. The 401 rule and the completion
    are those of HttpRequestThread; with runCompletion cleared the completion never runs.

    The owner starts the thread and shows the window with launchThread().
*/
class HttpRequestThreadWithProgressWindow : public ProgressWindowThread
{
public:
    HttpRequestThreadWithProgressWindow (const juce::String& title, juce::Component* owner, bool runCompletion);

    void run() override;

    /** Makes the request(s) on the worker thread and returns the HTTP status to judge. */
    virtual int performRequest() = 0;

    /** The status of the last performRequest(); 0 before the first. */
    int getHttpStatus() const noexcept { return httpStatus; }

    /** Run on the message thread after a request that did not end in 401. */
    std::function<void()> completion;

protected:
    juce::WeakReference<juce::Component> owner;
    bool runCompletion;
    int httpStatus = 0;

private:
    juce::WeakReference<HttpRequestThreadWithProgressWindow> self;

    JUCE_DECLARE_WEAK_REFERENCEABLE (HttpRequestThreadWithProgressWindow)
    JUCE_DECLARE_NON_COPYABLE (HttpRequestThreadWithProgressWindow)
};
