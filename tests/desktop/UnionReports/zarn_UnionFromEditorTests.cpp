// The whole road to a union report: a recording made in the editor (a studio created from a
// vocalist's role, another studio added from a saved profile, vocalists and a producer connected
// to the studio), saved, then loaded into the SAG-AFTRA and AFM pages and filled from it, the
// studio step included. Pictures of both pages are written beside the test program.

#include "../Editor/zarn_EditorTestSupport.h"
#include "../Editor/zarn_ParticipantTestSupport.h"
#include "zarn_AfmPageFixture.h"
#include "zarn_SagFormTestSupport.h"

#include "Editor/Participants/Page/zarn_NewParticipantWizard.h"
#include "Editor/Participants/Popovers/zarn_NewStudioWizard.h"

namespace zarn::test
{
namespace
{
constexpr const char* baysideChoice = "Bayside Sound (Tracking)";
constexpr const char* otherRoomChoice = "Other Room (Mixing)";

struct UnionFromEditor : public EditorFixture
{
    UnionFromEditor()
    {
        // A studio kept as a saved profile, to be added to the recording from the profile list.
        Participant otherRoom (false);
        otherRoom.name = "Other Room";
        otherRoom.city = "Berkeley";
        otherRoom.state = "CA";
        otherRoom.roleList.tree.appendChild (Role ("Studio", "Mixing").tree, nullptr);
        bool added = false;
        profiles.addProfile (LocalProfile::createFromParticipant ("Other Room", otherRoom), [&added] (bool ok) { added = ok; });
        pumpMessagesUntil ([&added] { return added; });
    }

    ParticipantEditorContainer& page() { return editor->getContent().getParticipantEditor(); }

    NewParticipantWizard& openWizard()
    {
        auto& addButton = editor->getContent().getParticipantsHeader().getAddButton();
        addButton.mouseDown (mouseEventFor (addButton, addButton.getLocalBounds().getCentre().toFloat()));
        runPostedMessages();
        auto* wizard = page().getWizard();
        EXPECT_NE (wizard, nullptr);
        return *wizard;
    }

    /** "Add Participant", "Enter Manually", then the name and the first role as a user gives them. */
    ParticipantEditor& addByHand (const juce::String& name, const juce::String& category, const juce::String& detail)
    {
        openWizard().getEnterManuallyButton().triggerClick();
        runPostedMessages();
        auto& added = page().getEditor (page().getNumEditors() - 1);
        type (added.getExpandedEditor()->getFields().creditedName.editor->getTextEditor(), name);
        auto role = added.getParticipant().getRoles()[0];
        role.category = category;
        role.detail = detail;
        runPostedMessages();
        return added;
    }

    ParticipantRoleEditor& firstRoleRow (ParticipantEditor& participant)
    {
        return *participant.getExpandedEditor()->getFields().getRoleList().getRow (0);
    }

    void done (ParticipantEditor& participant)
    {
        participant.getExpandedEditor()->getOperationsMenu().doneButton.triggerClick();
        runPostedMessages();
    }

    /** Makes the recording in the editor and saves it. */
    juce::File makeRecording()
    {
        const auto file = writeSong (folder.getChildFile ("night-drive.rin"), "The Lanterns", "Night Drive", "Harbor Lights", "1");
        open (file);
        state().editorRin.rin.recording.duration = "0:03:25";
        state().selectedTab = 2;
        runPostedMessages();

        // Maria sings; her role's studio box creates the studio.
        auto& maria = addByHand ("Maria Lopez", "Voice", "Lead Vocals");
        type (maria.getExpandedEditor()->getFields().address1.editor->getTextEditor(), "5 Elm Street");
        type (maria.getExpandedEditor()->getFields().city.editor->getTextEditor(), "Berkeley");
        type (maria.getExpandedEditor()->getFields().state.editor->getTextEditor(), "CA");
        choose (firstRoleRow (maria).getStudioBox(), "Create New Studio");
        runPostedMessages();
        auto* studioWizard = maria.getExpandedEditor()->getNewStudioWizard();

        if (studioWizard == nullptr)
        {
            ADD_FAILURE() << "no studio wizard";
            return file;
        }

        type (studioWizard->getNameEditor(), "Bayside Sound");
        choose (studioWizard->getSessionTypeBox(), "Tracking");
        studioWizard->getCreateButton().triggerClick();
        runPostedMessages();
        EXPECT_EQ (firstRoleRow (maria).getStudioBox().getText(), baysideChoice);
        done (maria);

        // The other studio comes from the saved profiles.
        choose (openWizard().getProfileBox(), "Other Room");
        runPostedMessages();

        // Sam sings too, and Pat produces; both pick the studio from their role's list, which
        // offers every studio of the document.
        auto& sam = addByHand ("Sam Reed", "Voice", "Background Vocals");
        EXPECT_EQ (itemTextsOf (firstRoleRow (sam).getStudioBox()),
                   juce::StringArray ("Create New Studio", baysideChoice, otherRoomChoice));
        choose (firstRoleRow (sam).getStudioBox(), baysideChoice);
        done (sam);

        auto& pat = addByHand ("Pat Kim", "Production", "Producer");
        type (pat.getExpandedEditor()->getFields().city.editor->getTextEditor(), "Alameda");
        type (pat.getExpandedEditor()->getFields().state.editor->getTextEditor(), "CA");
        choose (firstRoleRow (pat).getStudioBox(), baysideChoice);
        done (pat);

        // Lee sings at the studio from the profile.
        auto& lee = addByHand ("Lee Park", "Voice", "Lead Vocals");
        choose (firstRoleRow (lee).getStudioBox(), otherRoomChoice);
        done (lee);

        prompts.answers.push_back (answerSave);
        editor->saveRin (false);
        runPostedMessages();
        EXPECT_FALSE (modified());
        return file;
    }

    /** The studios the SAG-AFTRA page offers for a recording file. */
    static juce::StringArray studiosOnTheSagPage (const juce::File& file)
    {
        ScriptedPrompts sagPrompts;
        TemporaryFolder sagFolder;
        SagFormGenerator sag (sagPrompts, {}, sagFolder.getChildFile ("jobno.ovd"));
        sagPrompts.queueFiles ({ file });
        sag.getOperationsMenu().loadButton.triggerClick();
        EXPECT_TRUE (pumpMessagesUntil ([&] { return sag.getState().rinFiles.size() == 1; })) << sagPrompts.notices.joinIntoString (", ");
        return itemTextsOf (sag.getSessionEditorContainer().studioEditor.studio.control);
    }

    /** The studios the AFM page offers for a recording file. */
    static juce::StringArray studiosOnTheAfmPage (const juce::File& file)
    {
        afm::Page afmPage (afmB4ReportTypeId);
        afmPage.prompts.queueFiles ({ file });
        afmPage->getOperationsMenu().loadRins.triggerClick();
        EXPECT_TRUE (pumpMessagesUntil ([&] { return afmPage->state.rinFiles.size() == 1; })) << afmPage.prompts.notices.joinIntoString (", ");
        return itemTextsOf (afmPage->getSessionDetails().studio.studio.control);
    }
};
} // namespace

TEST_F (UnionFromEditor, TheSagAndAfmPagesFillFromARecordingMadeInTheEditor)
{
    ScreenshotWindow window (*editor);
    const auto file = makeRecording();
    ScreenshotWindow::write (*editor, "union-road-editor.png");

    const auto saved = loadRinFile (file);
    ASSERT_TRUE (saved.loaded);
    juce::StringArray studios;

    for (const auto& participant : saved.rin.getParticipants())
        if (participant.isStudio())
            studios.add (participant.name.get());

    EXPECT_EQ (studios, juce::StringArray ("Bayside Sound", "Other Room"));

    // SAG-AFTRA: both studios offered; the studio brings its vocalists and producer.
    {
        ScriptedPrompts sagPrompts;
        SagFormGenerator sag (sagPrompts, {}, folder.getChildFile ("jobno.ovd"));
        ScreenshotWindow sagWindow (sag);
        sagPrompts.queueFiles ({ file });
        sag.getOperationsMenu().loadButton.triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return sag.getState().rinFiles.size() == 1; }));

        auto& studioBox = sag.getSessionEditorContainer().studioEditor.studio.control;
        EXPECT_EQ (itemTextsOf (studioBox), juce::StringArray ("Bayside Sound", "Other Room"));
        choose (studioBox, "Bayside Sound");
        runPostedMessages();
        EXPECT_TRUE (sagPrompts.notices.isEmpty()) << sagPrompts.notices.joinIntoString (", ");

        juce::StringArray singers;

        for (const auto& singer : sag.getState().professionals.getAll())
            singers.add (singer.name.get());

        EXPECT_EQ (singers, juce::StringArray ("Maria Lopez", "Sam Reed"));

        auto& producer = sag.getSessionEditorContainer().producerEditor.producer.control;
        EXPECT_EQ (itemTextsOf (producer), juce::StringArray ({ "Pat Kim" }));
        producer.setSelectedId (1, juce::sendNotificationSync);
        EXPECT_EQ (sag.getState().producer_address.get(), "Alameda, CA");

        choose (studioBox, "Other Room");
        runPostedMessages();
        EXPECT_EQ (sag.getState().professionals.size(), 1);
        choose (studioBox, "Bayside Sound");
        runPostedMessages();
        sag.getNavigationMenu().sessionDetailsButton.triggerClick();
        runPostedMessages();
        ScreenshotWindow::write (sag, "union-road-sag.png");
    }

    // AFM B4: the same studios, the studio's musicians and the producer.
    {
        afm::Page afmPage (afmB4ReportTypeId);
        afmPage.prompts.queueFiles ({ file });
        afmPage->getOperationsMenu().loadRins.triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return afmPage->state.rinFiles.size() == 1; }));

        auto& studioBox = afmPage->getSessionDetails().studio.studio.control;
        EXPECT_EQ (itemTextsOf (studioBox), juce::StringArray ("Bayside Sound", "Other Room"));
        choose (studioBox, "Bayside Sound");
        runPostedMessages();
        EXPECT_TRUE (afmPage.prompts.notices.isEmpty()) << afmPage.prompts.notices.joinIntoString (", ");

        juce::StringArray musicians;

        for (const auto& musician : afmPage->state.professionals.getAll())
            musicians.add (musician.employees_name.get());

        EXPECT_EQ (musicians, juce::StringArray ("Maria Lopez", "Sam Reed", "Pat Kim"));
        EXPECT_EQ (afmPage->state.city.get(), "");

        auto& producer = afmPage->getSessionDetails().producer.producer.control;
        EXPECT_EQ (itemTextsOf (producer), juce::StringArray ({ "Pat Kim" }));
        producer.setSelectedId (1, juce::sendNotificationSync);
        runPostedMessages();
        EXPECT_EQ (afmPage->state.producer_address.get(), "Alameda, CA");

        ScreenshotWindow afmWindow (*afmPage);
        runPostedMessages();
        ScreenshotWindow::write (*afmPage, "union-road-afm.png");
    }
}

// Studios that came in through a profile file imported in the settings: one added as a new
// participant from the wizard's profile list, one loaded into a participant typed by hand.
// Both are studios of the document, offered by every role's studio list and on both pages.
TEST_F (UnionFromEditor, StudiosFromAnImportedProfileFileAreOfferedInTheEditorAndOnBothUnionPages)
{
    Participant harbor (false);
    harbor.name = "Harbor Hall";
    harbor.roleList.tree.appendChild (Role ("Studio", "Tracking").tree, nullptr);
    bool added = false;
    profiles.addProfile (LocalProfile::createFromParticipant ("Harbor Hall", harbor), [&added] (bool ok) { added = ok; });
    ASSERT_TRUE (pumpMessagesUntil ([&added] { return added; }));

    // Exported, every profile removed, then the file imported as the settings screen does.
    const auto exported = folder.getChildFile ("exported.ovd");
    const auto step = [&] (auto&& action) {
        bool finished = false, ok = false;
        action ([&] (bool result) { finished = true; ok = result; });
        EXPECT_TRUE (pumpMessagesUntil ([&finished] { return finished; }));
        return ok;
    };
    ASSERT_TRUE (step ([&] (auto completion) { profiles.exportProfilesToFile (exported, completion); }));
    step ([&] (auto completion) { profiles.removeAllProfiles (completion); });
    ASSERT_EQ (profiles.getProfileNames().size(), 0);
    ASSERT_TRUE (step ([&] (auto completion) { profiles.importProfilesFromFile (exported, completion); }));
    ASSERT_EQ (profiles.getProfileNames(), juce::StringArray ("Other Room", "Harbor Hall"));

    const auto file = writeSong (folder.getChildFile ("harbor.rin"), "The Lanterns", "Harbor Song", "Harbor Lights", "2");
    open (file);
    state().editorRin.rin.recording.duration = "0:03:25";
    state().selectedTab = 2;
    runPostedMessages();

    choose (openWizard().getProfileBox(), "Other Room");
    runPostedMessages();

    auto& filled = addByHand ("To Be Filled", "Voice", "Lead Vocals");
    choose (filled.getExpandedEditor()->getProfileHeader().getProfileBox(), "Harbor Hall");
    runPostedMessages();
    EXPECT_EQ (filled.getParticipant().name.get(), "Harbor Hall");
    EXPECT_TRUE (filled.getParticipant().isStudio());

    const juce::StringArray studioChoices { "Create New Studio", otherRoomChoice, "Harbor Hall (Tracking)" };
    auto& singer = addByHand ("Sam Reed", "Voice", "Background Vocals");
    auto offered = itemTextsOf (firstRoleRow (singer).getStudioBox());
    offered.sort (true);
    auto expected = studioChoices;
    expected.sort (true);
    EXPECT_EQ (offered, expected);
    choose (firstRoleRow (singer).getStudioBox(), "Harbor Hall (Tracking)");
    done (singer);

    // The SAG-AFTRA page takes a recording with a producer.
    auto& producer = addByHand ("Pat Kim", "Production", "Producer");
    choose (firstRoleRow (producer).getStudioBox(), "Harbor Hall (Tracking)");
    done (producer);

    prompts.answers.push_back (answerSave);
    editor->saveRin (false);
    runPostedMessages();
    ASSERT_FALSE (modified());

    for (auto studios : { studiosOnTheSagPage (file), studiosOnTheAfmPage (file) })
    {
        studios.sort (true);
        EXPECT_EQ (studios, juce::StringArray ("Harbor Hall", "Other Room"));
    }
}
} // namespace zarn::test
