#pragma once

#include "zarn_ParticipantBadgeManager.h"
#include "zarn_ParticipantEditorFields.h"
#include "zarn_ParticipantOperationsMenu.h"
#include "zarn_ParticipantProfileHeader.h"
#include "Editor/Participants/Popovers/zarn_NewPublisherWizard.h"
#include "Editor/Participants/Popovers/zarn_NewStudioWizard.h"

/**
    The full editor of one participant: the saved-profile bar, the fields with the role and
    publisher lists, the operations menu and the status badge. Every field edits the
    participant's tree in place. A role or publisher row's "Create New ..." opens a popover that
    makes the new studio or publisher, which goes to the nearest ancestor implementing Listener.
*/
class ExpandedParticipantEditor : public ParticipantBadgeManager, public ParticipantPublisherList::Listener, public ParticipantRoleList::Listener
{
public:
    /** Receives the studios and publishers created from inside an expanded editor. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** A new publisher for the edited participant, asked for by the row of the given
            reference: the receiver adds the publisher and points that reference to it. */
        virtual void publisherCreated (zarn::Participant publisher, zarn::Participant participant,
                                       zarn::PublisherRef askingReference) = 0;

        /** A new studio for the role whose row asked. */
        virtual void studioCreated (zarn::Participant studio, zarn::Role role) = 0;
    };

    /** Shares the participant's tree; the choices and the saved profiles may be absent. */
    ExpandedParticipantEditor (const zarn::Participant& participant, zarn::RoleReferenceItemManager* referenceItemManager,
                               zarn::LocalProfileManager* profileManager);

    /** The same for a PARTICIPANT tree read as it is: a page of many participants builds one for
        each, with no participant view binding every property. */
    ExpandedParticipantEditor (const juce::ValueTree& participantTree, juce::UndoManager* undoManager,
                               zarn::RoleReferenceItemManager* referenceItemManager, zarn::LocalProfileManager* profileManager);
    ~ExpandedParticipantEditor() override;

    /** Called whenever the content height may have changed. */
    std::function<void()> onHeightChanged;

    void createNewPublisher (zarn::Participant participant, zarn::PublisherRef askingReference) override;
    void createNewStudio (zarn::Role role) override;

    ParticipantOperationsMenu& getOperationsMenu() noexcept { return *operationsMenu; }
    ParticipantProfileHeader& getProfileHeader() noexcept { return *profileHeader; }
    ParticipantEditorFields& getFields() noexcept { return *fields; }
    NewPublisherWizard* getNewPublisherWizard() const noexcept { return newPublisherWizard.get(); }
    NewStudioWizard* getNewStudioWizard() const noexcept { return newStudioWizard.get(); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

private:
    void relayout();
    Listener* findListener() const;
    void showPopover (NewReferenceWizard& popover);

    std::unique_ptr<ParticipantOperationsMenu> operationsMenu;
    std::unique_ptr<ParticipantProfileHeader> profileHeader;
    std::unique_ptr<ParticipantEditorFields> fields;
    std::unique_ptr<NewPublisherWizard> newPublisherWizard;
    std::unique_ptr<NewStudioWizard> newStudioWizard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExpandedParticipantEditor)
};
