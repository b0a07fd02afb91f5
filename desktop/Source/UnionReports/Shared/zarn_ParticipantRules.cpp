/*
 * Stateless tests and text helpers over a participant's address and roles and over plain texts;
 * none of them changes what it is given.
 */
#include "zarn_ParticipantRules.h"

namespace zarn
{
juce::String joinStreetAddress (const Participant& participant)
{
    juce::String address = participant.address1.get();

    // The separator needs a first part, so a lone address2 gets no leading comma.
    if (participant.address2.get().isNotEmpty())
        address << (address.isEmpty() ? "" : ", ") << participant.address2.get();

    return address;
}

bool hasProductionRole (const Participant& participant)
{
    return participant.hasRoleWithCategory ("Production");
}

bool hasPerformerRole (const Participant& participant)
{
    // Looked up on the first call only and then reused.
    static const auto performerCategories = DdexValues::getCategoriesForParticipantType ("Performer");

    for (const auto& role : participant.getRoles())
        if (performerCategories.contains (role.category.get()))
            return true;

    return false;
}

bool areConflicting (const juce::String& a, const juce::String& b)
{
    return a.isNotEmpty() && b.isNotEmpty() && a != b;
}

juce::String minutesOfDuration (const juce::String& duration)
{
    juce::StringArray parts;
    // Empty parts count as parts, so "0::25" gives an empty text.
    parts.addTokens (duration, ":", {});
    return parts.size() >= 2 ? parts[1] : juce::String();
}
} // namespace zarn
