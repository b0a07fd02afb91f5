#pragma once

#include "Threads/zarn_HttpRequestThread.h"

#include <zarn_cloud/zarn_cloud.h>

/**
    Invites a person without a profile to the service ("profile/invite" with "email" and
    "artist_name"). Set the texts before starting; never change them while the thread runs.
*/
class InviteUserThread final : public HttpRequestThread
{
public:
    explicit InviteUserThread (juce::Component* owner);
    ~InviteUserThread() override;

    int performRequest() override;

    juce::String email, artistName;

private:
    std::unique_ptr<zarn::CurlRequest> request;

    JUCE_DECLARE_NON_COPYABLE (InviteUserThread)
};
