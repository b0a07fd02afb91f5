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

int DeleteEntriesThread::performRequest()
{
    setProgress (-1.0);
    status = 0;
    responseText.clear();

    if (EntryIds::isUsable (id))
        responseText = zarn::JsonObject (ApiWrapper::deleteFromModel (model, id, &status)).getStringProperty ("response");

    id.clear();
    EntryCommands::post (target, CommandIds::displayDeleteResult);
    return status;
}
