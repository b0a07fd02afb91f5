/*
 * Judges a request as HttpRequestThread does, but drops the outcome of a cancelled run; the window
 * itself is left to ProgressWindowThread.
 */
#include "zarn_HttpRequestThreadWithProgressWindow.h"

#include "zarn_HttpRequestThread.h"
#include "zarn_RequestCompletion.h"

HttpRequestThreadWithProgressWindow::HttpRequestThreadWithProgressWindow (const juce::String& title,
                                                                          juce::Component* ownerComponent,
                                                                          bool shouldRunCompletion)
    : ProgressWindowThread (title, ownerComponent),
      owner (ownerComponent),
      runCompletion (shouldRunCompletion)
{
    self = this;
}

void HttpRequestThreadWithProgressWindow::run()
{
    httpStatus = performRequest();

    // Cancelled (or its owner going): the request decided nothing.
    if (threadShouldExit())
        return;

    // The 401 check comes before runCompletion, so an expired session ends even for a request that
    // wants no completion.
    if (httpStatus == 401)
        HttpRequestThread::handleSessionExpired (owner);
    else if (runCompletion)
        postRequestCompletion (self);
}
