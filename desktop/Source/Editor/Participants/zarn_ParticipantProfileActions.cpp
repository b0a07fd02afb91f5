/*
 * Ties the profile actions to one participant, held by value; the profile manager, prompts and
 * owner are kept by pointer or reference, so they must outlive this object.
 */
#include "zarn_ParticipantProfileActions.h"

// Interface only for now.
ParticipantProfileActions::ParticipantProfileActions (zarn::Participant p, zarn::LocalProfileManager* profiles,
                                                      zarn::Prompts& prompter, juce::Component& alertOwner)
    : participant (p), profileManager (profiles), prompts (prompter), owner (alertOwner)
{
}
ParticipantProfileActions::~ParticipantProfileActions() = default;
void ParticipantProfileActions::showSaveProfilePopover() {}
void ParticipantProfileActions::saveAsProfile (const juce::String&) {}
void ParticipantProfileActions::deleteSelectedProfile (const juce::String&) {}
void ParticipantProfileActions::loadFromProfile (const zarn::LocalProfile&) {}
