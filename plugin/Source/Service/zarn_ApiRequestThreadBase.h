#pragma once

#include "zarn_ApiClient.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <atomic>

namespace zarn
{
/**
    One service request on a thread of its own behind a progress window. The owner sets the
    request fields and onComplete, then calls launchThread(); the thread makes the request,
    keeps the reply in response and posts onComplete to the message thread.

    A completion never runs once the thread object is gone. A request whose owner is being
    destroyed is given up at once (the call is asked to abort, so the thread ends on its own
    and is never killed); one that the user cancels is given cancelGraceMilliseconds to finish
    before it is given up the same way.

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
        stopSeenAt = 0;
        this->setProgress (-1.0);

        response = makeRequest();

        if (onComplete == nullptr || abandoned)
            return;

        juce::MessageManager::callAsync ([alive = alive, completion = onComplete]
                                         {
                                             if (*alive)
                                                 completion();
                                         });
    }

    /** Performs the call; runs on the request thread. */
    virtual ApiClient::Response makeRequest() = 0;

    /** True for a 2xx status. */
    virtual bool isSuccess() const { return response.isSuccess(); }

    /** Called on the message thread once the request is done; set before each launch. */
    std::function<void()> onComplete;

    /** The last request's reply; read it in onComplete. */
    ApiClient::Response response;

    /** How long the window waits for the thread after "Cancel". */
    static constexpr int cancelWaitMilliseconds = 10000;

    /** How long a cancelled request may still run before it is given up. */
    static constexpr int cancelGraceMilliseconds = 8000;

protected:
    /** Gives up a running request, waits for the thread to end and drops its completion. */
    void stopRequest()
    {
        *alive = false;
        abandoned = true;
        this->stopThread (cancelWaitMilliseconds);
    }

    /** The check handed to the call: true once the request is to be given up. */
    ApiClient::AbortCheck abortCheck()
    {
        return [this]
        {
            if (abandoned)
                return true;

            if (! this->threadShouldExit())
                return false;

            const auto now = juce::Time::getMillisecondCounter();

            if (stopSeenAt == 0)
                stopSeenAt = juce::jmax (1u, now);

            return now - stopSeenAt > (juce::uint32) cancelGraceMilliseconds;
        };
    }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);   // read and cleared on the message thread
    std::atomic<bool> abandoned { false };
    juce::uint32 stopSeenAt = 0;                                     // request thread only
};

/** The base of the plug-in's request threads. */
class ApiRequestThreadWithProgressWindow : public ApiRequestThreadBase<juce::ThreadWithProgressWindow>
{
public:
    using ApiRequestThreadBase::ApiRequestThreadBase;
};
} // namespace zarn
