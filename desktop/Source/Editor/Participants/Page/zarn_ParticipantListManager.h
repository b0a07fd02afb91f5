#pragma once

#include "Editor/zarn_EditorSessionState.h"
#include "zarn_ParticipantCloudLookup.h"
#include "zarn_ParticipantEditor.h"

class ParticipantEditorContainer;

/**
    What the participants page does to its list as a whole: appending, deleting after a
    question, the role filter, expanding and collapsing every editor, renumbering, importing the
    participants of another RIN file, copying one participant into every loaded file, and the
    service look-ups (through its ParticipantCloudLookup).

    Everything ends as a change of the document's trees, which the page follows.
*/
class ParticipantListManager : public ParticipantCloudLookup::Host
{
public:
    ParticipantListManager (ParticipantEditorContainer& page, EditorSessionState& state,
                            juce::OwnedArray<ParticipantEditor>& editors, zarn::Prompts& prompts);
    ~ParticipantListManager() override;

    /** Appends the participant at the end of the list with order index (editors + 1). */
    void appendParticipant (zarn::Participant participant) override;

    /** Asks (Alerts::removeParticipant) and removes the editor's participant on "Remove". */
    void deleteParticipant (ParticipantEditor& editor);

    /** Removes the tree from the list; nothing when it is no longer in it. */
    void removeParticipant (const juce::ValueTree& participantTree);

    /** Shows the editors with a role of the filter's group ("" shows every one, and puts the
        editors back into list order); remembers the filter. */
    void applyRoleFilter (const juce::String& filter, bool relayout);
    const juce::String& getRoleFilter() const noexcept { return roleFilter; }

    /** Collapses or expands every editor, then lays the page out. */
    void setAllCollapsed (bool collapsed);

    /** Gives every participant its 1-based list position as order index. The studio and
        publisher references that named a participant by its old number follow it. */
    void renumber();

    /** Asks for a RIN file ("Select RIN File") and merges its participants into the list. */
    void importParticipantsFromRinFile();

    /** Appends a copy of the participant to every loaded file on disk; a file that cannot be
        written stops it with Alerts::participantNotAdded. */
    void addToAllLoadedRins (const juce::ValueTree& participantTree);

    void lookUpProfile (const juce::String& text, bool invite);
    void addLookedUpParticipant (zarn::CloudProfileResult result);
    void showUrlPopover (ParticipantEditor& editor);
    bool isAddingAssociations() const noexcept;

    zarn::Rin getSelectedRin() override;
    int getParticipantEditorCount() override;
    juce::Component& getPage() override;
    zarn::Prompts& getPrompts() override;

    /** True when one of the participant's roles belongs to the filter's group. */
    static bool matchesRoleFilter (const zarn::Participant& participant, const juce::String& filter);

private:
    juce::ValueTree listTree() const;

    ParticipantEditorContainer& page;
    EditorSessionState& session;
    juce::OwnedArray<ParticipantEditor>& editors;
    zarn::Prompts& prompts;
    juce::String roleFilter;
    ParticipantCloudLookup cloudLookup;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ParticipantListManager)
    JUCE_DECLARE_NON_COPYABLE (ParticipantListManager)
};
