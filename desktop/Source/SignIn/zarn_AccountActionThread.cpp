#include "zarn_AccountActionThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Threads/zarn_RequestCompletion.h"

AccountActionThread::AccountActionThread (juce::ApplicationCommandTarget* target, juce::Component* centreAround, int actionToPerform)
    : ProgressWindowThread ("Loading...", centreAround),
      action (actionToPerform),
      commandTarget (target),
      request (zarn::CurlRequest::create())
{
    self = this;
}

AccountActionThread::~AccountActionThread()
{
    stopThread (-1);
}

void AccountActionThread::readReply (const juce::String& body)
{
    auto reply = zarn::AccountReply::read (body);
    responseMessage = reply.message;
    responseCode = reply.code;

    if (responseCode == 200)
        user = std::move (reply.user);
}

void AccountActionThread::run()
{
    if (action == none)
        return;

    setProgress (-1.0);

    // The window may have been made before the main window came up over it.
    juce::MessageManager::callAsync ([weak = self] {
        if (auto* thread = weak.get())
            if (auto* window = thread->getAlertWindow(); window->isVisible())
                window->toFront (true);
    });

    juce::String id, token;

    {
        LocalConfigStore config;
        id = config.getSessionId();
        token = config.getSessionToken();
    }

    juce::String body;

    if (action == login)
        body = ApiWrapper::login (request, email, password, &status);
    else if (action == checkSession)
        body = ApiWrapper::checkSession (request, id, token, &status);
    else if (action == logout)
        body = ApiWrapper::logout (request, id, token, &status);

    // The password is not kept once it has been sent.
    password = {};

    // A cancelled sign-in or session check decides nothing: the stored session and the form stay
    // as they are. A cancelled sign-out still forgets the session here.
    if (threadShouldExit() && action != logout)
        return;

    readReply (body);

    // A session check may confirm the stored session without sending its token again.
    if (action == checkSession && responseCode == 200 && user.token.isEmpty())
        user.token = token;

    if (action == login || action == checkSession)
    {
        const auto target = commandTarget;

        juce::MessageManager::callAsync ([target] {
            if (auto* t = target.get())
                t->invokeDirectly (CommandIds::login, false);
        });
    }

    if (completion)
        postRequestCompletion (self);
}
