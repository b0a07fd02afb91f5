// The participants page's requests against the stand-in: the profile look-up with its
// invitation and choosers, and filling a participant from a profile page's address.

#include "Editor/Participants/Page/zarn_ParticipantCloudLookup.h"
#include "Editor/Participants/Popovers/zarn_ParticipantAliasChooser.h"
#include "Editor/Participants/Popovers/zarn_ParticipantAssociationChooser.h"

#include "zarn_ParticipantTestSupport.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_SignOutTarget.h"
#include "zarn_StandInProfiles.h"

using namespace zarn::test;

namespace
{
/** The page's side of the look-up: the shown document, the page in its frame, the prompts. */
class FakePage final : public ParticipantCloudLookup::Host
{
public:
    // The page sits inside a frame because popovers are put over the frame, as its children, where
    // shown() looks for them. The artist's name is what an invitation is expected to carry.
    FakePage()
    {
        frame.setSize (1200, 900);
        frame.addAndMakeVisible (page);
        page.setBounds (frame.getLocalBounds());
        document.recording.artist_name = "The Band";
    }

    zarn::Rin getSelectedRin() override { return document; }
    int getParticipantEditorCount() override { return document.participantList.size(); }
    juce::Component& getPage() override { return page; }
    zarn::Prompts& getPrompts() override { return prompts; }

    // Plays the page's part when the look-up hands over a participant: its place is the list's
    // size before the append plus one, so the first gets "1". The flag is noted once per append,
    // which lets a test compare both lists from the end.
    void appendParticipant (zarn::Participant participant) override
    {
        addingAssociations.add (lookup != nullptr && lookup->isAddingAssociations());
        participant.order_index = juce::String (document.participantList.size() + 1);
        document.addParticipant (participant);
    }

    // Counts from 0 while order_index counts from 1: after appends to an empty list, participant
    // (0) has order_index "1".
    zarn::Participant participant (int index) const { return document.getParticipants()[index]; }

    zarn::Rin document;
    // A sign-out asked for from the page ends up here and is counted, so a test can see that the
    // session was ended.
    SignOutTarget frame;
    juce::Component page;
    ScriptedPrompts prompts;
    // Not owned. The look-up needs its host when it is constructed, so the fixture fills in this
    // way back afterwards; until then it is null.
    ParticipantCloudLookup* lookup = nullptr;
    juce::Array<bool> addingAssociations; ///< isAddingAssociations() at each append
};

struct PublisherJson
{
    // Plain pointers are enough here, as the tests pass string literals.
    const char *name, *ipi, *pro;
};

/** A look-up reply's profile object. */
std::string profileJson (const juce::StringArray& aliases, const juce::String& studio = {},
                         std::initializer_list<PublisherJson> publishers = {})
{
    // A DynamicObject is reference counted. The unique_ptr holds it while it is filled, and
    // release() then hands it to a juce::var, which takes over the ownership.
    auto profile = std::make_unique<juce::DynamicObject>();
    profile->setProperty ("class", "professional");
    profile->setProperty ("is_claimed", 1);
    profile->setProperty ("legal_name", "Ann Example");

    juce::Array<juce::var> names;

    // Repeated and empty names go in unchanged, because some tests depend on both.
    for (const auto& alias : aliases)
        names.add (alias);

    profile->setProperty ("aliases", names);

    auto role = std::make_unique<juce::DynamicObject>();
    role->setProperty ("category", "Voice");
    role->setProperty ("detail", "Vocals");
    profile->setProperty ("roles", juce::Array<juce::var> { juce::var (role.release()) });

    profile->setProperty ("associated_studio_name", studio);
    // Without a studio both keys are still there, with empty values.
    profile->setProperty ("associated_studio_country", studio.isEmpty() ? "" : "GB");

    juce::Array<juce::var> publisherList;

    for (const auto& p : publishers)
    {
        auto publisher = std::make_unique<juce::DynamicObject>();
        publisher->setProperty ("name", p.name);
        publisher->setProperty ("ipi", p.ipi);
        publisher->setProperty ("pro", p.pro);
        publisherList.add (juce::var (publisher.release()));
    }

    profile->setProperty ("publishers", publisherList);
    return juce::JSON::toString (juce::var (profile.release()), true).toStdString();
}

/** The popover or chooser of the type shown over the frame, or nullptr. */
template <typename PopoverType>
PopoverType* shown (juce::Component& frame)
{
    // Popovers are direct children of the frame, so one level is searched, and the cast tells one
    // kind from another. The first match in child order is returned.
    for (auto* child : frame.getChildren())
        if (auto* popover = dynamic_cast<PopoverType*> (child))
            return popover;

    return nullptr;
}

// Adds no separator of its own, so the base address has to end in a slash. The rest goes in as
// given, with its query and escapes, because the tests check how those are treated.
juce::String professionalAddress (const StandInService& service, const juce::String& rest)
{
    return juce::String (service.baseUrl()) + "professionals/" + rest;
}

class CloudLookup : public ::testing::Test
{
protected:
    CloudLookup() { host.lookup = &lookup; }

    ~CloudLookup() override
    {
        // Runs while the members still exist: alerts left open by a test are closed, and what the
        // closing posts is handled, before the look-up and the host go.
        dismissAllAlerts();
        runPostedMessages();
    }

    // Waits for the exact count. A participant too many that arrives after the return goes
    // unnoticed, so tests that care call settle() and look again.
    bool waitForParticipants (int count)
    {
        return pumpMessagesUntil ([&] { return host.document.participantList.size() == count; });
    }

    /** Waits until the stand-in has seen the number of requests and the replies were handled. */
    bool waitForRequests (size_t count)
    {
        const auto seen = pumpMessagesUntil ([&] { return service.requestCount() >= count; });
        // settle() stands first so that it also runs when the requests did not come; the other way
        // round, && would skip it.
        return settle() && seen;
    }

    /** Waits until no request runs or waits for its completion, then runs what is posted. */
    bool settle()
    {
        // The order matters: the end of a request can post further work, so the queue is run after
        // the look-up has become idle.
        const auto idle = pumpMessagesUntil ([&] { return ! lookup.isWaitingForTheService(); });
        runPostedMessages();
        return idle;
    }

    StandInService service;
    StandInProfiles profiles { service };
    ScopedStandInEndpoints endpoints { service };
    FakePage host;
    ParticipantCloudLookup lookup { host };
};
} // namespace

//==============================================================================
TEST_F (CloudLookup, AFoundProfileIsAppendedUnderItsOnlyNameWithoutAnInvitation)
{
    // The service answers with the object itself or with an array that holds it.
    const std::pair<const char*, std::string> replies[] = {
        { "ann@example.com", profileJson ({ "Annie" }) },
        { "bea@example.com", "[" + profileJson ({ "Bea" }) + "]" },
    };

    for (const auto& [email, json] : replies)
        profiles.addProfile (email, json);

    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE (replies[i].first);
        // True asks for an invitation in case nothing is found; a found profile must leave it
        // unsent.
        lookup.lookUpProfile (replies[i].first, true);
        // The list is not emptied between the passes, so the second one waits for two
        // participants.
        ASSERT_TRUE (waitForParticipants (i + 1));

        const auto added = host.participant (i);
        EXPECT_EQ (added.name.get(), i == 0 ? "Annie" : "Bea");
        // The one alias became the name and must not be listed a second time among the others.
        EXPECT_EQ (added.other_aliases.get(), "");
        EXPECT_EQ (added.email.get(), replies[i].first);
        EXPECT_EQ (added.legal_name.get(), "Ann Example");
        EXPECT_TRUE (added.linked_to_cloud_profile.get());
        ASSERT_EQ (added.roleList.size(), 1);
        EXPECT_EQ (added.getRoles()[0].detail.get(), "Vocals");
    }

    EXPECT_EQ (profiles.lookups(), (std::vector<std::string> { "ann@example.com", "bea@example.com" }));
    // An invitation would follow the look-up, so its absence means something only once the look-up
    // is idle.
    EXPECT_TRUE (settle());
    EXPECT_TRUE (profiles.invitations().empty());
    EXPECT_TRUE (host.prompts.notices.isEmpty());
}

TEST_F (CloudLookup, AProfileCodeIsLookedUpAloneAndNeverInvites)
{
    lookup.lookUpProfile ("codes 11:22:33333 then 44:55:66666 here", true);
    ASSERT_TRUE (waitForParticipants (1));
    EXPECT_TRUE (settle());

    // The text holds two codes and some words; the last code alone is sent.
    EXPECT_EQ (profiles.lookups(), std::vector<std::string> { "44:55:66666" });
    // No profile is registered under this code, yet a participant is appended. A code is no
    // address, so the email stays empty, and with it there is nobody to invite.
    EXPECT_EQ (host.participant (0).email.get(), "");
    EXPECT_TRUE (profiles.invitations().empty());
}

TEST_F (CloudLookup, SeveralNamesAskWhichOneToCredit)
{
    profiles.addProfile ("ann@example.com", profileJson ({ "Ann", "Annie", "Ann" }, "Big Room"));
    lookup.lookUpProfile ("ann@example.com", false);

    ParticipantAliasChooser* chooser = nullptr;
    // The lambda assigns while it polls, so when the wait succeeds the pointer already refers to
    // the chooser shown.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return (chooser = shown<ParticipantAliasChooser> (host.frame)) != nullptr; }));
    EXPECT_EQ (chooser->getList().getNumItems(), 3);
    EXPECT_EQ (chooser->getBoxBounds().getCentre(), host.frame.getLocalBounds().getCentre());
    // Nothing may be appended while the question is still open.
    EXPECT_EQ (host.document.participantList.size(), 0);

    // Equal names are separate items; choosing one takes every copy out of the other names.
    EXPECT_TRUE (chooser->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    // Down without a selection went to the first row, so Return credits the first "Ann".
    EXPECT_TRUE (chooser->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (settle());
    EXPECT_EQ (shown<ParticipantAliasChooser> (host.frame), nullptr);

    // The studio comes next; cancelling appends the participant as it is.
    auto* associations = shown<ParticipantAssociationChooser> (host.frame);
    ASSERT_NE (associations, nullptr);
    EXPECT_EQ (host.document.participantList.size(), 0);
    associations->getCancelButton().triggerClick();
    ASSERT_TRUE (waitForParticipants (1));

    EXPECT_EQ (host.participant (0).name.get(), "Ann");
    EXPECT_EQ (host.participant (0).other_aliases.get(), "Annie");
    // The profile names "Big Room", but after the cancelled chooser the role must not refer to it.
    EXPECT_EQ (host.participant (0).getRoles()[0].studioRef.name.get(), "");
    EXPECT_EQ (host.document.participantList.size(), 1) << "no studio was added";
}

TEST_F (CloudLookup, CancellingTheNameChooserKeepsEveryNameAndSkipsTheAssociations)
{
    // The second name has its quotes as part of the text and the third is empty. The studio and
    // the publisher are there so that an association chooser would have something to show if it
    // were opened.
    profiles.addProfile ("ann@example.com", profileJson ({ "Ann", "\"Smith, A.\"", "" }, "Big Room", { { "Pub Co", "1", "ASCAP" } }));
    lookup.lookUpProfile ("ann@example.com", true);

    ParticipantAliasChooser* chooser = nullptr;
    ASSERT_TRUE (pumpMessagesUntil ([&] { return (chooser = shown<ParticipantAliasChooser> (host.frame)) != nullptr; }));
    EXPECT_EQ (chooser->getList().getNumItems(), 3) << "a quoted comma does not split; an empty name stays";
    EXPECT_EQ (chooser->getList().getItem (1)->getButtonText(), "\"Smith, A.\"");

    EXPECT_TRUE (chooser->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (waitForParticipants (1));
    EXPECT_TRUE (settle());

    EXPECT_EQ (host.participant (0).name.get(), "");
    // The three names are joined by commas in their order; the empty one at the end leaves the
    // trailing comma.
    EXPECT_EQ (host.participant (0).other_aliases.get(), "Ann,\"Smith, A.\",");
    // Checked after settle(), so a chooser that opened late would be found too.
    EXPECT_EQ (shown<ParticipantAssociationChooser> (host.frame), nullptr);
    EXPECT_EQ (shown<ParticipantAliasChooser> (host.frame), nullptr);
}

TEST_F (CloudLookup, ChosenStudioAndPublisherBecomeParticipantsThatTheProfilePointsTo)
{
    struct Case
    {
        const char* name;
        const char* existingStudio; // a studio participant already in the document, or nullptr
        const char* chosenSessionType; // chosen in the chooser, or nullptr
        bool studioCreated;
        const char* sessionType; // of the references
    };

    // Has to outlive the table below, which stores pointers into this string's text.
    const auto firstType = firstSessionType();
    // The first two cases differ in the session type chosen, with "Production" used when there is
    // none. In the third the existing "Big Room" is found and lends its "Mixing Studio". In the
    // fourth "big room" does not match, because case counts, so a second studio is created.
    const Case cases[] = {
        { "new studio without a session type", nullptr, nullptr, true, "Production" },
        { "new studio with a session type", nullptr, firstType.toRawUTF8(), true, firstType.toRawUTF8() },
        { "existing studio lends its session type", "Big Room", nullptr, false, "Mixing Studio" },
        { "a studio differing in case is another", "big room", nullptr, true, "Production" },
    };

    int number = 0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Empties the list directly in the value tree, with no undo manager, so each case starts
        // without participants while the same look-up stays in use.
        host.document.participantList.tree.removeAllChildren (nullptr);
        host.addingAssociations.clear();

        if (c.existingStudio != nullptr)
        {
            // The first Studio role has no detail, so the session type that is lent has to come
            // from the second.
            addParticipant (host.document, "1", c.existingStudio, { { "Studio", "" }, { "Studio", "Mixing Studio" } });
            // This participant did not pass through appendParticipant(), so its entry is added by
            // hand to keep the flags as long as the participant list.
            host.addingAssociations.add (false);
        }

        const auto existing = host.document.participantList.size();
        // A new address per case keeps a profile registered for an earlier case from answering.
        const auto email = "p" + juce::String (++number) + "@example.com";
        profiles.addProfile (email.toStdString(), profileJson ({ "Ann" }, "Big Room", { { "Pub One", "11", "BMI" }, { "Pub Two", "22", "PRS" } }));
        lookup.lookUpProfile (email, false);

        ParticipantAssociationChooser* chooser = nullptr;
        ASSERT_TRUE (pumpMessagesUntil ([&] { return (chooser = shown<ParticipantAssociationChooser> (host.frame)) != nullptr; }));
        ASSERT_NE (chooser->getPublishersWidget(), nullptr);
        ASSERT_NE (chooser->getStudiosWidget(), nullptr);

        // Takes the second publisher, so a look-up that used the first entry would show in the
        // name, number and society checked below.
        chooser->getPublishersWidget()->getList().selectItem (1);
        auto* publisher = chooser->getPublishersWidget()->getSelectedItem();
        ASSERT_NE (publisher, nullptr);
        type (publisher->getSplitField().getEditor(), "40");

        chooser->getStudiosWidget()->getList().selectItem (0);

        // With a null entry the box stays untouched and the chooser reports no session type, so
        // the look-up has to supply one.
        if (c.chosenSessionType != nullptr)
            choose (chooser->getStudiosWidget()->getSelectedItem()->getSessionTypeBox(), c.chosenSessionType);

        EXPECT_TRUE (settle());
        ASSERT_NE (chooser->getSelectedPublisher(), nullptr);
        EXPECT_EQ (chooser->getSelectedPublisher()->split, "40") << "the chooser holds the split typed";

        chooser->getNextButton().triggerClick();
        // The profile and its publisher are new in all four cases, the studio in three. With an
        // existing studio that is used the list grows from 1 to 3; with the one differing in case
        // it grows from 1 to 4.
        const auto added = existing + (c.studioCreated ? 3 : 2);
        ASSERT_TRUE (waitForParticipants (added));
        EXPECT_TRUE (settle());
        EXPECT_EQ (shown<ParticipantAssociationChooser> (host.frame), nullptr);

        const auto all = host.document.getParticipants();
        // The predicate limits the search to studios; the publisher is searched for by name alone.
        const auto studio = host.document.findParticipant ("Big Room", [] (const zarn::Participant& p) { return p.isStudio(); });
        const auto newPublisher = host.document.findParticipant ("Pub Two", nullptr);
        // The profile goes in last, since its references copy the order_index that the studio and
        // the publisher receive when they are appended.
        const auto profile = all.getLast();

        EXPECT_EQ (profile.name.get(), "Ann");
        // A valid parent shows that the result is a node inside the document and not a detached
        // one.
        ASSERT_TRUE (studio.tree.getParent().isValid());
        ASSERT_TRUE (newPublisher.tree.getParent().isValid());

        if (c.studioCreated)
        {
            ASSERT_EQ (studio.roleList.size(), 1);
            EXPECT_EQ (studio.getRoles()[0].category.get(), "Studio");
            EXPECT_EQ (studio.getRoles()[0].detail.get(), c.sessionType);
            EXPECT_EQ (studio.country.get(), "GB");
        }

        ASSERT_EQ (newPublisher.roleList.size(), 1);
        EXPECT_EQ (newPublisher.getRoles()[0].category.get(), "Organization");
        EXPECT_EQ (newPublisher.getRoles()[0].detail.get(), "Publishing Company");
        EXPECT_EQ (newPublisher.ipi_cae.get(), "22");
        EXPECT_EQ (newPublisher.rights_organization.get(), "PRS");

        // The references must agree with the studio participant, whether it was created or found.
        // In the third case this means the number of the existing studio and "Mixing Studio",
        // although nothing was chosen in the box.
        for (const auto& role : profile.getRoles())
        {
            EXPECT_EQ (role.studioRef.order_index.get(), studio.order_index.get());
            EXPECT_EQ (role.studioRef.name.get(), "Big Room");
            EXPECT_EQ (role.studioRef.role.get(), c.sessionType);
        }

        ASSERT_EQ (profile.publisherRefList.size(), 1);
        const auto reference = profile.getPublisherRefs()[0];
        EXPECT_EQ (reference.order_index.get(), newPublisher.order_index.get());
        EXPECT_EQ (reference.name.get(), "Pub Two");
        // The split typed into the chooser ends up on the reference from the profile to the
        // publisher.
        EXPECT_EQ (reference.split.get(), "40");
        EXPECT_EQ (profile.rights_organization.get(), "PRS");

        // Studios and publishers go in while the flag is up; the profile's participant after.
        EXPECT_EQ (host.addingAssociations.getLast(), false);
        // The entry before the last belongs to whatever went in just before the profile. A new
        // publisher is added in each case, so there is one.
        EXPECT_TRUE (host.addingAssociations[host.addingAssociations.size() - 2]);
        EXPECT_FALSE (lookup.isAddingAssociations());
    }
}

TEST_F (CloudLookup, AnExistingPublisherIsReferredToAndNothingIsMergedWithoutASelection)
{
    addParticipant (host.document, "1", "Pub Co", { { "Organization", "Publishing Company" } });
    profiles.addProfile ("a@example.com", profileJson ({ "Ann" }, {}, { { "Pub Co", "9", "GEMA" } }));
    profiles.addProfile ("b@example.com", profileJson ({ "Bea" }, {}, { { "Other Pub", "9", "GEMA" } }));

    lookup.lookUpProfile ("a@example.com", false);
    ParticipantAssociationChooser* chooser = nullptr;
    ASSERT_TRUE (pumpMessagesUntil ([&] { return (chooser = shown<ParticipantAssociationChooser> (host.frame)) != nullptr; }));
    EXPECT_EQ (chooser->getStudiosWidget(), nullptr);
    EXPECT_EQ (chooser->getPublishersWidget()->getBounds(), chooser->getBoxBounds().reduced (50, 25).withTrimmedBottom (35));
    chooser->getPublishersWidget()->getList().selectItem (0);
    EXPECT_TRUE (chooser->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    ASSERT_TRUE (waitForParticipants (2));

    const auto ann = host.participant (1);
    ASSERT_EQ (ann.publisherRefList.size(), 1);
    // The name matched a participant already there, so the reference takes its number and no
    // second "Pub Co" is added.
    EXPECT_EQ (ann.getPublisherRefs()[0].order_index.get(), "1");
    EXPECT_EQ (ann.getPublisherRefs()[0].name.get(), "Pub Co");
    EXPECT_EQ (ann.rights_organization.get(), "") << "only a new publisher passes its PRO on";

    // A look-up started while another runs is refused, so the first has to be finished before the
    // next begins.
    EXPECT_TRUE (settle());
    lookup.lookUpProfile ("b@example.com", false);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return (chooser = shown<ParticipantAssociationChooser> (host.frame)) != nullptr; }));
    // No row is selected, so "Other Pub" is neither added nor referred to: the next wait expects
    // one more participant, not two.
    chooser->getNextButton().triggerClick();
    ASSERT_TRUE (waitForParticipants (3));
    EXPECT_EQ (host.participant (2).name.get(), "Bea");
    EXPECT_EQ (host.participant (2).publisherRefList.size(), 0);
}

TEST_F (CloudLookup, AnUnknownAddressIsAppendedAndInvitedOnlyWhenTicked)
{
    // Expanded editors of the page: a shown one with the address gets the badge, the others not.
    auto invited = addParticipant (host.document, "1", "Shown");
    auto collapsed = addParticipant (host.document, "2", "Collapsed");
    auto other = addParticipant (host.document, "3", "Other");
    invited.email = "new@example.com";
    collapsed.email = "new@example.com";
    other.email = "old@example.com";

    ExpandedParticipantEditor shownEditor (invited, nullptr, nullptr), hiddenEditor (collapsed, nullptr, nullptr),
        otherEditor (other, nullptr, nullptr);
    host.page.addAndMakeVisible (shownEditor);
    // addChildComponent() adds the editor without showing it. It has the same address as the first
    // editor, so visibility alone makes the difference.
    host.page.addChildComponent (hiddenEditor);
    host.page.addAndMakeVisible (otherEditor);

    // Without the tick comes first, so the invitations go from 0 to 1 over the two passes and need
    // no reset.
    for (const auto ticked : { false, true })
    {
        SCOPED_TRACE (ticked ? "ticked" : "not ticked");
        const auto before = host.document.participantList.size();
        lookup.lookUpProfile ("new@example.com", ticked);
        ASSERT_TRUE (waitForParticipants (before + 1));
        EXPECT_TRUE (settle());

        // The old size is also the index of the new entry: with three participants at the start,
        // the first pass adds participant (3).
        const auto added = host.participant (before);
        EXPECT_EQ (added.email.get(), "new@example.com");
        EXPECT_EQ (added.name.get(), "");
        EXPECT_FALSE (added.linked_to_cloud_profile.get());
        EXPECT_EQ (profiles.invitations().size(), ticked ? 1u : 0u);
    }

    ASSERT_EQ (profiles.invitations().size(), 1u);
    EXPECT_EQ (profiles.invitations()[0].email, "new@example.com");
    // The artist's name is taken from the host's document, as the service knows nothing about this
    // address.
    EXPECT_EQ (profiles.invitations()[0].artistName, "The Band");

    ASSERT_NE (shownEditor.getBadge(), nullptr);
    EXPECT_EQ (shownEditor.getBadge()->getMainLabel().getText(), "No profile found, invite sent.");
    EXPECT_EQ (hiddenEditor.getBadge(), nullptr);
    EXPECT_EQ (otherEditor.getBadge(), nullptr);

    // An invitation the service refuses says so.
    profiles.setInviteReply (StandInReply::json (500, "{}"));
    lookup.lookUpProfile ("new@example.com", true);
    // Five since the start: one look-up without the tick, a look-up and an invitation with it, and
    // the same two again here.
    ASSERT_TRUE (waitForRequests (5));
    // The badge still shows the text of the earlier success, so the wait is for that text to
    // change.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return shownEditor.getBadge()->getMainLabel().getText() != "No profile found, invite sent."; }));
    EXPECT_EQ (shownEditor.getBadge()->getMainLabel().getText(), "No profile found, invite could not be sent.");
}

TEST_F (CloudLookup, AFailedLookUpShowsTheProblemAndNeitherAddsNorInvites)
{
    struct Case
    {
        const char* name;
        std::optional<StandInReply> reply; // nothing: no service listens
    };

    // The cases fail at different stages: by status, by a dropped connection, by text that is no
    // JSON, and by JSON of the wrong shape. "[[1]]" parses, but the array holds another array
    // where the profile object should be.
    const Case cases[] = {
        { "server error", StandInReply::json (500, R"({"message": "down"})") },
        { "refused", StandInReply::json (403, "{}") },
        { "connection dropped", StandInReply::closeConnection() },
        { "unreadable profile", StandInReply::json (200, "<html>") },
        { "no profile object", StandInReply::json (200, "[[1]]") },
        { "no service", std::nullopt },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        host.prompts.notices.clear();
        profiles.setLookupReply (c.reply);
        // Declared outside the if, so that the redirection to an unused port lasts for the whole
        // pass and not just for that block.
        std::optional<ScopedStandInEndpoints> nowhere;

        if (! c.reply.has_value())
            nowhere.emplace ("http://127.0.0.1:" + std::to_string (StandInService::unusedPort()) + "/");

        lookup.lookUpProfile ("lost@example.com", true);
        ASSERT_TRUE (pumpMessagesUntil ([&] { return ! host.prompts.notices.isEmpty(); }, 10000));
        EXPECT_TRUE (settle());

        // One notice per failure. The invitation was ticked, yet a failed look-up does not show
        // that the address has no profile, so none may go out.
        EXPECT_EQ (host.prompts.notices, juce::StringArray { "Profile look-up failed" });
        EXPECT_TRUE (host.prompts.noticeMessages[0].contains ("\"lost@example.com\""));
        EXPECT_EQ (host.document.participantList.size(), 0);
        EXPECT_TRUE (profiles.invitations().empty());
    }
}

TEST_F (CloudLookup, UnauthorisedEndsTheSessionAndAddsNothing)
{
    profiles.setLookupReply (StandInReply::json (401, "{}"));
    lookup.lookUpProfile ("ann@example.com", true);

    // A 401 is passed up from the page to the frame, which stands for the window, as a sign-out.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return host.frame.signOuts == 1; }, 6000));
    EXPECT_TRUE (settle());
    EXPECT_EQ (host.document.participantList.size(), 0);
    EXPECT_TRUE (profiles.invitations().empty());
    // The end of the session takes the place of the failure notice that other error replies bring.
    EXPECT_TRUE (host.prompts.notices.isEmpty());
    dismissAllAlerts();

    // The next look-up is not held up by the one that ended the session.
    profiles.setLookupReply (std::nullopt);
    lookup.lookUpProfile ("ann@example.com", false);
    // With the scripted reply gone the address is simply unknown, so a participant is appended.
    // That shows the look-up became idle again after the 401.
    EXPECT_TRUE (waitForParticipants (1));
}

TEST_F (CloudLookup, ALookUpStartedWhileOneRunsIsRefused)
{
    profiles.setLookupReply (StandInReply::stall (600));
    lookup.lookUpProfile ("first@example.com", true);
    // Once the request has reached the service, the first look-up is surely under way when the
    // second is started.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return service.requestCount() == 1; }));

    lookup.lookUpProfile ("second@example.com", true);
    // No messages have run since the call, so the refusal has to come at once.
    EXPECT_EQ (host.prompts.notices, juce::StringArray { "Look-up in progress" });

    ASSERT_TRUE (pumpMessagesUntil ([&] { return host.prompts.notices.size() == 2; }));
    // This notice belongs to the first look-up, whose stalled reply brings no profile.
    EXPECT_TRUE (host.prompts.noticeMessages[1].contains ("first@example.com"));
    // The second address was dropped and not queued for later.
    EXPECT_EQ (profiles.lookups(), std::vector<std::string> { "first@example.com" });
}

TEST_F (CloudLookup, InvitationsWaitForTheOneUnderWay)
{
    profiles.setInviteReply (StandInReply::stall (500));
    lookup.lookUpProfile ("one@example.com", true);
    // The participant is appended without waiting for the stalled invitation, which lets the
    // second look-up start in the meantime.
    ASSERT_TRUE (waitForParticipants (1));
    lookup.lookUpProfile ("two@example.com", true);
    ASSERT_TRUE (waitForParticipants (2));

    // Unlike a second look-up, a second invitation is not refused: it is held back and follows in
    // order.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return profiles.invitations().size() == 2; }));
    EXPECT_EQ (profiles.invitations()[0].email, "one@example.com");
    EXPECT_EQ (profiles.invitations()[1].email, "two@example.com");
}

TEST_F (CloudLookup, DestroyingTheLookUpWhileItRunsAddsNothingLater)
{
    profiles.setLookupReply (StandInReply::stall (3000));
    // A second look-up on the heap can be destroyed in the middle of its request, while the
    // fixture's own stays as it is.
    auto running = std::make_unique<ParticipantCloudLookup> (host);
    running->lookUpProfile ("late@example.com", true);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return service.requestCount() == 1; }));

    // The reply is still held back here. Nothing that was posted or arrives later may reach the
    // host through the destroyed object.
    running.reset();
    runPostedMessages();
    EXPECT_EQ (host.document.participantList.size(), 0);
    EXPECT_TRUE (host.prompts.notices.isEmpty());
}

//==============================================================================
TEST_F (CloudLookup, LoadFromUrlReplacesTheParticipantButKeepsItsPlace)
{
    addParticipant (host.document, "1", "First");
    // Carries something of each kind that a load replaces: two roles, a publisher reference and
    // personal fields. Its place, "2", is what has to stay.
    auto target = addParticipant (host.document, "2", "Old Name", { { "Voice", "Vocals" }, { "Studio", "Production" } });
    target.email = "old@example.com";
    target.notes = "private";
    target.address1 = "1 Road";
    addPublisherRef (target, "1", "First", "50");

    // Here "ipn" is a number, which has to arrive as the text "456". The email is in the reply to
    // show that it is not taken over.
    profiles.addProfessional ("pro-77", R"({"name": "Zed", "isni": "0000000121032683", "ipi_cae": "123", "ipn": 456, "hashid": "pro-77", "email": "x@y.z"})");

    lookup.showUrlPopover (target);
    auto* popover = shown<zarn::ParticipantURLPopover> (host.frame);
    ASSERT_NE (popover, nullptr);
    // The query has to be cut off: the path requested ends in "pro-77".
    type (popover->getAddressField(), professionalAddress (service, "pro-77?ref=share"));
    ASSERT_TRUE (popover->getOkButton().isEnabled());
    // Answer 1 agrees to the replacement. It is queued before the click that brings up the
    // question.
    host.prompts.queueAnswer (1);
    popover->getOkButton().triggerClick();

    // The target refers to the node in the document, so the loaded name shows in it without
    // fetching it again.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return target.name.get() == "Zed"; }));
    EXPECT_EQ (host.prompts.questions, juce::StringArray { "Replace participant details?" });
    EXPECT_EQ (shown<zarn::ParticipantURLPopover> (host.frame), nullptr);
    EXPECT_EQ (service.lastRequest().path, "/api/professionals/public/pro-77");

    EXPECT_EQ (target.order_index.get(), "2");
    EXPECT_EQ (target.isni.get(), "0000000121032683");
    EXPECT_EQ (target.ipi_cae.get(), "123");
    EXPECT_EQ (target.ipn.get(), "456");
    EXPECT_EQ (target.hashid.get(), "pro-77");
    EXPECT_EQ (target.email.get(), "") << "only the five fields are taken";
    EXPECT_EQ (target.notes.get(), "");
    EXPECT_EQ (target.address1.get(), "");
    EXPECT_EQ (target.is_credited.get(), "Yes");
    EXPECT_EQ (target.is_featured.get(), "No");
    // The two old roles and the old publisher reference are gone; one blank entry of each takes
    // their place.
    ASSERT_EQ (target.roleList.size(), 1);
    EXPECT_EQ (target.getRoles()[0].detail.get(), "");
    ASSERT_EQ (target.publisherRefList.size(), 1);
    EXPECT_EQ (target.getPublisherRefs()[0].name.get(), "");
    EXPECT_EQ (host.participant (0).name.get(), "First");
}

TEST_F (CloudLookup, LoadFromUrlSaysWhatItWouldRemoveAndCancelKeepsEverything)
{
    profiles.addProfessional ("pro-9", R"({"name": "Zed"})");
    // The second role is blank and does not count, so the question speaks of "1 role".
    auto target = addParticipant (host.document, "1", "Old Name", { { "Voice", "Vocals" }, { "", "" } });
    addPublisherRef (target, "1", "Pub", "50");
    target.phone = "555";
    target.notes = "private";
    target.legal_name = "Legal";
    // A deep copy that shares nothing with the target, so later changes cannot reach it. The
    // comparison below covers properties and children alike.
    const auto before = target.tree.createCopy();

    // Cancel, and Escape, send nothing and change nothing.
    for (auto answer : { 2, 0 })
    {
        SCOPED_TRACE (answer);
        host.prompts.questions.clear();
        host.prompts.questionMessages.clear();
        host.prompts.queueAnswer (answer);
        lookup.loadParticipantFromUrl (target, professionalAddress (service, "pro-9"), host.page);
        EXPECT_EQ (host.prompts.questions, juce::StringArray { "Replace participant details?" });
        EXPECT_TRUE (host.prompts.questionMessages[0].contains ("1 role, 1 publisher, contact details, notes and other personal details will be removed"))
            << host.prompts.questionMessages[0];
        EXPECT_TRUE (settle());
        EXPECT_EQ (service.requestCount(), 0u);
        EXPECT_TRUE (target.tree.isEquivalentTo (before));
    }

    // A participant with no more than a name and identifiers is filled without a question.
    auto bare = addParticipant (host.document, "2", "Bare");
    bare.isni = "0000000121032683";
    // An empty description means that nothing worth asking about would be lost; the name and the
    // identifier do not count.
    EXPECT_TRUE (ParticipantCloudLookup::describeReplacedData (bare).isEmpty());
    host.prompts.questions.clear();
    lookup.loadParticipantFromUrl (bare, professionalAddress (service, "pro-9"), host.page);
    EXPECT_TRUE (host.prompts.questions.isEmpty());
    EXPECT_TRUE (pumpMessagesUntil ([&] { return bare.name.get() == "Zed"; }));
}

TEST_F (CloudLookup, LoadFromUrlLeavesTheParticipantWhenNoProfileComes)
{
    auto target = addParticipant (host.document, "1", "Kept", { { "Voice", "Vocals" } });
    target.email = "kept@example.com";
    const auto before = target.tree.createCopy();

    struct Case
    {
        const char* name;
        StandInReply reply;
    };

    const Case cases[] = {
        { "unknown id", StandInReply::json (404, "{}") },
        { "server error", StandInReply::json (500, "{}") },
        { "not JSON", StandInReply::json (200, "<html>") },
        { "not an object", StandInReply::json (200, "[1, 2]") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Makes the count start at zero for each case. Otherwise the wait for one request would be
        // met at once from the second case on.
        service.clearRequests();
        profiles.setProfessionalReply (c.reply);
        // The target has a role and an email, so each load asks first and uses up one answer.
        host.prompts.queueAnswer (1);
        lookup.loadParticipantFromUrl (target, professionalAddress (service, "pro-1"), host.page);
        ASSERT_TRUE (waitForRequests (1));
        EXPECT_TRUE (target.tree.isEquivalentTo (before));
    }

    // A failed load brings no notice, unlike a failed look-up. The list is not cleared in between,
    // so this covers all four cases.
    EXPECT_TRUE (host.prompts.notices.isEmpty());
}

TEST_F (CloudLookup, AnAddressesIdReachesOnlyThePublicProfiles)
{
    auto target = addParticipant (host.document, "1", "Kept");

    struct Case
    {
        const char* address; // after the stand-in's "professionals/"
        const char* path; // what the stand-in sees, or nullptr when nothing may be requested
    };

    // The id ends at the first "?" and is escaped again for the path: "a+b" goes out as "a%2Bb",
    // and "%3F" stays escaped, so it cannot start a query. Ids that hold a slash or backslash,
    // mean a step up or are empty after decoding are turned down: "%2e%2e" becomes "..", and
    // "a%2Fb" becomes "a/b".
    const Case cases[] = {
        { "abc?next=../../admin", "/api/professionals/public/abc" },
        { "ab%3Fc", "/api/professionals/public/ab%3Fc" },
        { "a+b", "/api/professionals/public/a%2Bb" },
        { "caf%C3%A9", "/api/professionals/public/caf%C3%A9" },
        { "x/../", nullptr },
        { "..", nullptr },
        { "%2e%2e", nullptr },
        { "%2E.", nullptr },
        { "a%2Fb", nullptr },
        { "a%5Cb", nullptr },
        { "", nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.address);
        service.clearRequests();
        host.prompts.notices.clear();
        // The target has no more than a name, so no question comes first and no answer is queued.
        lookup.loadParticipantFromUrl (target, professionalAddress (service, c.address), host.page);

        if (c.path == nullptr)
        {
            // Gives an unwanted request the time to show up before the count is read.
            EXPECT_TRUE (settle());
            EXPECT_EQ (service.requestCount(), 0u);
            EXPECT_EQ (host.prompts.notices, juce::StringArray { "Invalid URL" });
        }
        else
        {
            ASSERT_TRUE (waitForRequests (1));
            EXPECT_EQ (service.lastRequest().path, c.path);
            EXPECT_TRUE (host.prompts.notices.isEmpty());
        }
    }

    host.prompts.notices.clear();
    lookup.loadParticipantFromUrl (target, "not an address", host.page);
    EXPECT_EQ (host.prompts.notices, juce::StringArray { "Invalid URL" });
    EXPECT_EQ (target.name.get(), "Kept");
}

TEST_F (CloudLookup, ALoadStartedWhileOneRunsIsRefused)
{
    auto first = addParticipant (host.document, "1", "First");
    auto second = addParticipant (host.document, "2", "Second");
    profiles.addProfessional ("one", R"({"name": "Loaded"})");
    profiles.addProfessional ("two", R"({"name": "Wrong"})");
    profiles.setProfessionalReply (StandInReply::stall (300));

    lookup.loadParticipantFromUrl (first, professionalAddress (service, "one"), host.page);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return service.requestCount() == 1; }));
    // Lifts the stall for later requests. If the second load were let through, it would be
    // answered and "Wrong" would show up.
    profiles.setProfessionalReply (std::nullopt);
    lookup.loadParticipantFromUrl (second, professionalAddress (service, "two"), host.page);
    EXPECT_EQ (host.prompts.notices, juce::StringArray { "Loading in progress" });

    // One request has already been seen, so this is here for its settle(), which waits until the
    // first load has ended.
    ASSERT_TRUE (waitForRequests (1));
    EXPECT_EQ (service.requestCount(), 1u);
    EXPECT_EQ (second.name.get(), "Second");
    EXPECT_EQ (first.name.get(), "First") << "the stalled reply is no profile";

    // Once the first has finished the next one goes ahead.
    lookup.loadParticipantFromUrl (first, professionalAddress (service, "one"), host.page);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return first.name.get() == "Loaded"; }));
}
