/*
 * Runs one profile lookup on the thread and turns a 200 reply into result, with replyReadable
 * telling whether the body could be used.
 */
#include "zarn_GetCloudProfileThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "zarn_CurlRequestHolder.h"

GetCloudProfileThread::GetCloudProfileThread (juce::Component* ownerComponent)
    : HttpRequestThread ("Get Participant Thread", ownerComponent)
{
}

GetCloudProfileThread::~GetCloudProfileThread()
{
    // The request handle must outlive the transfer that uses it.
    stopThread (-1);
}

int GetCloudProfileThread::performRequest()
{
    replyReadable = true;

    if (! CurlRequestHolder::ensure (request))
        return 0;

    int status = 0;
    const auto body = ApiWrapper::lookupProfile (request, lookupText, &status);

    if (status != 200)
        return status;

    juce::var reply;
    replyReadable = zarn::JsonText::parse (body, reply).wasOk();

    // From here a void reply stands for "[]": it passes the next check and gives the empty record,
    // while a number or a text fails it.
    if (replyReadable && reply.isArray())
        reply = reply.size() > 0 ? reply[0] : juce::var();

    replyReadable = replyReadable && (reply.getDynamicObject() != nullptr || reply.isVoid());

    if (replyReadable)
        result = zarn::CloudJson::cloudProfileFromJson (reply);

    return status;
}
