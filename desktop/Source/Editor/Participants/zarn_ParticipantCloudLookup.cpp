/*
 * Ties the lookup to its host, which is kept by reference and must outlive it; the request methods
 * return at once and change nothing.
 */
#include "zarn_ParticipantCloudLookup.h"

// Interface only for now.
ParticipantCloudLookup::ParticipantCloudLookup (Host& lookupHost) : host (lookupHost) {}
ParticipantCloudLookup::~ParticipantCloudLookup() = default;
void ParticipantCloudLookup::lookUpProfile (const juce::String&, bool) {}
void ParticipantCloudLookup::addLookedUpParticipant (zarn::CloudProfileResult) {}
void ParticipantCloudLookup::showUrlPopover (zarn::Participant) {}
void ParticipantCloudLookup::loadParticipantFromUrl (zarn::Participant, const juce::String&, juce::Component&) {}
