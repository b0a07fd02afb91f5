/*
 * Runs one request for a user's entries, parses the reply into the result arrays and posts a
 * command so the target can show them. The caller sets userId before each run, since an empty one
 * sends no request and leaves the status 0 and both arrays empty.
 */
#include "zarn_GetEntriesThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "Application/zarn_CommandIds.h"
#include "zarn_EntryCommands.h"
#include "zarn_EntryIds.h"

GetEntriesThread::GetEntriesThread (juce::Component* ownerComponent, juce::ApplicationCommandTarget* commandTarget)
    : HttpRequestThreadWithProgressWindow ("Fetching Entries...", ownerComponent, true),
      target (commandTarget)
{
}

GetEntriesThread::~GetEntriesThread()
{
    stopThread (-1);
}

int GetEntriesThread::performRequest()
{
    setProgress (-1.0);
    recordings.clear();
    albums.clear();
    status = 0;

    // Without a signed-in user there is nobody's list to ask for.
    if (EntryIds::isUsable (userId))
        readReply (ApiWrapper::getFromModel (model, userId, true, searchText, &status, true));

    searchText.clear();
    userId.clear();

    // Cancelled: the list stays as it was.
    if (! threadShouldExit())
        EntryCommands::post (target, CommandIds::displayUserEntries);

    return status;
}

void GetEntriesThread::readReply (const juce::String& body)
{
    juce::var reply;

    if (zarn::JsonText::parse (body, reply).failed() || ! reply.isArray())
        return;

    for (const auto& element : *reply.getArray())
    {
        const auto rin = zarn::RinJson::rinFromEntryJson (element);
        recordings.add (rin.recording);

        // The arrays do not share indexes: three recordings, two of them on the same titled album
        // and one without an album title, give three recordings and two one-album arrays.
        if (rin.recording.albumRef.album.album_title.get().isNotEmpty())
            albums.add ({ rin.recording.albumRef.album });
    }
}
