/*
 * Downloads the user's two code lists on a worker thread and turns the JSON replies into flat text
 * records. After prepare(), performRequest() clears the old records, fetches and parses the ISRCs
 * and, if that reply was 200, the GRids. It then stores the status and triggers the view's update,
 * in which lists and status are read.
 */
#include "zarn_GetCodesThread.h"

namespace
{
juce::String textOf (const juce::var& element, const char* name)
{
    // An undefined var would otherwise turn into the word undefined instead of an empty text.
    const auto value = element[name];
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}
} // namespace

IsrcCodeRecord IsrcCodeRecord::fromJson (const juce::var& e)
{
    return { textOf (e, "created_at"), textOf (e, "main_artist"), textOf (e, "title"),
             textOf (e, "version"), textOf (e, "duration"), textOf (e, "identifier") };
}

GridCodeRecord GridCodeRecord::fromJson (const juce::var& e)
{
    return { textOf (e, "created_at"), textOf (e, "main_artist"), textOf (e, "title"),
             textOf (e, "version"), textOf (e, "identifier") };
}

//==============================================================================
GetCodesThread::GetCodesThread (juce::AsyncUpdater& viewToNotify, juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Fetching Codes...", ownerComponent, false), view (viewToNotify)
{
}

GetCodesThread::~GetCodesThread()
{
    // Waits without a time limit, because performRequest() uses members that go away with this
    // object.
    stopThread (-1);
}

void GetCodesThread::prepare (const zarn::ServiceCredentials& sessionCredentials)
{
    jassert (! isThreadRunning());
    credentials = sessionCredentials;
}

juce::String GetCodesThread::fetchCodeList (bool grids, int& replyStatus)
{
    return ApiWrapper::getFromModel (grids ? "codes/grid" : "codes/isrc", {}, false, {}, &replyStatus, true,
                                     { credentials, [this] { return threadShouldExit(); } });
}

void GetCodesThread::parseCodeList (const juce::String& body, bool grids)
{
    juce::var json;

    // An empty or malformed body adds no records and leaves the status alone, so a 200 can still
    // end with empty lists.
    if (body.isEmpty() || ! zarn::JsonText::parse (body, json).wasOk())
        return;

    if (auto* elements = json["codes"].getArray())
    {
        for (const auto& element : *elements)
        {
            if (grids)
                gridRecords.add (GridCodeRecord::fromJson (element));
            else
                isrcRecords.add (IsrcCodeRecord::fromJson (element));
        }
    }
}

int GetCodesThread::performRequest()
{
    setProgress (-1.0);
    isrcRecords.clear();
    gridRecords.clear();

    int replyStatus = 0;
    auto body = fetchCodeList (false, replyStatus);

    if (threadShouldExit())
        return 0;

    parseCodeList (body, false);

    // A 401 for the ISRCs, for instance, stays the final status and the GRid list stays empty; if
    // only the GRids fail, the ISRCs already parsed are kept.
    if (replyStatus == 200)
    {
        body = fetchCodeList (true, replyStatus);

        if (threadShouldExit())
            return 0;

        parseCodeList (body, true);
    }

    // Set before the trigger, since the message thread may run the update at once.
    status = replyStatus;
    view.triggerAsyncUpdate();
    return replyStatus;
}
