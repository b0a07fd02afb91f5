#include "zarn_MaintenanceCheckThread.h"

#include "Api/zarn_ApiWrapper.h"

#include <juce_events/juce_events.h>

MaintenanceCheckThread::MaintenanceCheckThread (Listener& l)
    : juce::Thread ("Maintenance Mode Check Thread"), listener (l)
{
}

MaintenanceCheckThread::~MaintenanceCheckThread()
{
    *alive = false;

    // The request aborts as soon as the thread is asked to stop; wait for that rather than kill it.
    signalThreadShouldExit();
    waitForThreadToExit (-1);
}

void MaintenanceCheckThread::run()
{
    if (threadShouldExit())
        return;

    const auto result = ApiWrapper::isUndergoingMaintenance();
    lastResult = result;

    juce::MessageManager::callAsync ([this, result, isAlive = alive] {
        if (*isAlive)
            listener.maintenanceStatusChanged (result);
    });

    signalThreadShouldExit();
}
