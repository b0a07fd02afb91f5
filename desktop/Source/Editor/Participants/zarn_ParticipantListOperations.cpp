/*
 * Answers the list operations with fixed results, no match, no import and a failure, and leaves
 * the given trees and files untouched.
 */
#include "zarn_ParticipantListOperations.h"

// Interface only for now.
namespace ParticipantListOperations
{
int findMatchingParticipant (const juce::Array<zarn::Participant>&, const zarn::Participant&) { return -1; }
void mergeParticipants (juce::ValueTree, juce::ValueTree) {}
bool importParticipantsFromRinFile (const juce::File&, juce::ValueTree) { return false; }
juce::Result addToAllLoadedRins (const juce::ValueTree&, const juce::ValueTree&) { return juce::Result::fail ("Not built yet"); }
} // namespace ParticipantListOperations
