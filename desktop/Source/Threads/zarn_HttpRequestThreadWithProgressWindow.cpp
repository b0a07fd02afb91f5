#include "zarn_HttpRequestThreadWithProgressWindow.h"

#include "zarn_HttpRequestThread.h"
#include "zarn_RequestCompletion.h"

namespace
{
// -1: stopping the thread waits for the request to end instead of killing it.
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
                                                                          bool shouldRunCompletion)
    : juce::ThreadWithProgressWindow (title, true, false, waitWithoutTimeLimit, {}, ownerComponent),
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
}

void HttpRequestThreadWithProgressWindow::run()
{
    httpStatus = performRequest();

    if (httpStatus == 401)
        HttpRequestThread::handleSessionExpired (owner);
    else if (runCompletion)
        postRequestCompletion (self);
}
