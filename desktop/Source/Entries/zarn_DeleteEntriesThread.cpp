/*
 * Sends one delete request off the message thread and leaves its outcome in fields that the target
 * reads when the posted command runs.
 */
#include "zarn_DeleteEntriesThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "Application/zarn_CommandIds.h"
#include "zarn_EntryCommands.h"
#include "zarn_EntryIds.h"

DeleteEntriesThread::DeleteEntriesThread (juce::Component* ownerComponent, juce::ApplicationCommandTarget* commandTarget)
    : HttpRequestThreadWithProgressWindow ("Fetching Entries...", ownerComponent, true),
      target (commandTarget)
{
}

DeleteEntriesThread::~DeleteEntriesThread()
{
    // Stopped here, while the members that performRequest uses still exist; the base destructor
    // would run too late.
    stopThread (-1);
}

int DeleteEntriesThread::performRequest()
{
    setProgress (-1.0);
    // Reset first, so a request that is not sent cannot show the previous one's result.
    status = 0;
    responseText.clear();

    if (EntryIds::isUsable (id))
        responseText = zarn::JsonObject (ApiWrapper::deleteFromModel (model, id, &status)).getStringProperty ("response");

    id.clear();

    // Cancelled: whether the entry went is not known; nothing is said and the list stays.
    if (! threadShouldExit())
        EntryCommands::post (target, CommandIds::displayDeleteResult);

    return status;
}
