#pragma once

#include "zarn_ApiRequestThreadBase.h"

namespace zarn
{
/** Sends the project to another user: ApiClient::sendCloudProject.
    Its owner titles the window "Sending project...". */
class SendProjectThread : public ApiRequestThreadWithProgressWindow
{
public:
    using ApiRequestThreadWithProgressWindow::ApiRequestThreadWithProgressWindow;
    ~SendProjectThread() override;

    ApiClient::Response makeRequest() override;
    // Request fields: set before each launch.
    ApiClient::User user;
    juce::String receivingEmail;
    juce::String title;
    juce::String artistName;
    juce::String albumTitle;
    juce::var recording;
};
} // namespace zarn
