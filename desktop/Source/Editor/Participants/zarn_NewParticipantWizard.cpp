/*
 * Hands out the wizard's e-mail field, button and invite tick; the references last as long as the
 * wizard, and the profile manager must outlive it.
 */
#include "zarn_NewParticipantWizard.h"

// Interface only for now; the panel itself comes next.
NewParticipantWizard::NewParticipantWizard (zarn::LocalProfileManager& profiles) : profileManager (profiles) {}
NewParticipantWizard::~NewParticipantWizard() = default;
juce::TextEditor& NewParticipantWizard::getEmailField() noexcept { return emailField; }
juce::Button& NewParticipantWizard::getNextButton() noexcept { return nextButton; }
bool NewParticipantWizard::isInviteTicked() const { return inviteToggle.getToggleState(); }
void NewParticipantWizard::focusEmailField() {}
