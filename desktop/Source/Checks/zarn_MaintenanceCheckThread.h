#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

/**
    Asks the service whether it is in maintenance (status 500 from its maintenance address) and
    tells the listener on the message thread. Each start performs one check.
*/
class MaintenanceCheckThread : public juce::Thread
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called on the message thread with the answer of each check. */
        virtual void maintenanceStatusChanged (bool isUndergoingMaintenance) = 0;
    };

    explicit MaintenanceCheckThread (Listener& listener);

    /** Waits for a check under way to end; an answer not yet delivered is dropped. */
    ~MaintenanceCheckThread() override;

    /** The answer of the last check; false before the first. */
    bool getLastResult() const noexcept { return lastResult; }

    void run() override;

private:
    Listener& listener;
    std::atomic<bool> lastResult { false };
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaintenanceCheckThread)
};
