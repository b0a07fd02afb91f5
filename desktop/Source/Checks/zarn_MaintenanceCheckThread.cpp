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

    // A request can't be interrupted safely: wait for it rather than kill the thread.
    signalThreadShouldExit();
    waitForThreadToExit (-1);
}

void MaintenanceCheckThread::run()
{
    if (threadShouldExit())
        return;

    const auto result = ApiWrapper::isUndergoingMaintenance();
    lastResult = result;

    juce::MessageManager::callAsync ([this, result, isAlive = alive]
    {
        if (*isAlive)
            listener.maintenanceStatusChanged (result);
    });

    signalThreadShouldExit();
}
