/*
 * Runs two requests about an A&R administrator off the message thread, one finding the person and
 * one inviting them. Each owns its request handle from construction on, fills its call from the
 * public admin record and returns the HTTP status. So admin must be set before the thread starts
 * and left alone while it runs.
 */
#include "zarn_ARAdminThreads.h"

#include "Api/zarn_ApiWrapper.h"
#include "Exports/Model/zarn_ReportBodies.h"

ARAdminLookupThread::ARAdminLookupThread (juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Searching for A&R admin...", ownerComponent, true),
      request (zarn::CurlRequest::create())
{
}

ARAdminLookupThread::~ARAdminLookupThread()
{
    // Waits without a time limit, because performRequest() uses request and admin, which are
    // destroyed next.
    stopThread (-1);
}

juce::String ARAdminLookupThread::adminIdFromReply (const juce::String& body)
{
    return ReportBodies::replyText (ReportBodies::parseReply (body).getProperty ("admin", {}), "id");
}

int ARAdminLookupThread::performRequest()
{
    setProgress (-1.0);

    int status = 0;
    const auto body = ApiWrapper::lookupLabelAdmin (request, admin.name, admin.email, admin.label, &status);
    admin.id = adminIdFromReply (body);
    return status;
}

ARAdminInviteThread::ARAdminInviteThread (juce::Component* ownerComponent)
    : HttpRequestThread ("A&R Admin Invite Thread", ownerComponent),
      request (zarn::CurlRequest::create())
{
}

ARAdminInviteThread::~ARAdminInviteThread()
{
    stopThread (-1);
}

int ARAdminInviteThread::performRequest()
{
    int status = 0;
    ApiWrapper::sendLabelAdminInvite (request, admin.name, admin.email, admin.label, &status);
    return status;
}
