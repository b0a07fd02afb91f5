#pragma once

namespace zarn::RinMigration
{
/** True when a role detail of any participant of the list is an older role name. Reads only. */
bool hasLegacyRoles (const juce::ValueTree& participantList);

/** Replaces every older role name by its current name; categories stay. */
void renameLegacyRoles (juce::ValueTree& participantList);

/** True when a participant of the list has a role whose detail is "Featuring". Reads only. */
bool hasFeaturingRole (const juce::ValueTree& participantList);

/** Sets is_featured to "Yes" on every participant with a role "Featuring"; roles stay. */
void markFeaturedParticipants (juce::ValueTree& participantList);

/** True when a role detail of any participant of the list is a withdrawn role name. Reads only. */
bool hasWithdrawnRoles (const juce::ValueTree& participantList);

/** Empties every role detail that is a withdrawn role name; the roles stay. */
void clearWithdrawnRoles (juce::ValueTree& participantList);
} // namespace zarn::RinMigration
