#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include <zarn_rin/zarn_rin.h>

/**
    Fetches the signed-in user's published recordings (optionally those matching a search) and
    the albums they belong to, then posts CommandIds::displayUserEntries to its target. The
    user id and search text are cleared after each request.
*/
class GetEntriesThread : public HttpRequestThreadWithProgressWindow
{
public:
    GetEntriesThread (juce::Component* owner, juce::ApplicationCommandTarget* commandTarget);

    /** Stops a request under way (within a second) before the results go. */
    ~GetEntriesThread() override;

    int performRequest() override;

    /** Reads a reply: one recording per element of a JSON array and, for each whose album has a
        title, that album. Any other reply gives nothing. */
    void readReply (const juce::String& body);

    juce::Array<zarn::Recording> recordings;
    juce::Array<juce::Array<zarn::Album>> albums;
    juce::ApplicationCommandTarget* target = nullptr;
    int status = 0;
    juce::String userId, searchText, model;
};
