#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/** The saved-profile actions of one participant: "Save As Profile", "Delete Selected Profile"
    and filling the participant from a saved profile. Alerts and popovers show over owner. */
class ParticipantProfileActions
{
public:
    /** Acts on the participant's tree (shared). */
    ParticipantProfileActions (const zarn::Participant& participant, zarn::LocalProfileManager* profiles,
                               zarn::Prompts& prompts, juce::Component& owner);
    ~ParticipantProfileActions();

    /** Opens "Enter Profile Name" over the owner's top-level component, starting with the
        participant's name; a popover already open is replaced. "OK" saves, "Cancel" closes. */
    void showSaveProfilePopover();

    /** Stores the participant as a profile of that name, asking first when the name is taken;
        the outcome is told once the profile file is written. Closes the popover. */
    void saveAsProfile (const juce::String& name);

    /** name is the text the profile box shows; nothing happens when it is empty. Removes the
        first profile of that name. */
    void deleteSelectedProfile (const juce::String& name);

    /** Removes exactly this profile (the profile box's selected one) after asking, so that of
        several profiles sharing a name the one shown goes; nothing happens for no profile. */
    void deleteSelectedProfile (const zarn::LocalProfile& profile);

    /** Fills the participant from the profile; its place in the list (order_index) and what
        belongs to this recording only (participation_date, notes) stay. */
    void loadFromProfile (const zarn::LocalProfile& profile);

    /** The open "Enter Profile Name" popover, or nullptr. */
    zarn::ProfilePopover* getSaveProfilePopover() const noexcept { return popover.get(); }

private:
    void closePopover();

    /** A view of the participant for one action. */
    zarn::Participant getParticipant() const { return zarn::Participant (participantTree, undoManager); }

    // The tree alone: a participant view kept for the editor's lifetime binds every field.
    juce::ValueTree participantTree;
    juce::UndoManager* undoManager = nullptr;
    zarn::LocalProfileManager* profileManager;
    zarn::Prompts& prompts;
    juce::Component& owner;
    std::unique_ptr<zarn::ProfilePopover> popover;

    JUCE_DECLARE_NON_COPYABLE (ParticipantProfileActions)
};
