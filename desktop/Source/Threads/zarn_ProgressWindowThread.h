#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A worker thread behind a modal progress window that the user can always leave.

    The window is titled as given, centred on the component, with a progress bar that shows no
    text and a Cancel button (Escape too). Cancel stops the thread: a request under way ends
    within a second (every transfer asks threadShouldExit() at least once a second), and the
    subclass reports nothing of a run once threadShouldExit() is true: no alert, no session
    ending, no completion. Stopping waits for the thread; it is never killed.

    When the window closes, whatever it covered is repainted at once.

    While the window is up the application's keys (quitting among them) reach their commands:
    the window passes them to the command manager set with setApplicationCommands().

    Every final class stops the thread first in its destructor (stopThread (-1)), so a run
    under way ends before the members it writes go.
*/
class ProgressWindowThread : public juce::ThreadWithProgressWindow
{
public:
    ProgressWindowThread (const juce::String& title, juce::Component* centreAround);

    /** Waits for a run under way to end. */
    ~ProgressWindowThread() override;

    /** Starts the thread and shows the window modally. Message thread only. A launch while the
        last run's window is still up (from that run's posted result, say) first waits for that
        run to end and closes its window. */
    void launchThread (juce::Thread::Priority priority = juce::Thread::Priority::normal);

    /** The manager whose keys every window passes on while it is up (null for none); the main
        component sets itself up here while it exists. Message thread only. */
    static void setApplicationCommands (juce::ApplicationCommandManager* manager);
    static juce::ApplicationCommandManager* getApplicationCommands();

protected:
    void threadComplete (bool userPressedCancel) override;

private:
    void detachKeys();

    juce::KeyListener* attachedKeys = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ProgressWindowThread)
};
