#pragma once

#include <zarn_cloud/zarn_cloud.h>

#include "Profiles/zarn_LocalProfileManager.h"

#include <deque>

class GetCloudProfileThread;
class GetParticipantFromURLThread;
class InviteUserThread;
class ParticipantAliasChooser;
class ParticipantAssociationChooser;

/**
    The participants page's requests to the service: looking a profile up (with the invitation
    when none exists, and the name and association choosers), and filling a participant from the
    address of a public profile page. Owns its request threads, the choosers and the address
    popover; everything but the requests runs on the message thread.

    One look-up and one address load run at a time: starting another while one is under way is
    refused with a notice, so the running request's data never changes. Invitations wait in
    turn.
*/
class ParticipantCloudLookup
{
public:
    /** What the lookup needs of the page. */
    struct Host
    {
        virtual ~Host() = default;
        /** The document shown (its PARTICIPANT_LIST, recording and participants). */
        virtual zarn::Rin getSelectedRin() = 0;
        /** The number of participant editors on the page. */
        virtual int getParticipantEditorCount() = 0;
        /** Appends one participant at the end of the list (order index = editors + 1). */
        virtual void appendParticipant (zarn::Participant participant) = 0;
        /** The page: popovers go to its top-level component; alerts show over it. */
        virtual juce::Component& getPage() = 0;
        virtual zarn::Prompts& getPrompts() = 0;
    };

    /** The page (host.getPage()) owns the request threads, held weakly. */
    explicit ParticipantCloudLookup (Host& host);
    /** Stops running requests (at most 500 ms each) and closes the choosers and popover. */
    ~ParticipantCloudLookup();

    void lookUpProfile (const juce::String& text, bool invite);
    void addLookedUpParticipant (zarn::CloudProfileResult profile);
    void showUrlPopover (zarn::Participant participant);

    /** Fills the participant from the profile page at the address. A participant holding more
        than a name and identifiers is replaced only after the user agreed. */
    void loadParticipantFromUrl (zarn::Participant participant, const juce::String& text, juce::Component& alertOwner);

    /** What a profile loaded over the participant would remove, in words ("2 roles",
        "contact details", ...); empty when it holds nothing beyond its name and identifiers. */
    static juce::StringArray describeReplacedData (const zarn::Participant& participant);

    /** True while studios and publishers chosen in the association chooser are appended. */
    bool isAddingAssociations() const noexcept { return addingAssociations; }

    /** True while a request runs, its completion is still to come or invitations wait. */
    bool isWaitingForTheService() const;

private:
    struct Invitation
    {
        juce::String email, artistName;
    };

    void onProfileLookedUp (bool invite);
    void showAliasChooser (zarn::CloudProfileResult profile, juce::StringArray names);
    void showAssociationChooser (zarn::CloudProfileResult profile);
    void continueWithAssociations (zarn::CloudProfileResult profile);
    void appendProfileParticipant (zarn::Participant participant);
    void mergeStudio (const zarn::CloudProfileResult::AssociatedStudio& studio, zarn::CloudProfileResult& profile);
    void mergePublisher (const zarn::CloudProfileResult::Publisher& publisher, zarn::CloudProfileResult& profile);
    void invite (Invitation invitation);
    void startNextInvitation();
    void onInviteFinished();
    bool refusedWhileUrlLoadRuns();
    void requestParticipant (zarn::Participant participant, const juce::URL& address);
    void onParticipantLoaded (zarn::Participant participant);
    void showPopover (zarn::PopoverComponent& popover);

    Host& host;
    bool addingAssociations = false;
    std::unique_ptr<GetParticipantFromURLThread> urlThread;
    std::unique_ptr<GetCloudProfileThread> profileThread;
    std::unique_ptr<InviteUserThread> inviteThread;
    std::deque<Invitation> waitingInvitations;
    bool profileAwaited = false, urlAwaited = false, invitationAwaited = false;
    std::unique_ptr<ParticipantAliasChooser> aliasChooser;
    std::unique_ptr<ParticipantAssociationChooser> associationChooser;
    std::unique_ptr<zarn::ParticipantURLPopover> urlPopover;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ParticipantCloudLookup)
    JUCE_DECLARE_NON_COPYABLE (ParticipantCloudLookup)
};
