/*
 * Sends one prepared request on a background thread, stores the parsed reply, its flags and the
 * HTTP status, then wakes the page. The fields have no lock: they are set before the start and
 * read after the update.
 */
#include "zarn_CodeGenerationThread.h"

CodeGenerationThread::CodeGenerationThread (juce::AsyncUpdater& pageToNotify, juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Generating...", ownerComponent, false), page (pageToNotify)
{
}

CodeGenerationThread::~CodeGenerationThread()
{
    // The exchange ends within a second of this; the request is never killed.
    stopThread (-1);
}

void CodeGenerationThread::prepare (CodeRequest nextRequest, const zarn::ServiceCredentials& sessionCredentials)
{
    jassert (! isThreadRunning());
    request = std::move (nextRequest);
    credentials = sessionCredentials;
}

int CodeGenerationThread::performRequest()
{
    // An empty request ends without waking the page.
    if (request.items.isEmpty())
        return 0;

    setProgress (-1.0);

    int replyStatus = 0;
    const auto body = ApiWrapper::sendJson (request.modelPath(), request.makeBody(), false, &replyStatus, 0,
                                            { credentials, [this] { return threadShouldExit(); } });

    if (threadShouldExit())
        return 0;

    result.parse (body);
    flags = decodeCodeResponseFlags (result.responseCode);
    status = replyStatus;
    // Comes last, so the page finds every result field already filled.
    page.triggerAsyncUpdate();
    return replyStatus;
}
