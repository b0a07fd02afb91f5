#pragma once

#include "zarn_ApiRequestThreadBase.h"

namespace zarn
{
/** Signs in: ApiClient::login with the e-mail and password. A 2xx reply without an
    e-mail or a token in it counts as a failure.
    Its owner titles the window "Logging in...". */
class LoginThread : public ApiRequestThreadWithProgressWindow
{
public:
    using ApiRequestThreadWithProgressWindow::ApiRequestThreadWithProgressWindow;
    ~LoginThread() override;

    ApiClient::Response makeRequest() override;
    bool isSuccess() const override;
    // Request fields: set before each launch.
    juce::String email;
    juce::String password;
};
} // namespace zarn
