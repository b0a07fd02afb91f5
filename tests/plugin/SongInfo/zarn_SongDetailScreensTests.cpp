/*
 * Covers the union question, the samples question and the two recording info pages, then an import
 * that has to reach every page of the song. A test shows a page, answers through its boxes, leaves
 * by one of its buttons, and checks both the page that follows and the value stored. The union
 * answer belongs to the current credit, the other answers to the song info. On the recording info
 * pages next stores and back drops what was typed. Closing the editor stores typing too, but as a
 * change that back can still undo.
 */
#include "zarn_SongScreensTestSupport.h"

#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"

namespace
{
using namespace zarn::test;

struct SongDetailScreensTest : public SongScreensTest
{
    UnionComponent& unionPage() { return screen<UnionComponent> ("UnionComponent"); }
    SamplesComponent& samples() { return screen<SamplesComponent> ("SamplesComponent"); }
    RecordingInfo1Component& info1() { return screen<RecordingInfo1Component> ("RecordingInfo1Component"); }
    RecordingInfo3Component& info3() { return screen<RecordingInfo3Component> ("RecordingInfo3Component"); }

    /** A current credit with the roles given, at one studio. */
    juce::ValueTree creditWithRoles (const juce::StringArray& roles)
    {
        auto credit = CreditTree::addCredit (state());
        credit.getChildWithName (CreditIds::RolesComponent).setProperty (CreditIds::nameToAppear, "Ada Lane", nullptr);
        // The roles lie several levels deep: RolesComponent, StudioRolesComponent, RolesList, a
        // session holder, and in it one property for each role.
        juce::ValueTree studio (CreditIds::StudioRolesComponent);
        juce::ValueTree list (CreditIds::RolesList);
        juce::ValueTree holder ("Recording-Session");

        // Keys are numbered from 0. With no roles the holder is still added, only without role
        // properties.
        for (int i = 0; i < roles.size(); ++i)
            holder.setProperty (CreditIds::roleKey (i), roles[i], nullptr);

        list.appendChild (holder, nullptr);
        studio.appendChild (list, nullptr);
        credit.getChildWithName (CreditIds::RolesComponent).appendChild (studio, nullptr);
        return credit;
    }
};

TEST_F (SongDetailScreensTest, SongwriterRolesAreFoundIgnoringCaseButNotInsideOtherNames)
{
    struct Case
    {
        juce::StringArray roles;
        bool songwriter;
    };

    // A role counts when its whole name is a songwriter role, in any letter case. "Songwriter
    // Assistant" and "Co-Composer" merely contain such a name, and an empty role or an empty list
    // gives no match.
    const Case cases[] = {
        { { "Producer", "SongWriter" }, true },
        { { "COMPOSER" }, true },
        { { "lyricist" }, true },
        { { "Songwriter Assistant", "Co-Composer", "" }, false },
        { {}, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.roles.joinIntoString (","));
        // Each round adds a credit and the earlier ones stay in the state. The last two rounds
        // expect false although songwriters from the first three are still there, so only the
        // current credit may be looked at.
        creditWithRoles (c.roles);
        EXPECT_EQ (AddCreditBaseComponent::creditHasSongwriterRole (state()), c.songwriter);
    }

    // The songwriter credits still exist, but without a current credit the answer is false.
    credits().setProperty (StateIds::currentCreditUUID, "", nullptr);
    EXPECT_FALSE (AddCreditBaseComponent::creditHasSongwriterRole (state()));
}

TEST_F (SongDetailScreensTest, UnionAnswerLeadsOnAndIsKeptForTheCredit)
{
    auto credit = creditWithRoles ({ "Composer" });
    auto& page = show<UnionComponent> ("UnionComponent");
    EXPECT_EQ (page.answerBox.getText(), "");
    // Before an answer, next is visible but disabled and done is hidden.
    EXPECT_TRUE (nextOf (page).isVisible());
    EXPECT_FALSE (nextOf (page).isEnabled());
    EXPECT_FALSE (page.doneButton.isVisible());

    // Item 2 is No and item 1 is Yes. The credit has a songwriter role, so No leads to the
    // songwriter page, while Yes leads to the union details first.
    choose (page.answerBox, 2);
    EXPECT_EQ (page.getNextScreen(), "SongwriterComponent");
    choose (page.answerBox, 1);
    EXPECT_EQ (page.getNextScreen(), "UnionInfoComponent");
    saveSongShot (*editor, "union");
    clickShown (nextOf (page));
    EXPECT_TRUE (showing ("UnionInfoComponent"));
    // isBool() is checked as well, since a stored number 1 would also convert to true.
    EXPECT_TRUE (credit[CreditIds::isUnion].isBool() && (bool) credit[CreditIds::isUnion]);

    reopenEditor();
    EXPECT_EQ (unionPage().answerBox.getText(), "Yes");

    show<UnionComponent> ("UnionComponent");
    clickShown (backOf (unionPage()));
    EXPECT_TRUE (showing ("RoleStudioDisplayComponent"));

    show<UnionComponent> ("UnionComponent");
    clickShown (exitOf (unionPage()));
    // Exit puts a screen over the page and does not leave it yet, so the current page stays the
    // same.
    EXPECT_TRUE (editor->findChildWithID ("ExitCreditScreen")->isVisible());
    EXPECT_EQ (current(), "UnionComponent");
}

TEST_F (SongDetailScreensTest, NoWithoutSongwriterOffersDoneWhichCompletesTheCredit)
{
    auto credit = creditWithRoles ({ "Producer" });
    auto& page = show<UnionComponent> ("UnionComponent");
    // "Producer" is no songwriter role, so no further page follows a No and done takes the place
    // of next.
    choose (page.answerBox, 2);
    EXPECT_FALSE (nextOf (page).isVisible());
    EXPECT_TRUE (page.doneButton.isVisible());
    saveSongShot (*editor, "union-done");

    // The credit list puts a finished credit back at rest at once: hear the flag as it is set.
    struct ReadyRecorder : public juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override
        {
            // Once true it stays true, so the reset of the flag right afterwards cannot hide that
            // it was set.
            finished = finished || (property == CreditIds::isReadyToLoad && (bool) tree[property]);
        }

        bool finished = false;
    } ready;
    credit.addListener (&ready);

    clickShown (page.doneButton);
    credit.removeListener (&ready);
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    // An unset value would also convert to false and look like a No, so the type is checked first.
    EXPECT_TRUE (credit[CreditIds::isUnion].isBool());
    EXPECT_FALSE ((bool) credit[CreditIds::isUnion]);
    EXPECT_TRUE (ready.finished);
    EXPECT_FALSE ((bool) credit[CreditIds::isReadyToLoad]);

    // A credit being modified: next's answer can be undone with the credit's edit.
    credit.setProperty (CreditIds::isBeingModified, true, nullptr);
    // A new transaction begins here, so the undo() below does not reach back to earlier edits of
    // the credit.
    processor.getCreditUndoManager()->beginNewTransaction();
    show<UnionComponent> ("UnionComponent");
    EXPECT_EQ (page.answerBox.getText(), "No");
    choose (page.answerBox, 1);
    clickShown (nextOf (page));
    EXPECT_TRUE ((bool) credit[CreditIds::isUnion]);
    processor.getCreditUndoManager()->undo();
    EXPECT_FALSE ((bool) credit[CreditIds::isUnion]);

    // A new credit clears the answer.
    CreditTree::addCredit (state());
    // The new credit is the current one and has no answer stored. The box goes back to no
    // selection (ID 0), which disables next again.
    runPostedMessages();
    EXPECT_EQ (page.answerBox.getSelectedId(), 0);
    EXPECT_FALSE (nextOf (page).isEnabled());
}

TEST_F (SongDetailScreensTest, SamplesAnswerIsSavedAndStoredTextsShowAsYesOrNo)
{
    auto& page = show<SamplesComponent> ("SamplesComponent");
    EXPECT_EQ (page.answerBox.getSelectedId(), 0);
    // Unlike the union question, this one may be skipped. Next is enabled without an answer and
    // leaves the value empty, not false.
    clickShown (nextOf (page));
    EXPECT_TRUE (showing ("RecordingInfo1Component"));
    EXPECT_EQ (songInfo()["isUsingSamples"].toString(), "");

    show<SamplesComponent> ("SamplesComponent");
    choose (page.answerBox, 1);
    saveSongShot (*editor, "samples");
    clickShown (exitOf (page));
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    EXPECT_TRUE (songInfo()["isUsingSamples"].isBool());
    EXPECT_TRUE ((bool) songInfo()["isUsingSamples"]);

    struct Case
    {
        juce::var stored;
        int shown;
    };

    // Spaces and letter case are ignored. A number such as "12" shows as Yes and "0" as No, a text
    // like "maybe" falls to No, and an empty value selects nothing.
    for (const auto& c : { Case { "Yes", 1 }, Case { " TRUE ", 1 }, Case { "12", 1 }, Case { "No", 2 }, Case { "0", 2 },
                           Case { "maybe", 2 }, Case { false, 2 }, Case { "", 0 } })
    {
        SCOPED_TRACE (c.stored.toString());
        // The value is changed while no editor is open, so the page has to read it when it is
        // built and cannot rely on hearing the change.
        closeEditor();
        songInfo().setProperty ("isUsingSamples", c.stored, nullptr);
        openEditor();
        EXPECT_EQ (samples().answerBox.getSelectedId(), c.shown);
    }

    // Back goes to the sessions page while some credit is a union one.
    show<SamplesComponent> ("SamplesComponent");
    // There is no union credit yet, so back skips the sessions page. This is the same rule that
    // next follows on the label page.
    clickShown (backOf (samples()));
    EXPECT_TRUE (showing ("RecordLabelComponent"));
    CreditTree::addCredit (state()).setProperty (CreditIds::isUnion, true, nullptr);
    show<SamplesComponent> ("SamplesComponent");
    clickShown (backOf (samples()));
    EXPECT_TRUE (showing ("SessionComponent"));
}

TEST_F (SongDetailScreensTest, FirstDetailsAreSavedByNextKeptOnCloseAndDroppedByBack)
{
    auto& page = show<RecordingInfo1Component> ("RecordingInfo1Component");
    typeInto (page.genreBox, "Dream Pop");
    // The date is set through its Value object. JUCE tells the listeners of a Value later, by
    // message, so messages are run before next saves.
    page.dateEditor.getValueObject() = "2021-05-03";
    typeInto (page.versionBox, "Radio Edit");
    runPostedMessages();
    saveSongShot (*editor, "recording-info-1");
    clickShown (nextOf (page));
    EXPECT_TRUE (showing ("RecordingInfo3Component"));
    EXPECT_EQ (songInfo()["recordingGenre"].toString(), "Dream Pop");
    EXPECT_EQ (songInfo()["dateOfRecording"].toString(), "2021-05-03");
    EXPECT_EQ (songInfo()["recordingVersion"].toString(), "Radio Edit");

    // Typed but not saved: kept when the editor closes, shown again.
    show<RecordingInfo1Component> ("RecordingInfo1Component");
    typeInto (info1().versionBox, "Extended");
    typeInto (info1().genreBox, "");
    reopenEditor();
    EXPECT_EQ (songInfo()["recordingVersion"].toString(), "Extended");
    EXPECT_EQ (info1().versionBox.getText(), "Extended");
    EXPECT_EQ (info1().genreBox.getText(), "");
    runPostedMessages();
    // The date was not touched in this round and has to come back from the stored "2021-05-03".
    // Messages are run first so that the date editor can catch up.
    EXPECT_EQ (info1().dateEditor.getMonthBox().getText(), "05");

    // Back: the last close's changes are undone and the page reloaded.
    show<RecordingInfo1Component> ("RecordingInfo1Component");
    typeInto (info1().genreBox, "Shoegaze");
    // "Shoegaze" was only typed and is dropped. Back also undoes what the last close stored: the
    // version goes from "Extended" to "Radio Edit" and the emptied genre to "Dream Pop".
    clickShown (backOf (info1()));
    EXPECT_TRUE (showing ("SamplesComponent"));
    EXPECT_EQ (songInfo()["recordingVersion"].toString(), "Radio Edit");
    EXPECT_EQ (songInfo()["recordingGenre"].toString(), "Dream Pop");
    EXPECT_EQ (info1().genreBox.getText(), "Dream Pop");

    show<RecordingInfo1Component> ("RecordingInfo1Component");
    clickShown (exitOf (info1()));
    EXPECT_TRUE (showing ("CreditScreenComponent"));
}

TEST_F (SongDetailScreensTest, SecondDetailsAreSavedByNextAndBackDropsTyping)
{
    auto& page = show<RecordingInfo3Component> ("RecordingInfo3Component");
    EXPECT_EQ (page.durationEditor.getHourBox().getTextWhenNothingSelected(), "HH");
    typeInto (page.keyBox, "F# minor");
    typeInto (page.timeBox, "6/8");
    typeInto (page.tempoBox, "92");
    // Item IDs start at 1 for the value 0, so item 4 is minute 3 and item 21 is second 20. They
    // are stored as "0:3:20".
    choose (page.durationEditor.getMinuteBox(), 4);
    choose (page.durationEditor.getSecondBox(), 21);
    saveSongShot (*editor, "recording-info-3");
    clickShown (nextOf (page));
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    EXPECT_EQ (songInfo()["keySignature"].toString(), "F# minor");
    EXPECT_EQ (songInfo()["timeSignature"].toString(), "6/8");
    EXPECT_EQ (songInfo()["tempo"].toString(), "92");
    EXPECT_EQ (songInfo()["duration"].toString(), "0:3:20"); // no hours chosen: 0 hours

    show<RecordingInfo3Component> ("RecordingInfo3Component");
    typeInto (info3().tempoBox, "140");
    // The box has to be reset along with the state, or "140" would show when the page is opened
    // again and could then be saved.
    clickShown (backOf (info3()));
    EXPECT_TRUE (showing ("RecordingInfo1Component"));
    EXPECT_EQ (songInfo()["tempo"].toString(), "92");
    EXPECT_EQ (info3().tempoBox.getText(), "92");

    // A stored duration that is no item comes back unchanged; closing keeps typing.
    songInfo().setProperty ("duration", "0:4:05", nullptr);
    show<RecordingInfo3Component> ("RecordingInfo3Component");
    // The duration was set in the state directly, so the page is told to load it. "0:4:05" then
    // has to survive both the close and the exit, although only the key was edited.
    info3().refreshFromState();
    typeInto (info3().keyBox, "C major");
    reopenEditor();
    EXPECT_EQ (songInfo()["keySignature"].toString(), "C major");
    EXPECT_EQ (info3().keyBox.getText(), "C major");
    show<RecordingInfo3Component> ("RecordingInfo3Component");
    clickShown (exitOf (info3()));
    EXPECT_EQ (songInfo()["duration"].toString(), "0:4:05");
}

TEST_F (SongDetailScreensTest, ARinImportReloadsEveryPage)
{
    // A stored session and unsaved typing are put in place first. The import then has to replace
    // old content, not just fill empty pages.
    juce::ValueTree session ("Session0");
    session.setProperty ("sessionStudio", "Room 1", nullptr);
    songInfo().getChildWithName (StateIds::SessionComponent).appendChild (session, nullptr);
    auto& sessions = show<SessionComponent> ("SessionComponent");
    EXPECT_EQ (sessions.sessionsTable.getNumRows(), 1);
    typeInto (info3().keyBox, "typed");

    zarn::Rin document;
    document.recording.record_label = "ninja tune";
    document.recording.contains_samples = "No";
    document.recording.genre = "Trip Hop";
    document.recording.key_signature = "D minor";
    document.recording.lyrics = "Hold on";
    document.recording.is_explicit = "Yes";
    StateRinBridge::importRinToState (document, state());
    runPostedMessages();

    // The document holds no sessions, so the stored one has to go.
    EXPECT_EQ (sessions.sessionsTable.getNumRows(), 0);
    EXPECT_EQ (info3().keyBox.getText(), "D minor");
    EXPECT_EQ (info1().genreBox.getText(), "Trip Hop");
    // The imported text "No" shows as item 2.
    EXPECT_EQ (samples().answerBox.getSelectedId(), 2);

    auto& label = screen<RecordLabelComponent> ("RecordLabelComponent");
    EXPECT_TRUE (label.labelTick.getToggleState());
    // The imported name differs from the list only in letter case. Loaded from the state, it comes
    // back as one ticked row, where a typed name would leave the row unticked. Saving keeps the
    // imported spelling and marks the label as listed.
    ASSERT_EQ (label.labelSearch.getNumRows(), 1);
    EXPECT_TRUE (label.labelSearch.getRow (0)->tick.getToggleState());
    label.saveToState();
    EXPECT_EQ (songInfo()["recordLabelName"].toString(), "ninja tune");
    EXPECT_FALSE ((bool) songInfo()["hasUnregisteredRecordLabel"]);

    auto& lyrics = screen<LyricsComponent> ("LyricsComponent");
    EXPECT_EQ (lyrics.lyricsBox.getText(), "Hold on");
    EXPECT_TRUE (lyrics.explicitTick.getToggleState());
}

TEST_F (SongScreensTest, ClosingTheEditorUntouchedChangesNothing)
{
    // The snapshot is taken after the first editor has closed, so whatever that opening wrote is
    // already part of it. A second open and close must then add nothing, neither to the state nor
    // to the undo history.
    closeEditor();
    const auto before = state().toXmlString();
    openEditor();
    closeEditor();
    EXPECT_EQ (state().toXmlString(), before);
    EXPECT_FALSE (pageUndo().canUndo());
}
} // namespace
