#pragma once

#include "zarn_ApiRequestThreadBase.h"

namespace zarn
{
/** Looks a profile up by e-mail: ApiClient::lookupCloudProfile. A 404 (no such profile) is
    a normal outcome of the search and counts as success.
    Its owner titles the window "Searching profiles...". */
class ProfileLookupThread : public ApiRequestThreadWithProgressWindow
{
public:
    using ApiRequestThreadWithProgressWindow::ApiRequestThreadWithProgressWindow;
    ~ProfileLookupThread() override;

    ApiClient::Response makeRequest() override;
    bool isSuccess() const override;
    // Request fields: set before each launch.
    ApiClient::User user;
    juce::String lookup;
};
} // namespace zarn
