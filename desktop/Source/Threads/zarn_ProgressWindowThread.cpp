#include "zarn_ProgressWindowThread.h"

namespace
{
// -1: stopping the thread (Cancel too) waits for the request, which then aborts within a second,
// instead of killing it.
constexpr int waitWithoutTimeLimit = -1;

// The Cancel button's distance from the window's right and bottom edges, as in the alerts.
constexpr int buttonMargin = 25;

juce::ApplicationCommandManager*& applicationCommands()
{
    static juce::ApplicationCommandManager* manager = nullptr;
    return manager;
}

void clearProgressBarTexts (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* bar = dynamic_cast<juce::ProgressBar*> (child))
            bar->setTextToDisplay ({});

        clearProgressBarTexts (*child);
    }
}

// The windows under a window that closed are repainted there at once: the display's own request
// for it can wait in the connection's queue until the next input event (a pointer move).
void repaintUnder (juce::Component& closed)
{
    const auto area = closed.getScreenBounds();
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent (i); window != &closed && window->isShowing())
            window->repaint (window->getLocalArea (nullptr, area));
}

// The theme places the button when the window is made; adding the bar then narrows the window,
// which would leave the button partly outside it.
void placeButtonInside (juce::Component& window)
{
    for (auto* child : window.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->isVisible())
            button->setTopLeftPosition (window.getWidth() - button->getWidth() - buttonMargin,
                                        window.getHeight() - button->getHeight() - buttonMargin);
}
} // namespace

ProgressWindowThread::ProgressWindowThread (const juce::String& title, juce::Component* centreAround)
    : juce::ThreadWithProgressWindow (title, true, true, waitWithoutTimeLimit, {}, centreAround)
{
    if (auto* window = getAlertWindow())
    {
        clearProgressBarTexts (*window);
        placeButtonInside (*window);
    }
}

ProgressWindowThread::~ProgressWindowThread()
{
    stopThread (waitWithoutTimeLimit);
    detachKeys();
}

void ProgressWindowThread::setApplicationCommands (juce::ApplicationCommandManager* manager)
{
    applicationCommands() = manager;
}

juce::ApplicationCommandManager* ProgressWindowThread::getApplicationCommands()
{
    return applicationCommands();
}

void ProgressWindowThread::launchThread (juce::Thread::Priority priority)
{
    // A run posts its result before it returns, and its window closes on the window's next tick:
    // a launch from that result (or any launch before the tick) ends the last run first, so the
    // new run is not lost to a thread still returning and the window is not made modal twice.
    if (auto* window = getAlertWindow(); window != nullptr && window->isCurrentlyModal (false))
    {
        stopThread (waitWithoutTimeLimit);
        window->exitModalState (1);
        window->setVisible (false);
        threadComplete (false);
    }

    detachKeys();

    if (auto* manager = applicationCommands(); manager != nullptr && getAlertWindow() != nullptr)
    {
        attachedKeys = manager->getKeyMappings();
        getAlertWindow()->addKeyListener (attachedKeys);
    }

    juce::ThreadWithProgressWindow::launchThread (priority);
}

void ProgressWindowThread::threadComplete (bool)
{
    detachKeys();

    if (auto* window = getAlertWindow())
        repaintUnder (*window);
}

void ProgressWindowThread::detachKeys()
{
    if (auto* window = getAlertWindow(); window != nullptr && attachedKeys != nullptr)
        window->removeKeyListener (attachedKeys);

    attachedKeys = nullptr;
}
