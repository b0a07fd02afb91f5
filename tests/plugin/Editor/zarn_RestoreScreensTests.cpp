// The open editor and a host's restore, the screens a stored name opens on, and the union
// question's write-back.

#include "zarn_SongScreensTestSupport.h"
#include "zarn_StandInService.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Service/zarn_ApiClient.h"
#include "Service/zarn_PluginSession.h"

namespace
{
using namespace zarn::test;
using namespace CreditIds;

const juce::Identifier tempo ("tempo");
const juce::Identifier isUsingSamples ("isUsingSamples");

juce::MemoryBlock save (OrvaneAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

struct RestoreTest : public SongScreensTest
{
    RestoreTest() { ApiClient::clearSessionFile (sessionFile); }
    ~RestoreTest() override { ApiClient::clearSessionFile (sessionFile); }

    /** A project as another instance saves it: a song, its artist, one credit (current, union,
        with notes, its address typed on the search page), a tempo, a samples answer, lyrics. */
    static juce::MemoryBlock project (const juce::String& screen)
    {
        OrvaneAudioProcessor source;
        auto& root = source.getState();
        auto credits = root.getChildWithName (StateIds::CreditGroup);
        credits.setProperty (StateIds::song, "Night Drive", nullptr);
        credits.setProperty (StateIds::artist, "The Lanterns", nullptr);

        auto credit = CreditTree::createCredit();
        credit.setProperty (creditUUID, "ada-1", nullptr);
        credit.setProperty (notes, "Ada's notes", nullptr);
        credit.setProperty (isUnion, true, nullptr);
        credit.getChildWithName (RolesComponent).setProperty (nameToAppear, "Ada", nullptr);
        credit.getChildWithName (EmailComponent).setProperty (email, "ada@example.com", nullptr);
        credits.appendChild (credit, nullptr);
        credits.setProperty (StateIds::currentCreditUUID, "ada-1", nullptr);

        root.getChildWithName (StateIds::EditSongInfoGroup).setProperty (tempo, "120", nullptr);
        root.getChildWithName (StateIds::EditSongInfoGroup).setProperty (isUsingSamples, true, nullptr);
        root.getChildWithName (StateIds::LyricsGroup).setProperty (StateIds::lyrics, "Restored lyrics", nullptr);
        root.setProperty (StateIds::currentComponent, screen, nullptr);
        root.setProperty (StateIds::updatedSinceLastSend, false, nullptr);
        return save (source);
    }

    void restore (const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), (int) block.getSize());
        runPostedMessages();
    }

    /** The IDs of the editor's visible children. */
    juce::StringArray visibleScreens()
    {
        juce::StringArray shown;

        for (auto* child : editor->getChildren())
            if (child->isVisible())
                shown.add (child->getComponentID());

        return shown;
    }

    /** Whether a visible screen that is no overlay shows an enabled button. */
    bool aPageWithControlsShows()
    {
        for (auto* child : editor->getChildren())
        {
            if (! child->isVisible() || ScreenNavigator::isOverlay (*child))
                continue;

            std::function<bool (juce::Component&)> hasButton = [&] (juce::Component& parent) {
                for (auto* c : parent.getChildren())
                    if ((dynamic_cast<juce::Button*> (c) != nullptr && c->isShowing() && c->isEnabled()) || hasButton (*c))
                        return true;

                return false;
            };

            if (hasButton (*child))
                return true;
        }

        return false;
    }

    juce::ValueTree creditNamed (const juce::String& name)
    {
        for (const auto& credit : credits())
            if (credit.getChildWithName (RolesComponent)[nameToAppear].toString() == name)
                return credit;

        return {};
    }

    juce::File sessionFile = PluginSession::file();
};

TEST_F (RestoreTest, ScreensOpenDuringARestoreShowItTakeEditsIntoItAndWriteNothingOldOnClose)
{
    // Typed before the restore and never saved.
    auto& lyrics = screen<LyricsComponent> ("LyricsComponent");
    auto& details = screen<RecordingInfo3Component> ("RecordingInfo3Component");
    auto& samples = screen<SamplesComponent> ("SamplesComponent");
    auto& notes = screen<NotesComponent> ("NotesComponent");
    auto& list = screen<CreditScreenComponent> ("CreditScreenComponent");
    typeInto (lyrics.lyricsBox, "Typed before");
    typeInto (details.tempoBox, "90");
    choose (samples.answerBox, 2);
    show<OVBaseComponent> ("RecordingInfo1Component");

    const auto block = project ("CreditScreenComponent");
    restore (block);

    EXPECT_EQ (visibleScreens(), juce::StringArray ("CreditScreenComponent"));
    EXPECT_TRUE (list.songField.isVisible());
    EXPECT_EQ (list.songField.getText(), "Night Drive");
    EXPECT_EQ (list.artistField.getText(), "The Lanterns");
    ASSERT_EQ (list.creditList.getNumRows(), 1);
    EXPECT_EQ (list.creditList.getRow (0).nameLabel.getText(), "Ada");
    EXPECT_EQ (lyrics.lyricsBox.getText(), "Restored lyrics");
    EXPECT_EQ (details.tempoBox.getText(), "120");
    EXPECT_EQ (samples.answerBox.getSelectedId(), 1);
    EXPECT_EQ (notes.notesBox.getText(), "Ada's notes");
    EXPECT_EQ (screen<UnionComponent> ("UnionComponent").answerBox.getSelectedId(), 1);
    EXPECT_FALSE ((bool) state()[StateIds::updatedSinceLastSend]);

    // Edits on the pages go into the restored project and mark it changed.
    show<RecordingInfo3Component> ("RecordingInfo3Component");
    typeInto (details.tempoBox, "128");
    clickShown (nextOf (details));
    EXPECT_EQ (songInfo()[tempo].toString(), "128");
    EXPECT_TRUE ((bool) state()[StateIds::updatedSinceLastSend]);

    show<SamplesComponent> ("SamplesComponent");
    choose (samples.answerBox, 2);
    clickShown (nextOf (samples));
    EXPECT_FALSE ((bool) songInfo()[isUsingSamples]);

    show<CreditScreenComponent> ("CreditScreenComponent");
    typeInto (list.songEditor, "Night Drive II");
    EXPECT_EQ (credits()[StateIds::song].toString(), "Night Drive II");

    show<LyricsComponent> ("LyricsComponent");
    typeInto (lyrics.lyricsBox, "Typed after");

    // Restored again with the lyrics unsaved, then the window closes: the project is what was
    // restored, byte for byte.
    restore (block);
    EXPECT_EQ (visibleScreens(), juce::StringArray ("CreditScreenComponent"));
    EXPECT_EQ (list.songField.getText(), "Night Drive");
    closeEditor();

    EXPECT_EQ (state().getChildWithName (StateIds::LyricsGroup)[StateIds::lyrics].toString(), "Restored lyrics");
    EXPECT_EQ (songInfo()[tempo].toString(), "120");
    EXPECT_TRUE (save (processor) == block) << juce::String::fromUTF8 ((const char*) save (processor).getData() + 8) << "\n"
                                            << juce::String::fromUTF8 ((const char*) block.getData() + 8);
}

// Every screen of the editor, as a stored name, opens on a page the user can leave; the
// overlays open the credit list.
TEST_F (RestoreTest, EveryStoredScreenOpensOnAPageWithControlsSignedInAndOut)
{
    StandInService service;
    ScopedStandInEndpoints endpoints { service };
    juce::StringArray names { "NoSuchComponent" };

    for (auto* child : editor->getChildren())
        names.add (child->getComponentID());

    for (const bool signedIn : { false, true })
    {
        if (signedIn)
            ApiClient::saveSession (sessionFile, { "me@example.com", "my-token" });

        for (const auto& name : names)
        {
            SCOPED_TRACE ((signedIn ? "signed in, " : "signed out, ") + name);
            closeEditor();
            const auto block = project (name);
            restore (block);
            openEditor();
            pumpMessagesUntil ([&] {
                return ! screen<AddCreditScreenSearchComponent> ("AddCreditScreenSearchComponent").widget.lookupThread.isThreadRunning()
                    && juce::Component::getNumCurrentlyModalComponents() == 0; // the completion has run
            });

            const auto shown = visibleScreens();
            auto* stored = editor->findChildWithID (name);
            const bool opensOnIt = stored != nullptr && name.isNotEmpty() && ! ScreenNavigator::isOverlay (*stored);
            EXPECT_TRUE (shown.contains (opensOnIt ? name : StateIds::defaultScreen)) << shown.joinIntoString (" ");
            EXPECT_TRUE (aPageWithControlsShows()) << shown.joinIntoString (" ");
            EXPECT_EQ (current(), name); // opening stores nothing

            // The same when the project is restored while the window is open.
            show<OVBaseComponent> ("RecordLabelComponent");
            screen<LoginComponent> ("LoginComponent").setVisible (true);
            restore (block);
            EXPECT_EQ (visibleScreens(), shown);
        }
    }
}

TEST_F (RestoreTest, ASearchWhileSignedOutKeepsThePageCurrentAndCloseOrSignInComeBackToIt)
{
    const auto block = project ("AddCreditScreenSearchComponent");
    restore (block);
    reopenEditor();

    // Reopened signed out with an address typed: the page, not the sign-in.
    auto& search = screen<AddCreditScreenSearchComponent> ("AddCreditScreenSearchComponent");
    auto& login = screen<LoginComponent> ("LoginComponent");
    EXPECT_EQ (visibleScreens(), juce::StringArray ("AddCreditScreenSearchComponent"));
    EXPECT_EQ (search.widget.emailEditor.getText(), "ada@example.com");

    // A search asks for the sign-in over the page, which stays the current screen.
    clickShown (search.widget.searchButton);
    EXPECT_EQ (visibleScreens(), juce::StringArray ({ "AddCreditScreenSearchComponent", "LoginComponent" }));
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");

    clickShown (login.closeButton);
    EXPECT_EQ (visibleScreens(), juce::StringArray ("AddCreditScreenSearchComponent"));
    EXPECT_TRUE (aPageWithControlsShows());

    // Saved and reopened after asking: the same page again.
    clickShown (search.widget.searchButton);
    const auto saved = save (processor);
    closeEditor();
    restore (saved);
    openEditor();
    EXPECT_EQ (visibleScreens(), juce::StringArray ("AddCreditScreenSearchComponent"));
}

TEST_F (RestoreTest, TheUnionAnswerIsWrittenBackOnlyIntoItsCreditAndOnlyWhenChanged)
{
    auto& question = screen<UnionComponent> ("UnionComponent");
    auto& list = screen<CreditScreenComponent> ("CreditScreenComponent");

    // Two credits through the union question: Ada answers Yes and goes on, Bea No and is done.
    const auto answer = [&] (const juce::String& name, int id) {
        auto credit = CreditEditing::addCredit (state(), processor.getCreditUndoManager(), &pageUndo());
        credit.getChildWithName (RolesComponent).setProperty (nameToAppear, name, nullptr);
        show<UnionComponent> ("UnionComponent");
        choose (question.answerBox, id);

        if (id == 1)
        {
            clickShown (nextOf (question));
            credit.setProperty (isReadyToLoad, true, nullptr); // finished later in the flow
        }
        else
        {
            clickShown (question.doneButton);
        }

        return credit;
    };

    auto ada = answer ("Ada", 1);
    auto bea = answer ("Bea", 2);
    EXPECT_TRUE ((bool) ada[isUnion]);
    EXPECT_FALSE ((bool) bea[isUnion]);

    // Ada's notes make her current; the window closes with the page still showing "No".
    show<CreditScreenComponent> ("CreditScreenComponent");
    ASSERT_EQ (list.creditList.getNumRows(), 2);
    clickShown (list.creditList.getRow (0).rowButton);
    clickShown (list.creditList.getRow (0).notesButton);
    ASSERT_EQ (CreditTree::findCurrentCredit (state()), ada);
    EXPECT_EQ (question.answerBox.getSelectedId(), 2);
    closeEditor();
    EXPECT_TRUE ((bool) creditNamed ("Ada")[isUnion]);
    EXPECT_FALSE ((bool) creditNamed ("Bea")[isUnion]);

    // An answer loaded and left as it was writes nothing over a change made meanwhile; one the
    // user changed goes into the credit it was loaded for.
    openEditor();
    CreditEditing::beginModifying (state(), bea[creditUUID], processor.getCreditUndoManager(), &pageUndo());
    show<UnionComponent> ("UnionComponent");
    EXPECT_EQ (screen<UnionComponent> ("UnionComponent").answerBox.getSelectedId(), 2);
    bea.setProperty (isUnion, true, nullptr);
    closeEditor();
    EXPECT_TRUE ((bool) bea[isUnion]);

    openEditor();
    show<UnionComponent> ("UnionComponent");
    choose (screen<UnionComponent> ("UnionComponent").answerBox, 2);
    credits().setProperty (StateIds::currentCreditUUID, ada[creditUUID], nullptr);
    closeEditor();
    EXPECT_FALSE ((bool) bea[isUnion]);
    EXPECT_TRUE ((bool) ada[isUnion]);
}
} // namespace
