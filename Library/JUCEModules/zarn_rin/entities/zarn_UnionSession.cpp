/*
 * Converts a union session to and from its JSON object and compares sessions by value. Both
 * directions share the keys below, and the time texts are left to WallClockTime.
 */
namespace zarn
{
namespace
{
const juce::Identifier studioKey ("studio");
const juce::Identifier sessionTypeKey ("sessionType");
const juce::Identifier startTimeKey ("startTime");
const juce::Identifier endTimeKey ("endTime");

// A missing key gives an empty text, which reads as no time.
WallClockTime readTime (const juce::DynamicObject& object, const juce::Identifier& key)
{
    return WallClockTime::fromISO8601 (object.getProperty (key).toString());
}
} // namespace

UnionSession UnionSession::fromJson (const juce::var& json)
{
    UnionSession session;

    if (auto* object = json.getDynamicObject())
    {
        // Without this check a missing key would convert to 0 and replace the -1 that means none.
        if (object->hasProperty (studioKey))
            session.studio = (int) object->getProperty (studioKey);

        session.sessionType = object->getProperty (sessionTypeKey).toString();
        session.startTime = readTime (*object, startTimeKey);
        session.endTime = readTime (*object, endTimeKey);
    }

    return session;
}

juce::var UnionSession::toJson (const UnionSession& session)
{
    auto* object = new juce::DynamicObject();
    // The var takes ownership of the new object by reference count.
    juce::var json (object);

    object->setProperty (studioKey, session.studio);
    object->setProperty (sessionTypeKey, session.sessionType);
    object->setProperty (startTimeKey, session.startTime.toISO8601());
    object->setProperty (endTimeKey, session.endTime.toISO8601());
    return json;
}

// Times compare without their offset, so 10:00-05:00 equals 10:00+01:00.
bool UnionSession::operator== (const UnionSession& other) const
{
    return studio == other.studio && sessionType == other.sessionType
        && startTime == other.startTime && endTime == other.endTime;
}
} // namespace zarn
