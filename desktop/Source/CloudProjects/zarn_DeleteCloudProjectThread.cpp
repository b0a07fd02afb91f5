#include "zarn_DeleteCloudProjectThread.h"

#include "Api/zarn_ApiWrapper.h"

DeleteCloudProjectThread::DeleteCloudProjectThread (int listMode, juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Deleting Project...", ownerComponent, true),
      mode (listMode)
{
}

DeleteCloudProjectThread::~DeleteCloudProjectThread()
{
    stopThread (-1);
}

void DeleteCloudProjectThread::prepare (const zarn::CloudProjectMetadata& projectToDelete)
{
    project = projectToDelete;
}

int DeleteCloudProjectThread::performRequest()
{
    setProgress (-1.0);

    // Without an id of its own the service would take the project for the one with id 0.
    if (! project.hasId)
        return 0;

    int status = 0;
    ApiWrapper::deleteCloudProject (juce::String (project.id), mode == 0, &status);
    return status;
}
