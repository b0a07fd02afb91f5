/*
 * Makes the sign-in call on the request thread, then works out the verdict, the user and the error
 * text afresh from the stored reply.
 */
#include "zarn_LoginThread.h"

#include <zarn_cloud/zarn_cloud.h>

namespace zarn
{
LoginThread::~LoginThread()
{
    // The base destructor would stop the thread only after email and password had been destroyed.
    stopRequest();
}

ApiClient::Response LoginThread::makeRequest()
{
    return ApiClient::login (email, password, abortCheck());
}

bool LoginThread::isSuccess() const
{
    const auto user = ApiClient::userFromReply (response.json);
    return response.isSuccess() && user && user->email.isNotEmpty() && user->token.isNotEmpty();
}

ApiClient::User LoginThread::signedInUser() const
{
    // isSuccess() has just found a user in this same reply, so the optional holds a value here.
    return isSuccess() ? *ApiClient::userFromReply (response.json) : ApiClient::User();
}

juce::String LoginThread::failureText() const
{
    if (isSuccess())
        return {};

    if (response.isSuccess() && ! ApiClient::userFromReply (response.json))
        return zarn::SignInText::refusedText();

    // A 2xx reply that signed nobody in reads as a refusal.
    return ApiClient::connectionErrorText (response.isSuccess() ? 400 : response.status);
}
} // namespace zarn
