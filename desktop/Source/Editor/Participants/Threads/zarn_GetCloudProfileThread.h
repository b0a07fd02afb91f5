#pragma once

#include "Threads/zarn_HttpRequestThread.h"

#include <zarn_cloud/zarn_cloud.h>

/**
    Looks a profile up at the service by e-mail address or profile code ("profile/lookup").

    Set lookupText before starting and read the results in the completion; never change them
    while the thread runs. A reply of 200 replaces result when it holds a profile object (or an
    array whose first element is one, or an empty array, which gives the empty record); any
    other reply leaves result as it was.
*/
class GetCloudProfileThread final : public HttpRequestThread
{
public:
    explicit GetCloudProfileThread (juce::Component* owner);
    ~GetCloudProfileThread() override;

    int performRequest() override;

    juce::String lookupText;
    zarn::CloudProfileResult result;

    /** False after a 200 reply that held no readable profile. */
    bool replyReadable = true;

private:
    std::unique_ptr<zarn::CurlRequest> request;

    JUCE_DECLARE_NON_COPYABLE (GetCloudProfileThread)
};
