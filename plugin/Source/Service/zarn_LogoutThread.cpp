/*
 * Signs the user out on the request thread, stopping early on abort.
 */
#include "zarn_LogoutThread.h"

namespace zarn
{
LogoutThread::~LogoutThread()
{
    stopRequest();
}

ApiClient::Response LogoutThread::makeRequest()
{
    return ApiClient::logout (user, abortCheck());
}
} // namespace zarn
