#include "zarn_HttpRequestThreadWithProgressWindow.h"

#include "zarn_HttpRequestThread.h"
#include "zarn_RequestCompletion.h"

namespace
{
// -1: stopping the thread (Cancel too) waits for the request, which then aborts within a second,
// instead of killing it.
constexpr int waitWithoutTimeLimit = -1;

void clearProgressBarTexts (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* bar = dynamic_cast<juce::ProgressBar*> (child))
            bar->setTextToDisplay ({});

        clearProgressBarTexts (*child);
    }
}
} // namespace

HttpRequestThreadWithProgressWindow::HttpRequestThreadWithProgressWindow (const juce::String& title,
                                                                          juce::Component* ownerComponent,
                                                                          bool shouldRunCompletion,
                                                                          bool withCancel)
    : juce::ThreadWithProgressWindow (title, true, withCancel, waitWithoutTimeLimit, {}, ownerComponent),
      owner (ownerComponent),
      runCompletion (shouldRunCompletion)
{
    self = this;

    if (auto* window = getAlertWindow())
        clearProgressBarTexts (*window);
}

HttpRequestThreadWithProgressWindow::~HttpRequestThreadWithProgressWindow()
{
    stopThread (-1);

    if (auto* window = getAlertWindow(); window != nullptr && applicationKeys != nullptr)
        window->removeKeyListener (applicationKeys);
}

void HttpRequestThreadWithProgressWindow::passKeysTo (juce::ApplicationCommandManager& manager)
{
    auto* window = getAlertWindow();

    if (window == nullptr || applicationKeys != nullptr)
        return;

    applicationKeys = manager.getKeyMappings();
    window->addKeyListener (applicationKeys);
}

void HttpRequestThreadWithProgressWindow::run()
{
    httpStatus = performRequest();

    // Cancelled (or its owner going): the request decided nothing.
    if (threadShouldExit())
        return;

    if (httpStatus == 401)
        HttpRequestThread::handleSessionExpired (owner);
    else if (runCompletion)
        postRequestCompletion (self);
}
