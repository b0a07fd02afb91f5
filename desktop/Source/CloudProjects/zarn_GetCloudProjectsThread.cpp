/*
 * Asks the service for the project lists and keeps the array that belongs to this thread's mode.
 * Each run replaces the result of the one before.
 */
#include "zarn_GetCloudProjectsThread.h"

#include "Api/zarn_ApiWrapper.h"

GetCloudProjectsThread::GetCloudProjectsThread (int listMode, juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Fetching Cloud Projects...", ownerComponent, true),
      mode (listMode)
{
}

GetCloudProjectsThread::~GetCloudProjectsThread()
{
    stopThread (-1);
}

juce::Identifier GetCloudProjectsThread::listKeyFor (int listMode)
{
    return listMode == 1 ? "received" : "sent";
}

int GetCloudProjectsThread::performRequest()
{
    setProgress (-1.0);

    int status = 0;
    const auto body = ApiWrapper::getCloudProjectList (&status, true);

    // Cleared before the status is checked, so a failed fetch can't show the last one's projects.
    projects.clear();
    juce::var json;

    // An error status leaves the list empty, whatever its body says.
    if (status == 200 && zarn::JsonText::parse (body, json).wasOk())
        projects = zarn::CloudProjectMetadata::listFromJson (json, listKeyFor (mode));

    return status;
}
