#pragma once

namespace zarn
{
/** One union recording session of a recording, copied by value. Its JSON object has the keys
    "studio", "sessionType", "startTime" and "endTime" (ISO 8601 texts), in this order. */
struct UnionSession
{
    /** The session's studio; -1 means none. */
    int studio = -1;
    juce::String sessionType;
    juce::Time startTime;
    juce::Time endTime;

    /** A record read from a JSON object: a missing "studio" keeps -1, empty or unparsable times
        read as 0; a value that is not an object gives the defaults. */
    static UnionSession fromJson (const juce::var& json);

    /** A new JSON object; both times are always written as local ISO 8601 with dividers. */
    static juce::var toJson (const UnionSession& session);

    bool operator== (const UnionSession& other) const;
    bool operator!= (const UnionSession& other) const { return ! operator== (other); }
};
} // namespace zarn
