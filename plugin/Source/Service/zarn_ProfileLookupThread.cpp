/*
 * Looks the profile up on the request thread and widens success to 404, so isSuccess() can be true
 * while response.isSuccess() is false.
 */
#include "zarn_ProfileLookupThread.h"

namespace zarn
{
ProfileLookupThread::~ProfileLookupThread()
{
    stopRequest();
}

ApiClient::Response ProfileLookupThread::makeRequest()
{
    return ApiClient::lookupCloudProfile (user, lookup, abortCheck());
}

bool ProfileLookupThread::isSuccess() const
{
    return response.isSuccess() || response.status == 404;
}
} // namespace zarn
