/*
 * Looks up profiles on the online service and turns the answers into participants of the selected
 * document. Separate request threads serve look-ups, loading from a URL and invitations; inputs
 * and results live in the thread objects, so a busy thread is given no new request. A look-up goes
 * through the alias choice and the association choice where they are needed and ends in the host's
 * appendParticipant. A URL load overwrites an existing participant instead, after a question when
 * filled-in data would be lost. Invitations wait in a queue and go out one at a time.
 */
#include "zarn_ParticipantCloudLookup.h"

#include "Alerts/zarn_Alerts.h"
#include "Editor/Participants/Expanded/zarn_ExpandedParticipantEditor.h"
#include "Editor/Participants/Popovers/zarn_ParticipantAliasChooser.h"
#include "Editor/Participants/Popovers/zarn_ParticipantAssociationChooser.h"
#include "Editor/Participants/Threads/zarn_GetCloudProfileThread.h"
#include "Editor/Participants/Threads/zarn_GetParticipantFromURLThread.h"
#include "Editor/Participants/Threads/zarn_InviteUserThread.h"

namespace
{
constexpr int stopWaitMilliseconds = 500;
const auto requestPriority = juce::Thread::Priority::low;

zarn::AlertWindow lookupStillRunning()
{
    return { "Look-up in progress", "The previous profile look-up has not finished yet. Try again once it has." };
}

zarn::AlertWindow loadStillRunning()
{
    return { "Loading in progress", "The previous profile is still being loaded. Try again once it has finished." };
}

/** The service gave no answer that says whether a profile exists: nothing is added and no
    invitation is sent. */
zarn::AlertWindow lookupFailed (const juce::String& text, int status)
{
    const auto what = "\"" + text + "\"";

    // Status 0 is treated as no answer at all, so the notice speaks of the connection instead of a
    // status code.
    if (status == 0)
        return { "Profile look-up failed",
                 "The Orvane service could not be reached to look up " + what
                     + ". Make sure the Internet connection is active, and try again." };

    return { "Profile look-up failed",
             "The Orvane service could not look up " + what + " (status " + juce::String (status)
                 + "). No participant was added and no invitation was sent. Try again later." };
}

/** Whether a request thread is busy: running, or finished with a completion still to come
    (none comes after a 401). */
bool isBusy (const HttpRequestThread& thread, bool completionAwaited)
{
    // A thread can have stopped while its completion is still pending, and a new request would
    // then overwrite the fields that completion reads. After a 401 the awaited flag stays set, so
    // without the exception the thread would count as busy for good.
    return thread.isThreadRunning() || (completionAwaited && thread.getHttpStatus() != 401);
}

/** The result with a participant tree of its own, so that the document never shares a tree
    with the request thread. */
zarn::CloudProfileResult copyOf (const zarn::CloudProfileResult& result)
{
    // Copying the struct copies a ValueTree handle that still refers to the same shared data;
    // createCopy is what separates the two.
    auto copy = result;
    copy.participant = zarn::Participant (result.participant.tree.createCopy(), nullptr);
    return copy;
}

/** The expanded editors inside the component, at any depth. */
void findExpandedEditors (juce::Component& component, juce::Array<ExpandedParticipantEditor*>& found)
{
    for (auto* child : component.getChildren())
    {
        // The search does not go inside an editor it has found, so an editor nested in another
        // would not be listed.
        if (auto* editor = dynamic_cast<ExpandedParticipantEditor*> (child))
            found.add (editor);
        else
            findExpandedEditors (*child, found);
    }
}
} // namespace

ParticipantCloudLookup::ParticipantCloudLookup (Host& lookupHost)
    : host (lookupHost),
      urlThread (std::make_unique<GetParticipantFromURLThread> (&lookupHost.getPage())),
      profileThread (std::make_unique<GetCloudProfileThread> (&lookupHost.getPage())),
      inviteThread (std::make_unique<InviteUserThread> (&lookupHost.getPage()))
{
}

ParticipantCloudLookup::~ParticipantCloudLookup()
{
    // The completions capture this, so they are cleared before anything else is torn down. All
    // threads are told to stop before the first wait, which lets them wind down side by side
    // instead of one after the other.
    const std::initializer_list<HttpRequestThread*> threads { urlThread.get(), profileThread.get(), inviteThread.get() };

    for (auto* thread : threads)
    {
        thread->completion = nullptr;
        thread->signalThreadShouldExit();
    }

    // Multipart requests end as soon as they are asked to; a request that cannot be cut off is
    // waited for when its thread is deleted rather than killed, which could leave locks held.
    for (auto* thread : threads)
        thread->waitForThreadToExit (stopWaitMilliseconds);

    urlThread.reset();
    profileThread.reset();
    inviteThread.reset();

    urlPopover.reset();
    aliasChooser.reset();
    associationChooser.reset();
}

bool ParticipantCloudLookup::isWaitingForTheService() const
{
    // Queued invitations count as well, because between two requests the invite thread itself may
    // be idle.
    return isBusy (*profileThread, profileAwaited) || isBusy (*urlThread, urlAwaited)
        || isBusy (*inviteThread, invitationAwaited) || ! waitingInvitations.empty();
}

//==============================================================================
void ParticipantCloudLookup::lookUpProfile (const juce::String& text, bool shouldInvite)
{
    // Refusing here protects lookupText and the result, which onProfileLookedUp reads from the
    // thread object after the request has ended.
    if (isBusy (*profileThread, profileAwaited))
    {
        host.getPrompts().tell (lookupStillRunning());
        return;
    }

    // Text with a time code in it is reduced to that code; other text is looked up as typed.
    profileThread->lookupText = zarn::containsTimeCode (text) ? zarn::extractTimeCode (text) : text;
    profileThread->completion = [this, shouldInvite] {
        profileAwaited = false;
        onProfileLookedUp (shouldInvite);
    };

    // Set before the thread starts, so there is no moment at which a request that finishes quickly
    // looks idle while its completion is still due.
    profileAwaited = true;
    profileThread->startThread (requestPriority);
}

void ParticipantCloudLookup::onProfileLookedUp (bool shouldInvite)
{
    const auto text = profileThread->lookupText;
    const auto status = profileThread->getHttpStatus();
    // Judged from the text that was sent, so a look-up by code neither invites nobody's address
    // nor fills in the e-mail field.
    const auto isEmailAddress = juce::URL::isProbablyAnEmailAddress (text);

    zarn::CloudProfileResult profile;

    // A 200 whose reply could not be read falls through to the failure notice. A 404 leaves the
    // profile as constructed and still adds a participant, carrying the e-mail address if one was
    // typed.
    if (status == 200 && profileThread->replyReadable)
    {
        profile = copyOf (profileThread->result);
    }
    else if (status == 404)
    {
        // Only the service's answer that there is no such profile calls for an invitation.
        if (isEmailAddress && shouldInvite)
            invite ({ text, host.getSelectedRin().recording.artist_name.get() });
    }
    else
    {
        host.getPrompts().tell (lookupFailed (text, status));
        return;
    }

    if (isEmailAddress)
        profile.participant.email = text;

    addLookedUpParticipant (std::move (profile));
}

void ParticipantCloudLookup::addLookedUpParticipant (zarn::CloudProfileResult profile)
{
    auto& participant = profile.participant;

    // A profile that has a name keeps it and its aliases untouched. Without one, "Ann,Bo" opens
    // the chooser, "Ann" alone becomes the name and leaves the aliases empty, and an empty list
    // goes on without a name.
    if (participant.name.get().isEmpty())
    {
        // Commas between double quotes do not split; empty names are kept.
        const auto names = juce::StringArray::fromTokens (participant.other_aliases.get(), ",", "\"");

        if (names.size() > 1)
        {
            showAliasChooser (std::move (profile), names);
            return;
        }

        if (names.size() == 1)
        {
            participant.name = names[0];
            participant.other_aliases = juce::String();
        }
    }

    continueWithAssociations (std::move (profile));
}

void ParticipantCloudLookup::continueWithAssociations (zarn::CloudProfileResult profile)
{
    // One named studio or one publisher is enough to ask; otherwise the participant is added
    // straight away.
    if (profile.associatedStudio.name.isNotEmpty() || ! profile.publishers.isEmpty())
        showAssociationChooser (std::move (profile));
    else
        appendProfileParticipant (profile.participant);
}

void ParticipantCloudLookup::appendProfileParticipant (zarn::Participant participant)
{
    host.appendParticipant (std::move (participant));
}

//==============================================================================
void ParticipantCloudLookup::showPopover (zarn::PopoverComponent& popover)
{
    // Placed on the top-level component so that the popover covers the whole window, not just the
    // page. Ownership stays with this class.
    auto* top = host.getPage().getTopLevelComponent();
    top->addAndMakeVisible (popover);
    popover.setBounds (top->getLocalBounds());
    popover.centreBoxAt (top->getLocalBounds().getCentre());

    if (popover.isShowing() && popover.getWantsKeyboardFocus())
        popover.grabKeyboardFocus();
}

void ParticipantCloudLookup::showAliasChooser (zarn::CloudProfileResult profile, juce::StringArray names)
{
    aliasChooser = std::make_unique<ParticipantAliasChooser> (names);

    // The lambda holds its own copies of the profile and the names and changes them, hence
    // mutable.
    aliasChooser->onNameSelected = [this, profile, names] (const juce::String& name) mutable {
        profile.participant.name = name;
        // Choosing "Bo" from "Ann,Bo,Cy" leaves "Ann,Cy" as the aliases; repeated entries of the
        // chosen name go as well.
        names.removeString (name);
        profile.participant.other_aliases = names.joinIntoString (",");
        continueWithAssociations (profile);
        // The running lambda belongs to the chooser, so the chooser is handed over to be deleted
        // later; destroying it here would destroy the captures in use.
        zarn::RetiredComponents::retireUntilNextMessage (std::move (aliasChooser));
    };

    // Cancelling skips the choice, not the participant: it is added with an empty name and its
    // full alias list, and its associations are not offered.
    aliasChooser->onCancel = [this, profile] {
        appendProfileParticipant (profile.participant);
        zarn::RetiredComponents::retireUntilNextMessage (std::move (aliasChooser));
    };

    showPopover (*aliasChooser);
}

void ParticipantCloudLookup::showAssociationChooser (zarn::CloudProfileResult profile)
{
    associationChooser = std::make_unique<ParticipantAssociationChooser> (profile.publishers, profile.associatedStudio);

    // Publisher and studio are merged first, because the participant's references need their order
    // indexes before it is appended itself.
    associationChooser->onNext = [this, profile]() mutable {
        if (const auto* publisher = associationChooser->getSelectedPublisher())
            mergePublisher (*publisher, profile);

        if (const auto* studio = associationChooser->getSelectedStudio())
            mergeStudio (*studio, profile);

        // Lowered before the next append, so the flag covers just the studio and publisher added
        // on the participant's behalf.
        addingAssociations = false;
        appendProfileParticipant (profile.participant);
        zarn::RetiredComponents::retireUntilNextMessage (std::move (associationChooser));
    };

    // The participant is still added, without references to the offered studio or publishers.
    associationChooser->onCancel = [this, profile] {
        appendProfileParticipant (profile.participant);
        zarn::RetiredComponents::retireUntilNextMessage (std::move (associationChooser));
    };

    showPopover (*associationChooser);
}

void ParticipantCloudLookup::mergeStudio (const zarn::CloudProfileResult::AssociatedStudio& studio,
                                          zarn::CloudProfileResult& profile)
{
    const auto existing = host.getSelectedRin().findParticipant (studio.name, [] (const zarn::Participant& p) { return p.isStudio(); });
    zarn::StudioRef reference;

    // A parent shows that the participant found is part of a document; without one, a new studio
    // is created.
    if (existing.tree.getParent().isValid())
    {
        auto sessionType = studio.sessionType;

        // The looked-up session type wins. If it is empty, the first non-empty detail among the
        // existing studio's studio roles is used.
        for (const auto& role : existing.getRoles())
            if (sessionType.isEmpty() && role.category.get() == zarn::Participant::studioCategory())
                sessionType = role.detail.get();

        reference = zarn::StudioRef (existing.order_index.get(), studio.name, sessionType);
    }
    else
    {
        const auto sessionType = studio.sessionType.isNotEmpty() ? studio.sessionType : juce::String ("Production");

        zarn::Participant created (false);
        created.name = studio.name;
        created.country = studio.country;
        created.roleList.tree.appendChild (zarn::Role (zarn::Participant::studioCategory(), sessionType).tree, nullptr);

        addingAssociations = true;
        host.appendParticipant (created);
        // Nothing here numbers the new studio, so its order index is read after the host has
        // appended it.
        reference = zarn::StudioRef (created.order_index.get(), studio.name, sessionType);
    }

    // The role objects are handles to the participant's own trees, so writing through these copies
    // changes the participant. copyPropertiesFrom also removes properties that the new reference
    // lacks.
    for (auto role : profile.participant.getRoles())
        role.studioRef.tree.copyPropertiesFrom (reference.tree, nullptr);
}

void ParticipantCloudLookup::mergePublisher (const zarn::CloudProfileResult::Publisher& publisher,
                                             zarn::CloudProfileResult& profile)
{
    auto& participant = profile.participant;
    const auto existing = host.getSelectedRin().findParticipant (publisher.name, [] (const zarn::Participant& p) { return p.isPublisher(); });
    juce::String orderIndex;

    // As in mergeStudio, a publisher already in the document is reused by its number, which avoids
    // a second entry of the same name.
    if (existing.tree.getParent().isValid())
    {
        orderIndex = existing.order_index.get();
    }
    else
    {
        const auto value = zarn::DdexValues::getSecond (zarn::DdexValues::getValuesForCategory ("Organization"));

        zarn::Participant created (false);
        created.name = publisher.name;
        created.ipi_cae = publisher.ipi;
        created.rights_organization = publisher.pro;
        created.roleList.tree.appendChild (zarn::Role (value.category, value.displayName).tree, nullptr);

        addingAssociations = true;
        host.appendParticipant (created);
        orderIndex = created.order_index.get();
        participant.rights_organization = publisher.pro;
    }

    // The split is stored with the participant's reference, so one publisher can have a different
    // split for another participant.
    participant.publisherRefList.tree.appendChild (zarn::PublisherRef (orderIndex, publisher.name, publisher.split).tree, nullptr);
}

//==============================================================================
void ParticipantCloudLookup::invite (Invitation invitation)
{
    // Look-ups can ask for invitations faster than the single thread sends them, so they wait here
    // in order of arrival.
    waitingInvitations.push_back (std::move (invitation));
    startNextInvitation();
}

void ParticipantCloudLookup::startNextInvitation()
{
    // Called both when an invitation is added and when one finishes; the busy check makes the
    // first kind of call harmless while a request runs.
    if (waitingInvitations.empty() || isBusy (*inviteThread, invitationAwaited))
        return;

    // Copied, because pop_front destroys the element that front refers to.
    const auto next = waitingInvitations.front();
    waitingInvitations.pop_front();

    inviteThread->email = next.email;
    inviteThread->artistName = next.artistName;
    inviteThread->completion = [this] {
        // Cleared first, since onInviteFinished starts the next invitation and would find the
        // thread busy with the flag still set.
        invitationAwaited = false;
        onInviteFinished();
    };

    invitationAwaited = true;
    inviteThread->startThread (requestPriority);
}

void ParticipantCloudLookup::onInviteFinished()
{
    const auto kind = inviteThread->getHttpStatus() == 200 ? ParticipantBadgeManager::invitationSent
                                                           : ParticipantBadgeManager::invitationNotSent;
    juce::Array<ExpandedParticipantEditor*> editors;
    findExpandedEditors (host.getPage(), editors);

    // The editor is found by the address it shows now, so one whose e-mail was changed since the
    // request gets no badge.
    for (auto* editor : editors)
        if (editor->isVisible() && editor->getFields().email.editor->getText() == inviteThread->email)
            editor->showBadge (kind);

    // Comes last because starting the next request overwrites the address the loop above compares
    // with.
    startNextInvitation();
}

//==============================================================================
void ParticipantCloudLookup::showUrlPopover (zarn::Participant participant)
{
    urlPopover = std::make_unique<zarn::ParticipantURLPopover> (juce::URL (zarn::ApiEndpoints::current().siteBaseUrl).getDomain());

    urlPopover->getOkButton().onClick = [this, participant] {
        // The text is copied before the popover is given away, as urlPopover is empty after the
        // move.
        const auto text = urlPopover->getAddressField().getText();
        zarn::RetiredComponents::retireUntilNextMessage (std::move (urlPopover));
        loadParticipantFromUrl (participant, text, host.getPage());
    };

    urlPopover->getCancelButton().onClick = [this] { zarn::RetiredComponents::retireUntilNextMessage (std::move (urlPopover)); };

    showPopover (*urlPopover);
}

void ParticipantCloudLookup::loadParticipantFromUrl (zarn::Participant participant, const juce::String& text,
                                                     juce::Component& alertOwner)
{
    juce::ignoreUnused (alertOwner); // notices go through the page's prompts

    const juce::URL address (text);

    // An address without a usable id (empty, ".", "..", a "/" once decoded) is no profile page.
    if (! juce::URL::isProbablyAWebsiteURL (text)
        || ! GetParticipantFromURLThread::isRequestableId (GetParticipantFromURLThread::profileIdFromAddress (address)))
    {
        host.getPrompts().tell (Alerts::invalidUrl());
        return;
    }

    const auto replaced = describeReplacedData (participant);

    // Checked before the question, so the user is not asked to confirm a load that could not
    // start.
    if (refusedWhileUrlLoadRuns())
        return;

    if (replaced.isEmpty())
    {
        requestParticipant (participant, address);
        return;
    }

    // The answer may arrive after this object has been destroyed, so the callback holds a weak
    // reference and checks it first.
    juce::WeakReference<ParticipantCloudLookup> self (this);
    host.getPrompts().ask (Alerts::replaceParticipantDetails (replaced), [self, participant, address] (int answer) {
        // "Replace" is the first button; "Cancel" and Escape keep everything.
        if (self != nullptr && answer == 1)
            self->requestParticipant (participant, address);
    });
}

bool ParticipantCloudLookup::refusedWhileUrlLoadRuns()
{
    if (! isBusy (*urlThread, urlAwaited))
        return false;

    host.getPrompts().tell (loadStillRunning());
    return true;
}

void ParticipantCloudLookup::requestParticipant (zarn::Participant participant, const juce::URL& address)
{
    // The question may have stayed open while another load started.
    if (refusedWhileUrlLoadRuns())
        return;

    urlThread->address.emplace (address);
    // The captured participant is a handle to the tree in the document, so the reply goes to the
    // participant that was asked about, even if its position in the list has changed.
    urlThread->completion = [this, participant] {
        urlAwaited = false;
        onParticipantLoaded (participant);
    };

    urlAwaited = true;
    urlThread->startThread (requestPriority);
}

// Builds the list for the replace question, and an empty list means no question is needed. Two
// filled roles and one publisher give "2 roles" and "1 publisher"; blank placeholder rows are not
// counted.
juce::StringArray ParticipantCloudLookup::describeReplacedData (const zarn::Participant& participant)
{
    const auto anyFilled = [] (std::initializer_list<const juce::CachedValue<juce::String>*> values) {
        // A field holding just spaces counts as empty.
        return std::any_of (values.begin(), values.end(), [] (auto* value) { return value->get().trim().isNotEmpty(); });
    };
    const auto counted = [] (int count, const juce::String& noun) {
        return juce::String (count) + " " + noun + (count == 1 ? "" : "s");
    };

    int roles = 0, publishers = 0;

    for (const auto& role : participant.getRoles())
        if (role.category.get().isNotEmpty() || role.detail.get().isNotEmpty())
            ++roles;

    for (const auto& reference : participant.getPublisherRefs())
        if (reference.name.get().isNotEmpty() || reference.split.get().isNotEmpty())
            ++publishers;

    const auto& p = participant;
    juce::StringArray lost;

    if (roles > 0)
        lost.add (counted (roles, "role"));

    if (publishers > 0)
        lost.add (counted (publishers, "publisher"));

    if (anyFilled ({ &p.email, &p.phone, &p.address1, &p.address2, &p.city, &p.state, &p.post_code, &p.country, &p.manager, &p.attorney }))
        lost.add ("contact details");

    if (anyFilled ({ &p.notes }))
        lost.add ("notes");

    if (anyFilled ({ &p.legal_name, &p.other_aliases, &p.birth_date, &p.participation_date, &p.country_of_performance,
                     &p.rights_organization, &p.ssn, &p.apple_artist_id }))
        lost.add ("other personal details");

    return lost;
}

void ParticipantCloudLookup::onParticipantLoaded (zarn::Participant participant)
{
    // A failed or unreadable load leaves the participant as it was.
    if (urlThread->getHttpStatus() != 200 || ! urlThread->profileRead)
        return;

    // Studio and publisher references find participants by order index, so the participant's own
    // number is kept across the reset; taking the loaded one could break or misdirect them.
    const auto orderIndex = participant.order_index.get();
    participant.resetFromTemplate (zarn::Participant (urlThread->participant.tree.createCopy(), nullptr));
    participant.order_index = orderIndex;
}
