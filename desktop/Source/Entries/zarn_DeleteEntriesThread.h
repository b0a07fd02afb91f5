#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

/**
    Deletes one published recording or release: DELETE <model>/<id>, keeping the reply's
    "response" text, then posts CommandIds::displayDeleteResult to its target. An id that is
    empty or unsafe in an address sends nothing and leaves the status 0. The id is cleared after
    each request; the model stays for the result display.
*/
class DeleteEntriesThread : public HttpRequestThreadWithProgressWindow
{
public:
    DeleteEntriesThread (juce::Component* owner, juce::ApplicationCommandTarget* commandTarget);

    /** Stops a request under way (within a second) before the results go. */
    ~DeleteEntriesThread() override;

    int performRequest() override;

    juce::ApplicationCommandTarget* target = nullptr;
    int status = 0;
    juce::String responseText, id, model;
};
