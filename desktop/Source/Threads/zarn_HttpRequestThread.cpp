/*
 * Turns the status of a request made on a worker thread into one action on the message thread: the
 * completion, or the end of the session. The owner is held weakly throughout, because it may go
 * during the request or the delay after it.
 */
#include "zarn_HttpRequestThread.h"

#include "Alerts/zarn_Alerts.h"
#include "zarn_RequestCompletion.h"

namespace
{
juce::Component::SafePointer<juce::Component>& sessionTarget()
{
    static juce::Component::SafePointer<juce::Component> target;
    return target;
}

juce::ApplicationCommandTarget* commandTargetAbove (juce::Component* owner)
{
    // The search starts at the parent, so an owner that is itself a command target is passed over.
    for (auto* c = owner != nullptr ? owner->getParentComponent() : nullptr; c != nullptr; c = c->getParentComponent())
        if (auto* target = dynamic_cast<juce::ApplicationCommandTarget*> (c))
            return target;

    return nullptr;
}

void endSession (juce::WeakReference<juce::Component> owner)
{
    auto* target = commandTargetAbove (owner.get());

    if (target == nullptr)
        target = dynamic_cast<juce::ApplicationCommandTarget*> (HttpRequestThread::getSessionTarget());

    if (target != nullptr)
        target->invokeDirectly (CommandIds::logout, false);

    // The logout ran synchronously and may have destroyed the owner, so the weak reference is read
    // again.
    HttpRequestThread::showSessionExpiredAlert (owner.get());
}
} // namespace

HttpRequestThread::HttpRequestThread (const juce::String& threadName, juce::Component* ownerComponent)
    : juce::Thread (threadName), owner (ownerComponent)
{
    // Made here and not in run(), because postRequestCompletion() needs a reference made on the
    // message thread.
    self = this;
}

HttpRequestThread::~HttpRequestThread()
{
    stopThread (-1);
}

void HttpRequestThread::run()
{
    httpStatus = performRequest();

    if (httpStatus == 401)
        handleSessionExpired (owner);
    else
        postRequestCompletion (self);
}

void HttpRequestThread::handleSessionExpired (juce::WeakReference<juce::Component> ownerComponent)
{
    // The timer is started from the message thread, since run() calls this on the worker.
    juce::MessageManager::callAsync ([ownerComponent] {
        juce::Timer::callAfterDelay (signOutDelayMilliseconds, [ownerComponent] { endSession (ownerComponent); });
    });
}

void HttpRequestThread::showSessionExpiredAlert (juce::Component* ownerComponent)
{
    auto* over = ownerComponent != nullptr ? ownerComponent : getSessionTarget();

    if (over == nullptr)
        return;

    zarn::AlertWindow::showAsync (Alerts::sessionExpired(), over, over);
}

void HttpRequestThread::setSessionTarget (juce::Component* target)
{
    sessionTarget() = target;
}

juce::Component* HttpRequestThread::getSessionTarget()
{
    return sessionTarget().getComponent();
}
