/*
 * Takes the id from a page address, checks it, requests the public profile and copies its texts
 * into participant.
 */
#include "zarn_GetParticipantFromURLThread.h"

#include "Api/zarn_ApiWrapper.h"

GetParticipantFromURLThread::GetParticipantFromURLThread (juce::Component* ownerComponent)
    : HttpRequestThread ("Get Participant Thread", ownerComponent)
{
}

GetParticipantFromURLThread::~GetParticipantFromURLThread()
{
    stopThread (-1);
}

juce::String GetParticipantFromURLThread::profileIdFromAddress (const juce::URL& pageAddress)
{
    // Decoding comes before isRequestableId(), so an escaped slash is caught: "a%2Fb" becomes
    // "a/b" and is refused.
    const auto segment = pageAddress.toString (false).fromLastOccurrenceOf ("/", false, false);

    // In a path "+" is itself, not a blank.
    return juce::URL::removeEscapeChars (segment.replace ("+", "%2B"));
}

bool GetParticipantFromURLThread::isRequestableId (const juce::String& id)
{
    return id.isNotEmpty() && zarn::AddressText::isSafePathSegment (id);
}

int GetParticipantFromURLThread::performRequest()
{
    profileRead = false;
    // No address gives an empty id, so the run ends with 0 before a request is made.
    const auto id = address.has_value() ? profileIdFromAddress (*address) : juce::String();

    if (! isRequestableId (id))
        return 0;

    int status = 0;
    const auto body = ApiWrapper::getFromModel ("professionals/public", id, false, {}, &status, true);

    if (status != 200)
        return status;

    juce::var reply;
    profileRead = zarn::JsonText::parse (body, reply).wasOk() && reply.getDynamicObject() != nullptr;

    if (profileRead)
    {
        // A missing key gives an empty text, which replaces what the field held before.
        const auto text = [&reply] (const char* key) { return reply.getProperty (key, {}).toString(); };

        participant.name = text ("name");
        participant.isni = text ("isni");
        participant.ipi_cae = text ("ipi_cae");
        participant.ipn = text ("ipn");
        participant.hashid = text ("hashid");
    }

    return status;
}
