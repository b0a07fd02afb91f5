#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/**
    One service request on a worker thread behind a modal progress window.

    The window is titled as given, centred on the owner, with a progress bar that shows no text.
    Without withCancel it has no button and Escape does not close it, so a request always runs
    to its end. With it the window has a Cancel button (Escape too) that stops the thread: the
    request ends within a second and nothing of it is reported, neither the 401 rule nor the
    completion. Subclasses set the progress to -1 when performRequest() starts and report
    nothing once threadShouldExit() is true. The 401 rule and the completion are those of
    HttpRequestThread; with runCompletion cleared the completion never runs.

    The owner shows the window and starts the thread with launchThread().
*/
class HttpRequestThreadWithProgressWindow : public juce::ThreadWithProgressWindow
{
public:
    HttpRequestThreadWithProgressWindow (const juce::String& title, juce::Component* owner, bool runCompletion,
                                         bool withCancel = false);

    /** Waits for a request under way to finish; a request is never cut off. */
    ~HttpRequestThreadWithProgressWindow() override;

    void run() override;

    /** Makes the request(s) on the worker thread and returns the HTTP status to judge. */
    virtual int performRequest() = 0;

    /** The application's keys (quitting among them) reach their commands while the window is
        up. Message thread only. */
    void passKeysTo (juce::ApplicationCommandManager& manager);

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
    juce::KeyListener* applicationKeys = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (HttpRequestThreadWithProgressWindow)
    JUCE_DECLARE_NON_COPYABLE (HttpRequestThreadWithProgressWindow)
};
