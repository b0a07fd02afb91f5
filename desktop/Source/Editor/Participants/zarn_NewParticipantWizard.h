#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/**
    The panel below the participants that adds one: look-up by e-mail address or profile code,
    "Enter Manually", a saved profile, or "Cancel". The page connects the callbacks.
*/
class NewParticipantWizard : public juce::Component
{
public:
    explicit NewParticipantWizard (zarn::LocalProfileManager& profiles);
    ~NewParticipantWizard() override;

    /** After the wizard's own handling of a change of the e-mail field's text. */
    std::function<void (const juce::String& text)> onEmailTextChanged;
    /** "Next >" was clicked. */
    std::function<void()> onNext;
    std::function<void()> onCancel;
    std::function<void()> onEnterManually;
    /** A saved profile was chosen in the saved-profile box or its search. */
    std::function<void (const zarn::LocalProfile& profile)> onProfileChosen;

    juce::TextEditor& getEmailField() noexcept;
    juce::Button& getNextButton() noexcept;
    bool isInviteTicked() const;
    void focusEmailField();

private:
    zarn::LocalProfileManager& profileManager;
    juce::TextEditor emailField;
    juce::ToggleButton inviteToggle;
    juce::TextButton nextButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewParticipantWizard)
};
