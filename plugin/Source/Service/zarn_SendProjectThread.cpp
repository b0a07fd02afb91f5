/*
 * Hands the project's texts and recording to the send call on the request thread.
 */
#include "zarn_SendProjectThread.h"

namespace zarn
{
SendProjectThread::~SendProjectThread()
{
    stopRequest();
}

ApiClient::Response SendProjectThread::makeRequest()
{
    return ApiClient::sendCloudProject (user, receivingEmail, title, artistName, albumTitle, recording, abortCheck());
}
} // namespace zarn
