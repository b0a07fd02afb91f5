/*
 * Sends one flag change and announces its end by posting a command, with the result left in
 * status. id, model and body must be set before performRequest runs, since it reads them as they
 * stand.
 */
#include "zarn_UpdateThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "Application/zarn_CommandIds.h"
#include "zarn_EntryCommands.h"
#include "zarn_EntryIds.h"

UpdateThread::UpdateThread (juce::Component* ownerComponent, juce::ApplicationCommandTarget* commandTarget)
    : HttpRequestThreadWithProgressWindow ("Loading...", ownerComponent, true),
      target (commandTarget)
{
}

UpdateThread::~UpdateThread()
{
    // -1 waits without a time limit, so the thread can't outlive this object's members.
    stopThread (-1);
}

void UpdateThread::setProperty (const juce::String& key, const juce::String& value)
{
    body = zarn::JsonObject ({ { key, value } }).toString();
}

int UpdateThread::performRequest()
{
    setProgress (-1.0);
    // Cleared first, so a skipped send can't show an earlier request's status.
    status = 0;

    if (EntryIds::isUsable (id))
        ApiWrapper::sendJson (model + "/" + id, body, true, &status, 0);

    // Cancelled: the change may or may not have reached the service; nothing is said.
    if (threadShouldExit())
        return status;

    EntryCommands::post (target, CommandIds::displayUpdateResult);
    return status;
}
