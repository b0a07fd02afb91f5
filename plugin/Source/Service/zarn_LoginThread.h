#pragma once

#include "zarn_ApiRequestThreadBase.h"

namespace zarn
{
/** Signs in: ApiClient::login with the e-mail and password. A 2xx reply without an
    e-mail or a token in it, or with one that zarn::SignInText refuses, counts as a failure.
    Its owner titles the window "Logging in...". */
class LoginThread : public ApiRequestThreadWithProgressWindow
{
public:
    using ApiRequestThreadWithProgressWindow::ApiRequestThreadWithProgressWindow;
    ~LoginThread() override;

    ApiClient::Response makeRequest() override;
    bool isSuccess() const override;

    /** The user the reply signs in; empty texts unless isSuccess(). */
    ApiClient::User signedInUser() const;

    /** Why the sign-in failed, for the user; empty after a success. */
    juce::String failureText() const;
    // Request fields: set before each launch.
    juce::String email;
    juce::String password;
};
} // namespace zarn
