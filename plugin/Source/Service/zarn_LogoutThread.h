#pragma once

#include "zarn_ApiRequestThreadBase.h"

namespace zarn
{
/** Signs out: ApiClient::logout with the user.
    Its owner titles the window "Logging out...". */
class LogoutThread : public ApiRequestThreadWithProgressWindow
{
public:
    using ApiRequestThreadWithProgressWindow::ApiRequestThreadWithProgressWindow;
    ~LogoutThread() override;

    ApiClient::Response makeRequest() override;
    // Request fields: set before each launch.
    ApiClient::User user;
};
} // namespace zarn
