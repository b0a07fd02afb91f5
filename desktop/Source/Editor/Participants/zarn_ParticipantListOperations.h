#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/** Operations on whole participant lists and on the loaded files on disk. */
namespace ParticipantListOperations
{
/** The first of existing with the same name whose legal name, ISNI and IPN do not conflict;
    -1 when there is none. */
int findMatchingParticipant (const juce::Array<zarn::Participant>& existing, const zarn::Participant& participant);

/** Moves the participants of importedList into targetList: matches take the imported data,
    the others are appended with their studio and publisher references kept pointing at them. */
void mergeParticipants (juce::ValueTree importedList, juce::ValueTree targetList);

/** Loads the RIN file and merges its participants into targetList; false (and nothing changed)
    when it does not load. */
bool importParticipantsFromRinFile (const juce::File& file, juce::ValueTree targetList);

/** Appends a copy of the participant to every file of the RIN_FILE_LIST on disk. Stops at the
    first file that cannot be written and returns its failure. */
juce::Result addToAllLoadedRins (const juce::ValueTree& participant, const juce::ValueTree& rinFileList);
} // namespace ParticipantListOperations
