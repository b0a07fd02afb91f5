/*
 * Wraps a session time's tree so that its three texts read and write as cached properties, and
 * derives the rest from those texts on request. The constructors and the assignment set up the
 * base first and then call bind, since the cached values refer to the base's tree. The range
 * checks rest on minutesOfDay, whose -1 for unreadable text keeps such times from counting as
 * equal or as ending the next day.
 */
#include "zarn_SessionTimeInfo.h"

#include "zarn_UnionFormIds.h"
#include "zarn_UnionJsonValues.h"

namespace zarn
{
SessionTimeInfo::SessionTimeInfo()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

SessionTimeInfo::SessionTimeInfo (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

SessionTimeInfo::SessionTimeInfo (const SessionTimeInfo& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

// The named parameter is an lvalue, so the base is copied and the source stays usable.
SessionTimeInfo::SessionTimeInfo (SessionTimeInfo&& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

SessionTimeInfo& SessionTimeInfo::operator= (const SessionTimeInfo& other)
{
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        // Without a new bind the cached values would go on using the tree held before the
        // assignment.
        bind();
    }

    return *this;
}

SessionTimeInfo::~SessionTimeInfo() = default;

juce::ValueTree SessionTimeInfo::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::SESSION_TIME_INFO);
    newTree.setProperty (UnionIds::start_time, juce::String(), nullptr);
    newTree.setProperty (UnionIds::end_time, juce::String(), nullptr);
    newTree.setProperty (UnionIds::recording_ids, juce::String(), nullptr);
    return newTree;
}

void SessionTimeInfo::bind()
{
    start_time.referTo (tree, UnionIds::start_time, undoManager);
    end_time.referTo (tree, UnionIds::end_time, undoManager);
    recording_ids.referTo (tree, UnionIds::recording_ids, undoManager);
}

juce::String SessionTimeInfo::getHoursText() const
{
    if (start_time.get().isEmpty() || end_time.get().isEmpty())
        return {};

    return start_time.get() + "-" + end_time.get();
}

bool SessionTimeInfo::isEmptyRange() const
{
    const auto start = minutesOfDay (start_time.get());
    // Two unreadable times both give -1, so the start must be valid before equality counts.
    return start >= 0 && start == minutesOfDay (end_time.get());
}

bool SessionTimeInfo::endsNextDay() const
{
    const auto start = minutesOfDay (start_time.get());
    const auto end = minutesOfDay (end_time.get());
    // 10:00pm is 1320 and 2:00am is 120, so that range ends the next day.
    return start >= 0 && end >= 0 && end < start;
}

bool SessionTimeInfo::hasCompleteRange() const
{
    return getHoursText().isNotEmpty() && ! isEmptyRange();
}

int SessionTimeInfo::minutesOfDay (const juce::String& time)
{
    const auto text = time.trim().toLowerCase();
    const bool pm = text.endsWith ("pm");

    if (! pm && ! text.endsWith ("am"))
        return -1;

    const auto clock = text.dropLastCharacters (2).trim();
    const auto hoursText = clock.upToFirstOccurrenceOf (":", false, false);
    const auto minutesText = clock.fromFirstOccurrenceOf (":", false, false);

    // These checks come before getIntValue, which would accept other characters after the digits.
    // containsOnly also passes an empty text, so the lengths are checked too.
    if (! clock.contains (":") || ! hoursText.containsOnly ("0123456789") || ! minutesText.containsOnly ("0123456789")
        || hoursText.isEmpty() || hoursText.length() > 2 || minutesText.length() != 2)
        return -1;

    const auto hours = hoursText.getIntValue();
    const auto minutes = minutesText.getIntValue();

    if (hours < 1 || hours > 12 || minutes > 59)
        return -1;

    // The remainder turns 12 into 0: 12:45am gives 45, 12:45pm gives 765 and 9:15pm gives 1275.
    return ((hours % 12) + (pm ? 12 : 0)) * 60 + minutes;
}

juce::var SessionTimeInfo::toJson() const
{
    auto json = ValueTreeBackedObject::toJson();

    if (auto* object = json.getDynamicObject())
        object->setProperty (UnionIds::recording_ids, UnionJsonValues::commaListToArray (recording_ids.get()));

    return json;
}

juce::var sessionTimesToJson (const ValueTreeObjectArray<SessionTimeInfo>& sessionTimes)
{
    juce::Array<juce::var> items;

    for (const auto& sessionTime : sessionTimes.getAll())
        items.add (sessionTime.toJson());

    return items;
}

juce::String hoursOfEmploymentText (const ValueTreeObjectArray<SessionTimeInfo>& sessionTimes)
{
    juce::StringArray hours;

    // A session time lacking its start or end adds nothing, so no stray comma appears.
    for (const auto& sessionTime : sessionTimes.getAll())
        if (auto text = sessionTime.getHoursText(); text.isNotEmpty())
            hours.add (text);

    return hours.joinIntoString (",");
}
} // namespace zarn
