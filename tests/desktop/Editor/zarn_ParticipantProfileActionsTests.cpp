// The saved-profile actions of one participant: saving (new, overwrite asked), deleting and
// filling the participant from a profile.

#include "Alerts/zarn_Alerts.h"
#include "Editor/Participants/Expanded/zarn_ParticipantProfileActions.h"

#include "zarn_ParticipantTestSupport.h"
#include "zarn_ScriptedPrompts.h"

namespace zarn::test
{
namespace
{
// Runs the profile actions against a real profile manager on temporary files, with scripted
// answers in place of dialogs. Tests queue an answer first, call the action, then check the
// recorded questions and notices, the profile list and, where it matters, the file as read by a
// second manager.
struct ProfileActions : public ::testing::Test
{
    ProfileActions()
    {
        owner.setSize (900, 700);
        // Notes and participation date belong to this recording and must survive a fill from a
        // profile. City is ordinary profile data, and is saved and replaced.
        participant.notes = "late take";
        participant.participation_date = "2024-03-01";
        participant.city = "Oslo";
    }

    /** A profile appended to the list directly, as an imported older profile file may do. */
    void storeProfile (const juce::String& profileName, const juce::String& participantName)
    {
        // Bypasses the save action and its question about a taken name, which is how a test gets
        // two profiles with the same name.
        zarn::Participant stored (true);
        stored.name = participantName;
        profiles.getProfileList().appendChild (zarn::LocalProfile::createFromParticipant (profileName, stored).tree, nullptr);
    }

    // Gives "profile name:participant name", so a test can see whose data sits under a name, not
    // just that the name exists.
    juce::StringArray storedParticipantNames() const
    {
        juce::StringArray names;

        for (auto& profile : profiles.getProfiles())
            names.add (profile.profile_name.get() + ":" + profile.getParticipantCopy().name.get());

        return names;
    }

    // Declaration order matters from here on, since members are initialised in this order:
    // profiles needs folder, participant needs document, and actions needs the four objects passed
    // to it.
    TemporaryFolder folder;
    zarn::LocalProfileManager profiles { folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd") };
    ScriptedPrompts prompts;
    juce::Component owner;
    zarn::Rin document;
    zarn::Participant participant { addParticipant (document, "4", "Ann", { { "Contributor", "Composer" } }) };
    ParticipantProfileActions actions { participant, &profiles, prompts, owner };
};
} // namespace

TEST_F (ProfileActions, SaveAsProfileStoresTheParticipantWithoutItsPlace)
{
    actions.showSaveProfilePopover();
    auto* popover = actions.getSaveProfilePopover();
    ASSERT_NE (popover, nullptr);
    EXPECT_EQ (popover->getParentComponent(), &owner);
    // The owner was given a size in the fixture, so this compares real bounds and not two empty
    // rectangles.
    EXPECT_EQ (popover->getBounds(), owner.getLocalBounds());
    EXPECT_EQ (popover->nameEditor->getText(), "Ann");

    // Passing true asks the editor to announce the change. That happens through a posted message,
    // so the queue is run before the click.
    popover->nameEditor->setText ("Ann (vocals)", true);
    runPostedMessages();
    // triggerClick() is asynchronous: the save happens once messages are pumped, which is why the
    // next line waits for the notice.
    popover->okButton->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([this] { return prompts.notices.size() > 0; }));

    EXPECT_EQ (prompts.notices, juce::StringArray (Alerts::profileSaved().title));
    // The popover is gone by now, so the local popover pointer must not be used from here on.
    EXPECT_EQ (actions.getSaveProfilePopover(), nullptr);
    EXPECT_EQ (owner.getNumChildComponents(), 0);
    ASSERT_EQ (storedParticipantNames(), juce::StringArray ("Ann (vocals):Ann"));

    const auto stored = profiles.getProfiles()[0].getParticipantCopy();
    EXPECT_EQ (stored.city.get(), "Oslo");
    // Checks that the property is absent, which is stricter than checking that it reads as empty.
    EXPECT_FALSE (stored.tree.hasProperty (zarn::IDs::order_index));
    EXPECT_FALSE (stored.tree.hasProperty (zarn::IDs::notes));
    EXPECT_EQ (stored.roleList.size(), 1);

    // A second manager on the same paths has to get its profiles from disk, so a change kept in
    // memory alone would fail here.
    zarn::LocalProfileManager reread (folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd"));
    EXPECT_EQ (reread.getProfileNames(), juce::StringArray ("Ann (vocals)")) << "written to the profile file";
}

TEST_F (ProfileActions, ATakenNameIsOverwrittenOnlyOnTheFirstButton)
{
    struct Case
    {
        int answer;
        const char* stored;
        bool told;
    };

    // Answer 1 overwrites and gives a notice. Answers 2 and 0 both leave the old data and say
    // nothing.
    for (const auto& c : { Case { 1, "Ann", true }, Case { 2, "Old", false }, Case { 0, "Old", false } })
    {
        SCOPED_TRACE (c.answer);
        // The cases share one fixture, so profiles, questions and notices are reset. Otherwise the
        // exact comparisons below would include results of the previous case.
        profiles.getProfileList().removeAllChildren (nullptr);
        storeProfile ("Taken", "Old");
        prompts.questions.clear();
        prompts.notices.clear();

        actions.showSaveProfilePopover();
        // The answer must be queued before the save, which asks its question because "Taken"
        // already exists.
        prompts.queueAnswer (c.answer);
        actions.saveAsProfile ("Taken");
        runPostedMessages();

        EXPECT_EQ (prompts.questions, juce::StringArray (Alerts::overwriteProfile ("Taken").title));
        EXPECT_EQ (storedParticipantNames(), juce::StringArray (juce::String ("Taken:") + c.stored));
        EXPECT_EQ (prompts.notices, c.told ? juce::StringArray (Alerts::profileSaved().title) : juce::StringArray());
        EXPECT_EQ (actions.getSaveProfilePopover(), nullptr) << "the popover closes either way";
    }
}

TEST_F (ProfileActions, DeleteSelectedProfileAsksFirst)
{
    storeProfile ("Keep", "k");
    storeProfile ("Drop", "d");

    actions.deleteSelectedProfile (juce::String());
    EXPECT_TRUE (prompts.questions.isEmpty()) << "nothing selected, nothing asked";

    // Answer 2 declines: both profiles stay, in their order.
    prompts.queueAnswer (2);
    actions.deleteSelectedProfile ("Drop");
    EXPECT_EQ (profiles.getProfileNames(), juce::StringArray ({ "Keep", "Drop" }));

    prompts.queueAnswer (1);
    actions.deleteSelectedProfile ("Drop");
    EXPECT_EQ (profiles.getProfileNames(), juce::StringArray ("Keep"));
    const auto question = Alerts::deleteProfile ("Drop").title;
    EXPECT_EQ (prompts.questions, juce::StringArray (question, question));
    // Lets any message still in the queue arrive first, so a late notice could not slip past the
    // check.
    runPostedMessages();
    EXPECT_TRUE (prompts.notices.isEmpty());
}

TEST_F (ProfileActions, DeletingTheShownProfileOfASharedNameRemovesThatOne)
{
    storeProfile ("Same", "first");
    storeProfile ("Same", "second");
    // Holds the profile itself, not its name. Deleting by the name "Same" could not say which of
    // the two is meant.
    const auto second = profiles.getProfiles()[1];

    prompts.queueAnswer (1);
    actions.deleteSelectedProfile (second);
    EXPECT_EQ (storedParticipantNames(), juce::StringArray ("Same:first"));

    // Repeats the delete with a profile that has left the list. Falling back on the name would now
    // remove "first".
    prompts.queueAnswer (1);
    actions.deleteSelectedProfile (second);
    EXPECT_EQ (storedParticipantNames(), juce::StringArray ("Same:first")) << "already gone: nothing else goes";

    actions.deleteSelectedProfile (zarn::LocalProfile());
    // Both deletes of second asked, the repeat included, while the empty profile did not, which
    // makes two.
    EXPECT_EQ (prompts.questions.size(), 2);

    runPostedMessages();
    zarn::LocalProfileManager reread (folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd"));
    EXPECT_EQ (reread.getProfiles().size(), 1) << "the profile file is written";
}

TEST_F (ProfileActions, FillingFromAProfileKeepsThePlaceAndTheRecordingsOwnFields)
{
    // City is left unset, so the fill has to clear "Oslo". A merge of an import would have kept
    // it.
    zarn::Participant stored (false);
    stored.name = "Pro";
    stored.roleList.tree.appendChild (zarn::Role ("Performer", "Vocals").tree, nullptr);
    stored.roleList.tree.appendChild (zarn::Role ("Contributor", "Lyricist").tree, nullptr);
    const auto profile = zarn::LocalProfile::createFromParticipant ("Pro", stored);

    actions.loadFromProfile (profile);

    EXPECT_EQ (participant.name.get(), "Pro");
    EXPECT_EQ (participant.city.get(), "") << "the profile's data replaces the participant's";
    EXPECT_EQ (participant.order_index.get(), "4");
    EXPECT_EQ (participant.notes.get(), "late take");
    EXPECT_EQ (participant.participation_date.get(), "2024-03-01");
    // The profile's two roles replace the Composer role. Adding to it would give three.
    ASSERT_EQ (participant.roleList.size(), 2);
    EXPECT_EQ (participant.getRoles()[1].detail.get(), "Lyricist");
    EXPECT_EQ (participant.publisherRefList.size(), 1) << "an empty list gets its default row";
    // The participant is filled in place. Swapping in a new tree would leave this handle, and
    // whatever else holds it, detached from the document.
    EXPECT_EQ (participant.tree.getParent(), document.participantList.tree) << "still the document's participant";
}
} // namespace zarn::test
