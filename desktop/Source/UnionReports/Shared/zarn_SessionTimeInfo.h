#pragma once

#include "zarn_ValueTreeObjectArray.h"

namespace zarn
{
/** One session time of a union form (SESSION_TIME_INFO): its start and end texts and the
    comma-separated references of the recordings made in it. Copies share the tree. */
class SessionTimeInfo : public ValueTreeBackedObject
{
public:
    /** A new default tree (three empty texts), no undo manager. */
    SessionTimeInfo();

    /** Views the given tree (shared) with the undo manager; nothing is changed. */
    SessionTimeInfo (juce::ValueTree tree, juce::UndoManager* undoManager);

    SessionTimeInfo (const SessionTimeInfo& other);
    SessionTimeInfo (SessionTimeInfo&& other);
    SessionTimeInfo& operator= (const SessionTimeInfo& other);
    ~SessionTimeInfo() override;

    /** A new SESSION_TIME_INFO tree with start_time, end_time and recording_ids empty. */
    static juce::ValueTree createDefaultTree();

    /** start_time + "-" + end_time when both are filled, else an empty text. */
    juce::String getHoursText() const;

    /** True when both times are the same time of day (10:00am-10:00am): a session of no time.
        The times stay as chosen; the editors mark the row as missing information. */
    bool isEmptyRange() const;

    /** True when the end is a time of day earlier than the start (10:00pm-2:00am): the session
        ends the next day. */
    bool endsNextDay() const;

    /** Both times filled and not the same time (times that are not read as times of day, such
        as those of an older form, count as a range). */
    bool hasCompleteRange() const;

    /** The minutes since midnight of a time such as 10:00am, 12:45pm or 9:15 pm; -1 when the
        text is not such a time. */
    static int minutesOfDay (const juce::String& time);

    /** The properties as stored, with recording_ids as an array of numbers (an empty text gives
        an empty array). */
    juce::var toJson() const override;

    juce::CachedValue<juce::String> start_time;
    juce::CachedValue<juce::String> end_time;
    juce::CachedValue<juce::String> recording_ids;

private:
    void bind();
};

/** The JSON of every session time of the list, in list order, as an array (empty for no
    session time). */
juce::var sessionTimesToJson (const ValueTreeObjectArray<SessionTimeInfo>& sessionTimes);

/** The hours texts of the session times that have both times, in list order, joined by ",". */
juce::String hoursOfEmploymentText (const ValueTreeObjectArray<SessionTimeInfo>& sessionTimes);
} // namespace zarn
