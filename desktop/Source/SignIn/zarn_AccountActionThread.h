#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_cloud/zarn_cloud.h>

#include <functional>
#include <memory>
#include "Application/zarn_CommandIds.h"
#include "Threads/zarn_ProgressWindowThread.h"

/**
    One account request (sign-in, session check or sign-out) on a worker thread behind a modal
    "Loading..." window with a Cancel button (see ProgressWindowThread). After a
    sign-in or session check that was not cancelled it invokes the "Login" command
    (CommandIds::login) on its command target on the message thread; then it posts its completion.
    The owner reads status, responseCode, responseMessage and user after it has finished.
*/
class AccountActionThread final : public ProgressWindowThread
{
public:
    enum Action
    {
        none = 0,
        login = 1,
        checkSession = 2,
        logout = 3
    };

    AccountActionThread (juce::ApplicationCommandTarget* commandTarget, juce::Component* componentToCentreAround, int action);

    /** Waits for a request under way to finish; it is never cut off. */
    ~AccountActionThread() override;

    void run() override;

    /** Reads an account reply into the thread's results (exposed for tests). */
    void readReply (const juce::String& body);

    std::function<void()> completion;

    int status = 304;
    int responseCode = 304;
    int action = none;
    juce::String email, password;
    zarn::UserRecord user;
    juce::String responseMessage;

private:
    juce::WeakReference<juce::ApplicationCommandTarget> commandTarget;
    std::unique_ptr<zarn::CurlRequest> request;
    juce::WeakReference<AccountActionThread> self;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AccountActionThread)
    JUCE_DECLARE_NON_COPYABLE (AccountActionThread)
};
