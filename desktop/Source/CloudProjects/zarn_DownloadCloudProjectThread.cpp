/*
 * Fetches one project's JSON, rebuilds the document from it and writes it under an unused file
 * name. prepare sets the input and clears the last result, the run fills in savedPath and then
 * saved, and the owner reads them afterwards.
 */
#include "zarn_DownloadCloudProjectThread.h"

#include "Api/zarn_ApiWrapper.h"

DownloadCloudProjectThread::DownloadCloudProjectThread (juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Downloading Project...", ownerComponent, true)
{
}

DownloadCloudProjectThread::~DownloadCloudProjectThread()
{
    // The worker uses this class's members, so it must have ended before they are destroyed; -1
    // waits without a time limit.
    stopThread (-1);
}

void DownloadCloudProjectThread::prepare (const zarn::CloudProjectMetadata& projectToFetch, const juce::String& folder)
{
    project = projectToFetch;
    destinationFolder = folder;
    savedPath = {};
    saved = false;
}

bool DownloadCloudProjectThread::readProject (const juce::String& body, zarn::Rin& rin)
{
    juce::var json;

    // Text that parses is not enough: an array such as [] holds no object and is refused.
    if (zarn::JsonText::parse (body, json).failed() || json.getDynamicObject() == nullptr)
        return false;

    rin = zarn::CloudJson::projectFromJson (json);
    return true;
}

juce::String DownloadCloudProjectThread::fileNameFor (const zarn::Rin& rin)
{
    return zarn::SafeFileName::make (rin.recording.artist_name.get() + " - " + rin.recording.title.get() + ".rin");
}

int DownloadCloudProjectThread::performRequest()
{
    setProgress (-1.0);

    int status = 0;
    const auto body = ApiWrapper::getFullCloudProjectJson (project.path, &status);

    // Only a project's content is saved: an error page is no download.
    if (body.isEmpty() || status != 200)
        return 400;

    // Cancelled: nothing is written.
    if (threadShouldExit())
        return 0;

    zarn::Rin rin;

    // The content did arrive, so the status is still 200; saved stays false from prepare.
    if (! readProject (body, rin))
        return 200;

    const auto target = zarn::makeUniqueFileName (juce::File (destinationFolder), fileNameFor (rin));

    if (zarn::saveRinFile (rin, target).wasOk())
    {
        savedPath = target.getFullPathName();
        saved = true;
    }

    return 200;
}
