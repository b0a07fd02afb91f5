#pragma once

#include "zarn_ApiClient.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <atomic>

namespace zarn
{
/**
    One service request on a thread of its own behind a progress window with a Cancel button
    (Escape too). The owner sets the request fields and onComplete, then calls launchThread();
    the thread makes the request and keeps the reply in response; once it has ended and the
    window has closed, onComplete runs on the message thread.

    A request that the user cancels, or whose owner is being destroyed (the host closing the
    editor), is given up at once: the call is asked to abort, so the thread ends on its own
    within a second and is never killed. A cancelled request posts no completion unless
    completesWhenCancelled is set, and a completion never runs once the thread object is gone.

    Every final class calls stopRequest() first in its destructor, so the thread has ended
    before the request fields go.
*/
template <typename ThreadClass>
class ApiRequestThreadBase : public ThreadClass
{
public:
    ApiRequestThreadBase (const juce::String& windowTitle, juce::Component* componentToCentreAround)
        : ThreadClass (windowTitle, true, true, cancelWaitMilliseconds, {}, componentToCentreAround)
    {
    }

    ~ApiRequestThreadBase() override
    {
        stopRequest();
    }

    void run() override
    {
        this->setProgress (-1.0);

        response = makeRequest();
    }

    /** Runs the completion once the thread has ended and the window has closed, so that the
        owner may launch the next request from it. */
    void threadComplete (bool userPressedCancel) override
    {
        if (onComplete == nullptr || abandoned || (userPressedCancel && ! completesWhenCancelled))
            return;

        auto completion = onComplete; // the completion may delete this object
        completion();
    }

    /** Performs the call; runs on the request thread. */
    virtual ApiClient::Response makeRequest() = 0;

    /** True for a 2xx status. */
    virtual bool isSuccess() const { return response.isSuccess(); }

    /** Called on the message thread once the request is done; set before each launch. */
    std::function<void()> onComplete;

    /** Whether a cancelled request still runs onComplete (for a request whose outcome the
        owner acts on whatever the reply, such as signing out). */
    bool completesWhenCancelled = false;

    /** The last request's reply; read it in onComplete. */
    ApiClient::Response response;

    /** How long the window waits for the thread after "Cancel"; the request ends well within. */
    static constexpr int cancelWaitMilliseconds = 10000;

protected:
    /** Gives up a running request, waits for the thread to end and drops its completion. */
    void stopRequest()
    {
        abandoned = true;
        this->stopThread (cancelWaitMilliseconds);
    }

    /** The check handed to the call: true once the request is to be given up. */
    ApiClient::AbortCheck abortCheck()
    {
        return [this] { return abandoned || this->threadShouldExit(); };
    }

private:
    std::atomic<bool> abandoned { false };
};

/** The base of the plug-in's request threads. */
class ApiRequestThreadWithProgressWindow : public ApiRequestThreadBase<juce::ThreadWithProgressWindow>
{
public:
    using ApiRequestThreadBase::ApiRequestThreadBase;
};
} // namespace zarn
