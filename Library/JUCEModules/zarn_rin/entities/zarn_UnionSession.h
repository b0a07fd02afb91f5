#pragma once

namespace zarn
{
/** One union recording session of a recording, copied by value. Its times are the studio's
    wall-clock times. Its JSON object has the keys "studio", "sessionType", "startTime" and
    "endTime" (ISO 8601 texts with their offset), in this order. */
struct UnionSession
{
    /** The session's studio; -1 means none. */
    int studio = -1;
    juce::String sessionType;
    WallClockTime startTime;
    WallClockTime endTime;

    /** A record read from a JSON object: a missing "studio" keeps -1, empty or unparsable times
        read as none; a value that is not an object gives the defaults. */
    static UnionSession fromJson (const juce::var& json);

    /** A new JSON object; both times are always written (WallClockTime::toISO8601). */
    static juce::var toJson (const UnionSession& session);

    bool operator== (const UnionSession& other) const;
    bool operator!= (const UnionSession& other) const { return ! operator== (other); }
};
} // namespace zarn
