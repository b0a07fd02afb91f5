#pragma once

#include <optional>

#include "Threads/zarn_HttpRequestThread.h"

#include <zarn_cloud/zarn_cloud.h>

/**
    Fetches a professional's public profile ("professionals/public/<id>") for the address of
    its page on the web site, and keeps the name and identifiers it gives in participant.

    Set address before starting and read the results in the completion; never change them while
    the thread runs. The participant changes only when the reply is 200 and holds an object.
*/
class GetParticipantFromURLThread final : public HttpRequestThread
{
public:
    explicit GetParticipantFromURLThread (juce::Component* owner);
    ~GetParticipantFromURLThread() override;

    int performRequest() override;

    /** The professional's id in a page address: its last path segment (query and anchor cut
        off) with percent escapes decoded. Empty when the address ends with "/". */
    static juce::String profileIdFromAddress (const juce::URL& address);

    /** Whether an id may be requested: not empty and a safe single path segment (not "." or
        "..", no "/" or "\\", no control characters). */
    static bool isRequestableId (const juce::String& id);

    // Held in an optional and emplaced: assigning a juce::URL copies its empty post data through
    // memcpy with null pointers inside JUCE, which the sanitizer reports.
    std::optional<juce::URL> address;
    zarn::Participant participant { false };

    /** True after a 200 reply whose body was a JSON object. */
    bool profileRead = false;

private:
    JUCE_DECLARE_NON_COPYABLE (GetParticipantFromURLThread)
};
