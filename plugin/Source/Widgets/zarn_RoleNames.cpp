/*
 * Copies display names out of the DDEX value tables, into a fresh or a shared array.
 */
#include "zarn_RoleNames.h"

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
juce::StringArray getStudioRoleNames()
{
    juce::StringArray names;

    for (const auto& value : DdexValues::getValuesForCategory ("Studio"))
        names.add (value.displayName);

    return names;
}

const juce::StringArray& getProfessionalRoleNames()
{
    static juce::StringArray names;

    // Filled on first use without a lock; an empty result is looked up again next time.
    if (names.isEmpty())
        for (const auto& value : DdexValues::getValuesForParticipantType ("Professional"))
            names.add (value.displayName);

    return names;
}
} // namespace zarn
