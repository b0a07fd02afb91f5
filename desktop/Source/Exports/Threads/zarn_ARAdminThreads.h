#pragma once

#include "Exports/Model/zarn_ReportRecords.h"
#include "Threads/zarn_HttpRequestThread.h"
#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include <zarn_cloud/zarn_cloud.h>

/**
    Looks up the A&R administrator a label-style report names, by name, e-mail and label,
    behind the window "Searching for A&R admin...". Whatever the status, admin.id becomes the
    reply's "admin" "id" as text (empty when the reply holds none); the completion decides by
    the status.

    Throws std::runtime_error ("Curl initialization failed.") when no request handle can be made.
*/
class ARAdminLookupThread final : public HttpRequestThreadWithProgressWindow
{
public:
    explicit ARAdminLookupThread (juce::Component* owner);
    ~ARAdminLookupThread() override;

    int performRequest() override;

    /** The id of the "admin" object of a lookup reply, as text; empty when there is none. */
    static juce::String adminIdFromReply (const juce::String& body);

    ARAdminDetails admin;

private:
    std::unique_ptr<zarn::CurlRequest> request;
};

/**
    Asks the service to invite an A&R administrator (thread "A&R Admin Invite Thread", no
    window). The reply is dropped; nobody waits for it.

    Throws std::runtime_error ("Curl initialization failed.") when no request handle can be made.
*/
class ARAdminInviteThread final : public HttpRequestThread
{
public:
    explicit ARAdminInviteThread (juce::Component* owner);
    ~ARAdminInviteThread() override;

    int performRequest() override;

    ARAdminDetails admin;

private:
    std::unique_ptr<zarn::CurlRequest> request;
};
