#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

/**
    Changes one flag of a published recording or release: PUT of a one-property JSON object to
    <model>/<id>, then posts CommandIds::displayUpdateResult to its target. An id that is empty
    or unsafe in an address sends nothing and leaves the status 0. Its "Loading..." window has
    a Cancel button, which ends the request and posts nothing.
*/
class UpdateThread : public HttpRequestThreadWithProgressWindow
{
public:
    UpdateThread (juce::Component* owner, juce::ApplicationCommandTarget* commandTarget);

    /** Stops a request under way (within a second) before the results go. */
    ~UpdateThread() override;

    int performRequest() override;

    /** Makes the body a JSON object with the single property key = value (a JSON string). */
    void setProperty (const juce::String& key, const juce::String& value);

    juce::String id, model, body;
    juce::ApplicationCommandTarget* target = nullptr;
    int status = 0;
};
