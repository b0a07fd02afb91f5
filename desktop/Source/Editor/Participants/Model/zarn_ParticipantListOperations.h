#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/** Operations on whole participant lists and on the loaded files on disk. */
namespace ParticipantListOperations
{
/** The first of existing with the same name whose legal name, ISNI and IPN do not conflict
    (differ while both are set); -1 when there is none. A participant without a name matches
    nobody. */
int findMatchingParticipant (const juce::Array<zarn::Participant>& existing, const zarn::Participant& participant);

/** Moves the participants of importedList into targetList: matches take the imported data,
    the others are appended numbered on from the target's highest order index. Every studio and
    publisher reference of the import follows the participant it pointed to to its new number;
    one that pointed at no imported participant is dropped. */
void mergeParticipants (juce::ValueTree importedList, juce::ValueTree targetList);

/** Loads the RIN file and merges its participants into targetList; false (and nothing changed)
    when it does not load. */
bool importParticipantsFromRinFile (const juce::File& file, juce::ValueTree targetList);

/** Appends a copy of the participant to every file of the RIN_FILE_LIST on disk, numbered one
    past that file's highest order index. A file that does not load, or already holds the same
    participant, is left untouched. The copy's studio and publisher references are linked by
    name to that file's participants; those naming nobody there are dropped. Stops at the first
    file that cannot be written and returns its failure; the files before keep the copy. Each
    file's load and save run inside writeFile when one is given (the editor's
    EditorSessionState::writeListedFile). */
using ListedFileWrite = std::function<juce::Result (const juce::String& path, const std::function<juce::Result()>& write)>;
juce::Result addToAllLoadedRins (const juce::ValueTree& participant, const juce::ValueTree& rinFileList,
                                 const ListedFileWrite& writeFile = {});
} // namespace ParticipantListOperations
