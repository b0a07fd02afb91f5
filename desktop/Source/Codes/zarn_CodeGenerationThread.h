#pragma once

#include "Api/zarn_ApiWrapper.h"
#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"
#include "zarn_CodeRequests.h"

/**
    Asks the service for codes behind the window "Generating...". The page hands it the whole
    request and the session, read on the message thread, with prepare(); the thread reads no
    file and no document. Its result reaches the page through the page's AsyncUpdater, for every
    status (401 too), unless the thread was told to stop.
*/
class CodeGenerationThread final : public HttpRequestThreadWithProgressWindow
{
public:
    CodeGenerationThread (juce::AsyncUpdater& page, juce::Component* owner);
    ~CodeGenerationThread() override;

    /** Sets the next request; only while the thread is not running. */
    void prepare (CodeRequest request, const zarn::ServiceCredentials& credentials);

    int performRequest() override;

    const CodeRequest& getRequest() const noexcept { return request; }

    /** The reply of the last request; read it in the page's update. */
    const CodeGenerationResult& getResult() const noexcept { return result; }
    int getFlags() const noexcept { return flags; }

    /** The HTTP status of the last request (304 before the first); read it in the update. */
    int getStatus() const noexcept { return status; }

private:
    juce::AsyncUpdater& page;
    CodeRequest request;
    zarn::ServiceCredentials credentials;
    CodeGenerationResult result;
    int flags = 0;
    int status = 304;
};
