#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/** The saved-profile actions of one participant: "Save As Profile", "Delete Selected Profile"
    and filling the participant from a saved profile. Alerts and popovers show over owner. */
class ParticipantProfileActions
{
public:
    ParticipantProfileActions (zarn::Participant participant, zarn::LocalProfileManager* profiles,
                               zarn::Prompts& prompts, juce::Component& owner);
    ~ParticipantProfileActions();

    void showSaveProfilePopover();
    void saveAsProfile (const juce::String& name);
    /** name is the text the profile box shows; nothing happens when it is empty. */
    void deleteSelectedProfile (const juce::String& name);
    void loadFromProfile (const zarn::LocalProfile& profile);

private:
    zarn::Participant participant;
    zarn::LocalProfileManager* profileManager;
    zarn::Prompts& prompts;
    juce::Component& owner;

    JUCE_DECLARE_NON_COPYABLE (ParticipantProfileActions)
};
