/*
 * Runs two background checks from one timer and shows their results on the message thread. The
 * version check answers through its completion, the maintenance check through the listener
 * interface. Two flags belong to the process, not to an object, so several instances share one
 * version check and one maintenance alert.
 */
#include "zarn_ServiceChecks.h"

#include "Alerts/zarn_Alerts.h"

namespace
{
std::atomic<bool> versionCheckStarted { false };
std::atomic<bool> maintenanceAlertShown { false };
} // namespace

ServiceChecks::ServiceChecks (juce::Component& ownerComponent, const juce::String& applicationId,
                              const juce::String& version)
    : owner (ownerComponent), versionCheck (applicationId, version)
{
    versionCheck.completion = [this] { showUpdateNotice(); };
}

ServiceChecks::~ServiceChecks()
{
    stopTimer();
}

void ServiceChecks::start()
{
    startTimer (firstCheckDelayMilliseconds);
}

void ServiceChecks::timerCallback()
{
    // exchange() returns the old value, so just the first tick in the process sees false and
    // starts the check.
    if (! versionCheckStarted.exchange (true))
        versionCheck.startThread();

    if (! maintenanceCheck.isThreadRunning())
        maintenanceCheck.startThread();

    // Replaces the first delay of 20 ms by the long period of 1,800,000 ms.
    stopTimer();
    startTimer (maintenancePeriodMilliseconds);
}

void ServiceChecks::maintenanceStatusChanged (bool isUndergoingMaintenance)
{
    if (! isUndergoingMaintenance)
    {
        maintenanceLabel.setText ({}, juce::dontSendNotification);
        return;
    }

    maintenanceLabel.setText ("Maintenance Mode is Active", juce::dontSendNotification);

    // The end of maintenance does not clear this flag: a second spell sets the label again but
    // shows no alert.
    if (maintenanceAlertShown.exchange (true))
        return;

    // The owner may be deleted before the posted call runs; the pointer then reads as null.
    juce::Component::SafePointer<juce::Component> target (&owner);

    juce::MessageManager::callAsync ([target] {
        if (target != nullptr)
            zarn::AlertWindow::showWithOverlay (Alerts::maintenanceMode(), zarn::AlertWindow::findOverlayTarget (target),
                                                target, std::function<void()> {});
    });
}

void ServiceChecks::showUpdateNotice()
{
    auto text = versionCheck.getNoticeText();

    if (text.isEmpty())
        text = "An updated Trellisk version is available";

    // Assigning destroys an earlier notice, which also takes it off the owner.
    updateNotice = std::make_unique<zarn::MajorUpdateNotifier> (text, versionCheck.getLink());
    owner.addAndMakeVisible (*updateNotice);
    updateNotice->toFront (false);
}

void ServiceChecks::resetOncePerProcessFlags()
{
    versionCheckStarted = false;
    maintenanceAlertShown = false;
}
