/*
 * Sends one invitation on the thread and returns its status, or 0 when there is no request handle.
 */
#include "zarn_InviteUserThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "zarn_CurlRequestHolder.h"

InviteUserThread::InviteUserThread (juce::Component* ownerComponent)
    : HttpRequestThread ("InviteUserThread", ownerComponent)
{
}

InviteUserThread::~InviteUserThread()
{
    // Waits without limit, as the transfer uses this object's members.
    stopThread (-1);
}

int InviteUserThread::performRequest()
{
    if (! CurlRequestHolder::ensure (request))
        return 0;

    int status = 0;
    ApiWrapper::inviteProfile (request, email, artistName, &status);
    return status;
}
