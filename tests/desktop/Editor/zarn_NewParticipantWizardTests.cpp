// The add-participant panel: "Next >" and the e-mail rule, the keys, its buttons and the saved
// profiles (box and search), and a screenshot.

#include "Editor/Participants/Page/zarn_NewParticipantWizard.h"

#include "zarn_ParticipantTestSupport.h"

namespace zarn::test
{
namespace
{
struct ParticipantWizard : public ::testing::Test
{
    ParticipantWizard()
    {
        wizard.setSize (1100, 300);
        wizard.onNext = [this] { ++nexts; };
        wizard.onCancel = [this] { ++cancels; };
        wizard.onEnterManually = [this] { ++manuals; };
        // Records the participant's name, not the profile's, so two profiles with the same profile
        // name can be told apart by what they hold.
        wizard.onProfileChosen = [this] (const zarn::LocalProfile& profile) { chosen.add (profile.getParticipantCopy().name.get()); };
    }

    /** A profile appended to the list directly (names may repeat, as after an older file's import). */
    void storeProfile (const juce::String& profileName, const juce::String& participantName)
    {
        zarn::Participant stored (true);
        stored.name = participantName;
        profiles.getProfileList().appendChild (zarn::LocalProfile::createFromParticipant (profileName, stored).tree, nullptr);
    }

    // The order of these members matters: the manager needs the folder's paths and the panel needs
    // the manager, and destruction runs the other way round.
    TemporaryFolder folder;
    zarn::LocalProfileManager profiles { folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd") };
    NewParticipantWizard wizard { profiles };
    int nexts = 0, cancels = 0, manuals = 0;
    juce::StringArray chosen;
};
} // namespace

TEST_F (ParticipantWizard, NextIsEnabledByAnEmailAddressBeforeThePageHearsOfTheText)
{
    juce::StringArray heard;
    wizard.onEmailTextChanged = [&] (const juce::String& text) {
        heard.add (text + (wizard.getNextButton().isEnabled() ? " on" : " off"));
    };

    // Valid and invalid texts alternate in places, so the button has to switch off again as well
    // as on. The empty text follows a valid one, which makes it a real change of the field.
    const std::pair<const char*, bool> cases[] = {
        { "a@b", false }, // no "." after the "@"
        { "a@.bc", false }, // the "." right after the "@"
        { "a@b.c", true },
        { "", false },
        { "a@b.c.", false }, // a "." at the end
        { "@b.cd", false }, // nothing before the "@"
        { "x 12:34:56789", false },
        { "first.last@example.org", true },
    };

    for (const auto& [text, enabled] : cases)
    {
        SCOPED_TRACE (text);
        type (wizard.getEmailField(), text);
        EXPECT_EQ (wizard.getNextButton().isEnabled(), enabled);
        ASSERT_FALSE (heard.isEmpty());
        EXPECT_EQ (heard.strings.getLast(), juce::String (text) + (enabled ? " on" : " off"));
    }
}

TEST_F (ParticipantWizard, ReturnClicksAnEnabledNextAndEscapeCancels)
{
    const juce::KeyPress returnKey (juce::KeyPress::returnKey);
    const juce::KeyPress escapeKey (juce::KeyPress::escapeKey);

    // False means the key was not used. The e-mail field is tried separately because it receives
    // keys itself when it has the focus.
    EXPECT_FALSE (wizard.keyPressed (returnKey)) << "\"Next >\" is disabled";
    wizard.getEmailField().keyPressed (returnKey);
    runPostedMessages();
    EXPECT_EQ (nexts, 0);

    type (wizard.getEmailField(), "ann@example.com");
    EXPECT_TRUE (wizard.keyPressed (returnKey));
    // Return counts only without modifiers. Neither this key nor the letter may add a click, so
    // the count after the messages run is 1, from the plain Return alone.
    EXPECT_FALSE (wizard.keyPressed (juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (wizard.keyPressed (juce::KeyPress ('a')));
    runPostedMessages();
    EXPECT_EQ (nexts, 1);

    wizard.getEmailField().keyPressed (returnKey);
    runPostedMessages();
    EXPECT_EQ (nexts, 2) << "Return in the e-mail field";

    juce::Component parent;
    parent.addAndMakeVisible (wizard);
    // The address is still valid, so the button's own flag stays on, but JUCE's isEnabled also
    // requires every parent to be enabled. The key check has to follow that combined state.
    parent.setEnabled (false);
    EXPECT_FALSE (wizard.keyPressed (returnKey)) << "a disabled parent disables \"Next >\"";
    parent.setEnabled (true);
    parent.removeChildComponent (&wizard);

    EXPECT_TRUE (wizard.keyPressed (escapeKey));
    EXPECT_FALSE (wizard.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::ctrlModifier, 0)));
    wizard.getEmailField().keyPressed (escapeKey);
    runPostedMessages();
    // One cancel from the panel and one from the e-mail field; Ctrl+Escape adds none.
    EXPECT_EQ (cancels, 2);
    EXPECT_EQ (nexts, 2);
}

TEST_F (ParticipantWizard, ButtonsAndTheSavedProfileBoxReachThePage)
{
    storeProfile ("Bea", "bea");
    storeProfile ("Al", "al");

    EXPECT_TRUE (wizard.isInviteTicked()) << "ticked at the start";
    EXPECT_FALSE (wizard.getNextButton().isEnabled());
    EXPECT_EQ (wizard.getProfileBox().getTextWhenNothingSelected(), "Select from saved profiles");

    // triggerClick posts the click, so both counts are checked only after the messages have run.
    wizard.getEnterManuallyButton().triggerClick();
    wizard.getCancelButton().triggerClick();
    runPostedMessages();
    EXPECT_EQ (manuals, 1);
    EXPECT_EQ (cancels, 1);

    choose (wizard.getProfileBox(), "Bea");
    runPostedMessages();
    // The box lists profile names, while the callback delivers the profile itself, whose
    // participant is called "bea".
    EXPECT_EQ (chosen, juce::StringArray ("bea"));

    wizard.getInviteToggle().setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (wizard.isInviteTicked());
}

// Each action ends in a callback that destroys the panel while the panel's own code may still be
// on the call stack, so the panel must not touch its members after calling out.
TEST_F (ParticipantWizard, ThePageMayDeleteThePanelOnItsCallbacks)
{
    storeProfile ("Bea", "bea");
    int calls = 0;

    const std::function<void (NewParticipantWizard&)> actions[] = {
        [] (NewParticipantWizard& panel) { panel.getProfileBox().setSelectedId (1, juce::sendNotificationAsync); },
        [] (NewParticipantWizard& panel) { panel.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); },
        [] (NewParticipantWizard& panel) { panel.getEnterManuallyButton().triggerClick(); },
    };

    for (const auto& act : actions)
    {
        auto panel = std::make_unique<NewParticipantWizard> (profiles);
        // The count comes before reset(), because destroying the panel also destroys the stored
        // callback that is running, and with it the captures.
        const auto close = [&] { ++calls; panel.reset(); };
        panel->onProfileChosen = [close] (const zarn::LocalProfile&) { close(); };
        panel->onCancel = close;
        panel->onEnterManually = close;

        act (*panel);
        runPostedMessages();
        EXPECT_EQ (panel, nullptr);
    }

    // One call for each action: a callback that ran twice would raise the count above three.
    EXPECT_EQ (calls, 3);
}

TEST_F (ParticipantWizard, SearchingANameSharedByTwoProfilesAddsOneOfThemOnce)
{
    storeProfile ("Same", "first");
    storeProfile ("Other", "other");
    storeProfile ("Same", "second");

    wizard.getSearchButton().triggerClick();
    runPostedMessages();
    auto* search = wizard.getSearchBox();
    ASSERT_NE (search, nullptr);
    EXPECT_EQ (search->getY(), wizard.getProfileBox().getY());
    // The two profiles called "Same" both stay in the list; names are not merged.
    EXPECT_EQ (search->getItems().size(), 3) << "every profile is searched";

    // The search reports only a text, so a shared name cannot say which profile was meant, and the
    // one stored last is taken. The search box closes as a result, so the test asks the panel for
    // it again instead of using the old pointer.
    search->onStringSelected ("Same");
    runPostedMessages();

    EXPECT_EQ (chosen, juce::StringArray ("second")) << "the later one, once";
    EXPECT_EQ (wizard.getSearchBox(), nullptr);

    wizard.openProfileSearch();
    ASSERT_NE (wizard.getSearchBox(), nullptr);
    // Dismissing closes the search without choosing anything, so the list of chosen profiles keeps
    // its single entry.
    wizard.getSearchBox()->onDismiss();
    runPostedMessages();
    EXPECT_EQ (wizard.getSearchBox(), nullptr);
    EXPECT_EQ (chosen.size(), 1);

    // With no profiles left, opening the search creates no box, so callers must be ready for a
    // null getSearchBox even right after openProfileSearch.
    profiles.getProfileList().removeAllChildren (nullptr);
    wizard.openProfileSearch();
    EXPECT_EQ (wizard.getSearchBox(), nullptr) << "nothing to search";
}

TEST_F (ParticipantWizard, Screenshot)
{
    storeProfile ("Ann Lee", "Ann");
    type (wizard.getEmailField(), "ann@example.com");
    wizard.resized();

    // The snapshot is painted straight from the component, so the panel needs no window on screen.
    const auto image = wizard.createComponentSnapshot (wizard.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (0, 0).getARGB(), 0xffc2c2c2u) << "the frame";
    EXPECT_EQ (image.getPixelAt (10, 150).getARGB(), 0xffffffffu);
    EXPECT_EQ (wizard.getNextButton().getRight(), wizard.getWidth() - 30);
    EXPECT_EQ (wizard.getEmailField().getBounds(), juce::Rectangle<int> (230, 140, 550, 30));

    const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("participant-wizard.png");
    // FileOutputStream continues at the end of an existing file, so a picture left by an earlier
    // run has to go first or the new one would be appended to it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}
} // namespace zarn::test
