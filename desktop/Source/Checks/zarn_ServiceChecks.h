#pragma once

#include "zarn_CheckVersionThread.h"
#include "zarn_MaintenanceCheckThread.h"
#include "zarn_MajorUpdateNotifier.h"

/**
    The main window's background checks: the version check once per process and the maintenance
    check 20 ms after start() and then every 30 minutes. A newer version is offered by an update
    notice laid over the owner; maintenance sets the maintenance text and, once per process,
    shows the maintenance alert over the owner.
*/
class ServiceChecks : public juce::Timer, public MaintenanceCheckThread::Listener
{
public:
    static constexpr int firstCheckDelayMilliseconds = 20;
    static constexpr int maintenancePeriodMilliseconds = 30 * 60 * 1000;

    /** The owner is the component that the notice covers and the alert dims. */
    ServiceChecks (juce::Component& owner, const juce::String& applicationId, const juce::String& version);

    /** Stops the timer and waits for the checks under way. */
    ~ServiceChecks() override;

    /** Starts the timer: the first tick comes after 20 ms. */
    void start();

    /** Starts the version check on the first tick of the process and a maintenance check on
        every tick (a check still running is left alone), then ticks every 30 minutes. */
    void timerCallback() override;

    /** Sets the maintenance text; true shows the maintenance alert the first time in the
        process. */
    void maintenanceStatusChanged (bool isUndergoingMaintenance) override;

    /** Replaces the update notice by one with the version check's text (or a default text) and
        link, shown over the owner. */
    void showUpdateNotice();

    zarn::CheckVersionThread& getVersionCheck() noexcept { return versionCheck; }
    MaintenanceCheckThread& getMaintenanceCheck() noexcept { return maintenanceCheck; }

    /** "Maintenance Mode is Active" while maintenance is reported, else empty. */
    zarn::Label& getMaintenanceLabel() noexcept { return maintenanceLabel; }

    /** The update notice, or nullptr before the first offer. */
    zarn::MajorUpdateNotifier* getUpdateNotice() noexcept { return updateNotice.get(); }

    /** Makes the next checks behave as the first of the process (tests). */
    static void resetOncePerProcessFlags();

private:
    juce::Component& owner;
    zarn::CheckVersionThread versionCheck;
    MaintenanceCheckThread maintenanceCheck { *this };
    zarn::Label maintenanceLabel;
    std::unique_ptr<zarn::MajorUpdateNotifier> updateNotice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ServiceChecks)
};
