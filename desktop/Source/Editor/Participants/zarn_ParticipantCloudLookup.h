#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/**
    The participants page's requests to the service: looking a profile up (with the invitation
    when none exists, and the name and association choosers), and filling a participant from the
    address of a public profile page. Owns its request threads, the choosers and the address
    popover; everything but the requests runs on the message thread.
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
    void loadParticipantFromUrl (zarn::Participant participant, const juce::String& text, juce::Component& alertOwner);

    /** True while studios and publishers chosen in the association chooser are appended. */
    bool isAddingAssociations() const noexcept { return addingAssociations; }

private:
    Host& host;
    bool addingAssociations = false;

    JUCE_DECLARE_NON_COPYABLE (ParticipantCloudLookup)
};
