#include "zarn_LoginThread.h"

namespace zarn
{
LoginThread::~LoginThread()
{
    stopRequest();
}

ApiClient::Response LoginThread::makeRequest()
{
    return ApiClient::login (email, password, abortCheck());
}

bool LoginThread::isSuccess() const
{
    const auto user = ApiClient::userFromVar (response.json);
    return response.isSuccess() && user.email.isNotEmpty() && user.token.isNotEmpty();
}
} // namespace zarn
