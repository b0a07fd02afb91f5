#include "zarn_PluginScreenSteps.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_SongScreensTestSupport.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"
#include "../../../zarn_rin/zarn_RinSchemaCheck.h"

#include "Bridge/zarn_StateRinBridge.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateIds.h"
#include "Service/zarn_ApiClient.h"
#include "Service/zarn_PluginSession.h"
#include "Widgets/zarn_PluginFonts.h"

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;
using zarn::test::StandInReply;
using zarn::test::StandInService;
using namespace zarn::test::screens;
using zarn::test::choose;

const char* const lookupPath = "/api/profile/quenbrook-lookup";

template <typename Type>
Type& findScreen (juce::Component& editor, const juce::String& componentID)
{
    return findChild<Type> (editor, componentID);
}

/** A click on a button that must also be enabled. */
void press (juce::Button& button)
{
    // A failed assertion leaves this helper alone: the click is skipped, but the calling test goes
    // on.
    ASSERT_TRUE (button.isEnabled()) << button.getName();
    click (button);
}

void saveShot (juce::Component& component, const juce::String& name)
{
    // The qualified name is needed because this two-argument function hides the helper of the same
    // name.
    zarn::test::screens::saveShot (component, zarn::test::screens::shotsFolder ("credits"), name);
}

/** One studio entry of a credit: the studio's name ("" for none), a session key and roles. */
struct Entry
{
    juce::String studio, session;
    juce::StringArray roles;
};

/** An editor over the processor's state, with the stand-in as the service. */
struct CreditScreensTest : public zarn::test::SongScreensTest
{
    // The session file is cleared before and after a test, so a test starts signed out and its
    // sign-in does not reach the next one.
    CreditScreensTest() { ApiClient::clearSessionFile (sessionFile); }
    ~CreditScreensTest() override { ApiClient::clearSessionFile (sessionFile); }

    // The token saved here is the one a lookup must send in its request header.
    void signIn() { ApiClient::saveSession (sessionFile, { "me@example.com", "my-token" }); }

    juce::ValueTree studios() { return state().getChildWithName (StateIds::StudioGroup); }
    juce::UndoManager* creditUndo() { return processor.getCreditUndoManager(); }
    juce::ValueTree currentCredit() { return CreditTree::findCurrentCredit (state()); }

    CreditScreenComponent& list() { return findScreen<CreditScreenComponent> (*editor, "CreditScreenComponent"); }
    AddCreditScreenSearchComponent& search() { return findScreen<AddCreditScreenSearchComponent> (*editor, "AddCreditScreenSearchComponent"); }
    AddCreditRolesComponent& namePage() { return findScreen<AddCreditRolesComponent> (*editor, "AddCreditRolesComponent"); }
    UnionInfoComponent& unionPage() { return findScreen<UnionInfoComponent> (*editor, "UnionInfoComponent"); }
    ExitCreditScreen& exitScreen() { return findScreen<ExitCreditScreen> (*editor, "ExitCreditScreen"); }
    DeleteCreditScreen& deleteScreen() { return findScreen<DeleteCreditScreen> (*editor, "DeleteCreditScreen"); }
    juce::Component& screenNamed (const juce::String& id) { return findScreen<juce::Component> (*editor, id); }

    // Gives the id of the studio with this name, adding it to the state at its first use. The
    // country is fixed, so two entries that name "Abbey Lane" share one studio record.
    juce::String studioIdFor (const juce::String& name)
    {
        if (name.isEmpty())
            return "NONE";

        if (auto found = CreditTree::findSameStudio (state(), name, "Canada"); found.isValid())
            return found[studioId];

        auto studio = CreditTree::createStudio (name, "Canada");
        studios().appendChild (studio, nullptr);
        return studio[studioId];
    }

    /** A credit at rest, as a finished flow leaves it. */
    juce::ValueTree addFinishedCredit (const juce::String& name, const juce::String& legal, std::vector<Entry> entries = {})
    {
        // The credit is built outside the state and gets its own identifier. Unlike addCredit,
        // this does not make it the current credit.
        auto credit = CreditTree::createCredit();
        credit.setProperty (creditUUID, CreditTree::makeIdentifier(), nullptr);
        auto roles = credit.getChildWithName (RolesComponent);
        roles.setProperty (nameToAppear, name, nullptr);
        roles.setProperty (nameLegal, legal, nullptr);

        for (const auto& entry : entries)
        {
            juce::ValueTree studioRoles (StudioRolesComponent);
            studioRoles.setProperty (studioId, studioIdFor (entry.studio), nullptr);
            juce::ValueTree list (RolesList);
            juce::ValueTree node (entry.session);

            // Roles are stored as numbered properties from role0 upwards without gaps; a gap would
            // make a later role unreadable.
            for (int i = 0; i < entry.roles.size(); ++i)
                node.setProperty (roleKey (i), entry.roles[i], nullptr);

            list.appendChild (node, nullptr);
            studioRoles.appendChild (list, nullptr);
            roles.appendChild (studioRoles, nullptr);
        }

        // The credit enters the state complete. Its isReadyToLoad flag is not set, so the list is
        // told to refresh instead of reacting to the end of a flow.
        credits().appendChild (credit, nullptr);
        list().refreshFromState();
        return credit;
    }

    static juce::String nameOf (const juce::ValueTree& credit) { return credit.getChildWithName (RolesComponent)[nameToAppear]; }

    juce::File sessionFile = PluginSession::file();
    // The service is declared before the endpoints that refer to it: members are destroyed in
    // reverse, so the endpoints go first.
    StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
};

// Credit list ----------------------------------------------------------------------------------

TEST_F (CreditScreensTest, AddFinishEditNotesAndDeleteFromTheList)
{
    auto& home = list();
    ASSERT_TRUE (home.isVisible());
    EXPECT_TRUE (home.firstCreditImage.isVisible());
    saveShot (*editor, "credit-list-empty");

    // Add: a new current credit, the search page; the list waits for the flow to end.
    press (home.addCreditButton);
    ASSERT_EQ (credits().getNumChildren(), 1);
    auto added = credits().getChild (0);
    EXPECT_EQ (currentCredit(), added);
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");
    EXPECT_TRUE (search().isVisible());
    EXPECT_FALSE (home.firstCreditImage.isVisible());
    // The credit is in the state already, but a row for it would show an unfinished entry. The row
    // count therefore stays at 0 until the ready flag is set.
    EXPECT_EQ (home.creditList.getNumRows(), 0);

    // Finishing puts the credit in the list and at rest.
    added.getChildWithName (RolesComponent).setProperty (nameToAppear, "Ada", nullptr);
    // This flag is the signal that a flow has ended. The list answers it during the call by taking
    // the credit in and resetting both flags, which is why the checks follow without running any
    // messages.
    added.setProperty (isReadyToLoad, true, nullptr);
    ASSERT_EQ (home.creditList.getNumRows(), 1);
    EXPECT_FALSE ((bool) added[isReadyToLoad]);
    EXPECT_FALSE ((bool) added[isBeingModified]);

    addFinishedCredit ("Bea", "Beatrice", { { "Abbey Lane", "Mixing", { "Mixer" } } });
    ASSERT_EQ (home.creditList.getNumRows(), 2);
    home.setVisible (true);

    // A row opens to its actions, one row at a time.
    auto& first = home.creditList.getRow (0);
    auto& second = home.creditList.getRow (1);
    // The edit button may count as showing in a closed row that merely cuts it off, so the row's
    // height is checked with it.
    EXPECT_FALSE (first.editButton.isShowing() && first.getHeight() > first.getCollapsedHeight());
    click (first.rowButton);
    EXPECT_TRUE (first.isExpanded());
    // A closed row with one line of roles is 65 high, and its strip of actions adds 45, which
    // makes 110.
    EXPECT_EQ (first.getHeight(), 65 + 45);
    click (second.rowButton);
    EXPECT_FALSE (first.isExpanded());
    EXPECT_TRUE (second.isExpanded());
    // Opening the second row closed the first, whose height went from 110 back to 65, so the
    // second row starts at 65.
    EXPECT_EQ (second.getY(), 65);

    // Notes: the notes page over the list, the row's credit current.
    click (second.notesButton);
    EXPECT_EQ (current(), "NotesComponent");
    EXPECT_TRUE (screenNamed ("NotesComponent").isVisible());
    EXPECT_TRUE (home.isVisible());
    EXPECT_EQ (currentCredit(), credits().getChild (1));

    // Edit: the credit current and being modified, both undo histories cleared.
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    creditUndo()->beginNewTransaction();
    // Leaves an undoable change behind. Without it canUndo would be false anyway, and the check
    // after the edit click would prove nothing.
    credits().setProperty (StateIds::song, "Left over", creditUndo());
    click (home.creditList.getRow (0).rowButton);
    click (home.creditList.getRow (0).editButton);
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");
    EXPECT_EQ (currentCredit(), added);
    EXPECT_TRUE ((bool) added[isBeingModified]);
    EXPECT_FALSE (creditUndo()->canUndo());

    // Delete, cancelled: the credit stays, nothing is current.
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    click (home.creditList.getRow (1).rowButton);
    click (home.creditList.getRow (1).deleteButton);
    EXPECT_TRUE (deleteScreen().isVisible());
    EXPECT_TRUE (home.isVisible());
    // The confirmation lies over the list and is not a screen of its own to the navigator, so the
    // current name stays that of the list.
    EXPECT_EQ (current(), "CreditScreenComponent");
    saveShot (*editor, "delete-confirmation");
    click (deleteScreen().cancelButton);
    EXPECT_FALSE (deleteScreen().isVisible());
    EXPECT_EQ (credits().getNumChildren(), 2);
    EXPECT_TRUE (credits()[StateIds::currentCreditUUID].toString().isEmpty());

    // Delete, confirmed: gone for good, its studio stays.
    click (home.creditList.getRow (1).rowButton);
    click (home.creditList.getRow (1).deleteButton);
    press (deleteScreen().confirmButton);
    EXPECT_EQ (credits().getNumChildren(), 1);
    EXPECT_EQ (home.creditList.getNumRows(), 1);
    EXPECT_EQ (studios().getNumChildren(), 1);
    EXPECT_TRUE (credits()[StateIds::currentCreditUUID].toString().isEmpty());
    // With the histories empty, no undo can bring the deleted credit back.
    EXPECT_FALSE (creditUndo()->canUndo() || pageUndo().canUndo());
}

// A host's restore rebuilds the list: the rows show the restored credits in their order, each
// closed at its own height as a new row is, stacked from the top. Rows already there take the
// new texts in place and share the list's looks; rows left over go.
TEST_F (CreditScreensTest, ARestoreShowsTheRestoredCreditsInOrderInTheRowsAlreadyThere)
{
    auto& home = list();
    home.setVisible (true);
    // Takes the state as a host would store it, so that the restores below go through the
    // processor's own reading and writing.
    const auto save = [this] {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    };

    // The three credits differ in row height: Ada has a short roles text, Bea one that needs
    // several lines, and Cleo none.
    addFinishedCredit ("Ada", "", { { "A", "Production", { "Producer" } } });
    addFinishedCredit ("Bea", "", { { "Abbey Lane", "Mixing", { "Mixer", "Mastering Engineer", "Recording Engineer", "Vocal Producer", "Arranger" } } });
    addFinishedCredit ("Cleo", "", {});
    const auto three = save();

    credits().removeAllChildren (nullptr);
    // Here the heights change places: row 0 goes from short to long, row 1 from long to empty, and
    // row 2 from empty to short. A height kept from the earlier credit would show up in the
    // checks.
    addFinishedCredit ("Dan", "", { { "Abbey Lane", "Mixing", { "Mixer", "Mastering Engineer", "Recording Engineer", "Vocal Producer", "Arranger" } } });
    addFinishedCredit ("Eve", "", {});
    addFinishedCredit ("Fay", "", { { "A", "Production", { "Producer" } } });
    addFinishedCredit ("Gus", "", { { "", "NONE", { "Drums" } } });
    const auto four = save();

    const auto expectRows = [&] (const juce::StringArray& names) {
        // A wrong row count ends this lambda before it can index rows that are not there; the test
        // itself continues.
        ASSERT_EQ (home.creditList.getNumRows(), names.size());
        int y = 0;

        for (int i = 0; i < names.size(); ++i)
        {
            SCOPED_TRACE (names[i]);
            auto& row = home.creditList.getRow (i);
            const auto credit = credits().getChild (i);
            EXPECT_EQ (row.nameLabel.getText(), names[i]);
            EXPECT_EQ (nameOf (credit), names[i]);
            EXPECT_EQ (row.getCreditUUID(), credit[creditUUID].toString());
            // Joining the lines without a separator must give the full text again: breaking it
            // drops no character, not even a space.
            EXPECT_EQ (row.getRolesLines().joinIntoString (""), CreditScreenComponent::rolesText (credit, studios()));
            // The first line is part of the 65, and further ones add 30 each, so three lines give
            // 125. Without any lines size() - 1 is -1, and jmax keeps the height at 65.
            EXPECT_EQ (row.getCollapsedHeight(), 65 + 30 * juce::jmax (0, row.getRolesLines().size() - 1));
            EXPECT_FALSE (row.isExpanded());
            EXPECT_FALSE (row.rowButton.getToggleState());
            // The expected top is the sum of the heights of the rows before it, so a single wrong
            // height also moves the rows below.
            EXPECT_EQ (row.getBounds(), juce::Rectangle<int> (0, y, home.creditList.viewport.getWidth(), row.getCollapsedHeight()));
            EXPECT_TRUE (row.isVisible());
            // The addresses are compared: the rows must use one look-and-feel object, not equal
            // copies.
            EXPECT_EQ (&row.nameLabel.getLookAndFeel(), &home.creditList.getRow (0).nameLabel.getLookAndFeel());
            EXPECT_EQ (&row.rowButton.getLookAndFeel(), &home.creditList.getRow (0).rowButton.getLookAndFeel());
            y += row.getHeight();
        }

        EXPECT_EQ (home.creditList.content.getHeight(), y);
    };

    processor.setStateInformation (three.getData(), (int) three.getSize());
    runPostedMessages();
    expectRows ({ "Ada", "Bea", "Cleo" });

    // An open row, then a project of more credits.
    click (home.creditList.getRow (1).rowButton);
    ASSERT_TRUE (home.creditList.getRow (1).isExpanded());
    // Remembers the row objects themselves, to tell rows given new texts from rows made anew.
    std::vector<juce::Component*> before;

    for (int i = 0; i < 3; ++i)
        before.push_back (&home.creditList.getRow (i));

    // No messages are run before the check that follows, so the rows must be right as soon as
    // setStateInformation returns.
    processor.setStateInformation (four.getData(), (int) four.getSize());
    expectRows ({ "Dan", "Eve", "Fay", "Gus" });

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (&home.creditList.getRow (i), before[(size_t) i]) << "row " << i << " was made again";

    saveShot (*editor, "credit-list-restored");

    // Back to fewer: the last row goes.
    juce::Component::SafePointer<juce::Component> last (&home.creditList.getRow (3));
    // The surplus row leaves its parent at once but is deleted later by the message loop. The
    // SafePointer turns null at the deletion, which lets the test see both stages.
    processor.setStateInformation (three.getData(), (int) three.getSize());
    expectRows ({ "Ada", "Bea", "Cleo" });
    ASSERT_NE (last.getComponent(), nullptr); // until the loop next runs
    EXPECT_EQ (last->getParentComponent(), nullptr);
    runPostedMessages();
    EXPECT_EQ (last.getComponent(), nullptr);
}

TEST_F (CreditScreensTest, RolesTextSearchAndLongNames)
{
    auto& home = list();
    // The 20 letters repeated 40 times give one word of 800 characters without a place to break.
    const auto longWord = juce::String::repeatedString ("Supercalifragilistic", 40);
    const auto manyRoles = juce::StringArray { "Producer", "Engineer", "Mixer", "Mastering Engineer", "Recording Engineer",
                                               "Vocal Producer", "Programmer", "Arranger" };

    // An entry's roles are joined by ", " and followed by its studio in brackets, and entries are
    // joined by "; ". The entry without a studio gets no brackets, so Ada reads "Producer,
    // Engineer (A); Singer".
    addFinishedCredit ("Ada", "Ada L.", { { "A", "Production", { "Producer", "Engineer" } }, { "", "NONE", { "Singer" } } });
    addFinishedCredit ("PRODIGY", "", { { "", "NONE", { "Drums" } }, { "", "NONE", { "Bass" } } });
    addFinishedCredit ("Cleo", "", {});
    addFinishedCredit (juce::String::repeatedString ("Name ", 300), "", { { "Abbey Lane", "Mixing", manyRoles } });
    addFinishedCredit ("Dot", "", { { "", "NONE", { longWord, "Mixer" } } });

    struct Case
    {
        juce::String credit, roles;
    };

    for (const auto& c : { Case { "Ada", "Producer, Engineer (A); Singer" }, Case { "PRODIGY", "Drums; Bass" }, Case { "Cleo", "" } })
    {
        // Finds the credit's identifier by its shown name first, then the credit by that
        // identifier. A name that is not in the list gives an empty string and so no credit.
        const auto credit = credits().getChildWithProperty (creditUUID, [&] {
            for (const auto& each : credits())
                if (nameOf (each) == c.credit)
                    return each[creditUUID].toString();
            return juce::String();
        }());
        EXPECT_EQ (CreditScreenComponent::rolesText (credit, studios()), c.roles) << c.credit;
    }

    // Rows: one line keeps 65; every further line adds 30; an empty roles text draws no line.
    ASSERT_EQ (home.creditList.getNumRows(), 5);
    EXPECT_EQ (home.creditList.getRow (0).getCollapsedHeight(), 65);
    EXPECT_TRUE (home.creditList.getRow (2).getRolesLines().isEmpty());
    EXPECT_EQ (home.creditList.getRow (2).getHeight(), 65);
    const auto& wrapped = home.creditList.getRow (3);
    EXPECT_GE (wrapped.getRolesLines().size(), 3);
    EXPECT_EQ (wrapped.getCollapsedHeight(), 65 + 30 * (wrapped.getRolesLines().size() - 1));
    EXPECT_EQ (wrapped.getRolesLines().joinIntoString (""), CreditScreenComponent::rolesText (credits().getChild (3), studios()));

    // A word wider than the row gets its own line and the text goes on after it.
    const auto& wide = home.creditList.getRow (4).getRolesLines();
    ASSERT_EQ (wide.size(), 2);
    // The break falls before a space, so the comma stays with the long word and the next line
    // begins with the space.
    EXPECT_EQ (wide[0], longWord + ",");
    EXPECT_EQ (wide[1], " Mixer");

    home.setVisible (true);
    saveShot (*editor, "credit-list-rows");
    click (home.creditList.getRow (4).rowButton);
    saveShot (*editor, "credit-list-row-open");

    // The search filters by name or roles, ignoring case.
    click (home.searchButton);
    // The search field opens with an animation; 185 is its full width, and the wait gives up after
    // two seconds.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return home.searchEditor.getWidth() == 185; }, 2000));
    type (home.searchEditor, "prod");
    // Three rows match "prod": Ada and the long name through their "Producer" role, and PRODIGY
    // through its name. Cleo and Dot contain it nowhere.
    EXPECT_EQ (home.creditList.getNumRows(), 3);
    saveShot (*editor, "credit-list-search");
    type (home.searchEditor, "");
    EXPECT_EQ (home.creditList.getNumRows(), 5);

    // Finishing a credit while the search is open closes it and lists every credit.
    type (home.searchEditor, "cleo");
    EXPECT_EQ (home.creditList.getNumRows(), 1);
    // The credit is made current before its ready flag is set, as it would be at the end of a real
    // flow.
    credits().setProperty (StateIds::currentCreditUUID, credits().getChild (2)[creditUUID], nullptr);
    credits().getChild (2).setProperty (isReadyToLoad, true, nullptr);
    runPostedMessages();
    EXPECT_FALSE (home.searchButton.getToggleState());
    EXPECT_EQ (home.creditList.getNumRows(), 5);
}

TEST_F (CreditScreensTest, WordWiderThanTheRowAlwaysAdvances)
{
    const auto font = zarn::Fonts::sairaCondensedRegular().withHeight (26.0f);

    struct Case
    {
        juce::String text;
        juce::StringArray lines;
    };

    const auto wide = juce::String::repeatedString ("W", 60);
    // The width is 265. In the fifth case "a" fits, but a space and the wide word do not fit after
    // it, so they take a line of their own, too wide as it is, and " b" follows. A breaker that
    // waited for the word to fit would stay there without end. The last case keeps its trailing
    // space.
    const Case cases[] = {
        { "", {} },
        { "Producer", { "Producer" } },
        { wide, { wide } },
        { wide + " " + wide, { wide, " " + wide } },
        { "a " + wide + " b", { "a", " " + wide, " b" } },
        { "Singer; ", { "Singer; " } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (CreditScreenWidget::breakIntoLines (c.text, font, 265), c.lines) << c.text;
}

TEST_F (CreditScreensTest, SongAndArtistFieldsAndTheSongInformationPanel)
{
    auto& home = list();
    addFinishedCredit ("Ada", "Ada Lovelace", { { "Abbey Lane", "Mixing", { "Mixer", "Engineer" } } });

    // Every keystroke goes into the song, outside both undo managers.
    home.songEditor.grabKeyboardFocus();
    // The list is not a page with a back button: typing here takes effect at once and leaves
    // nothing for an undo to take back.
    type (home.songEditor, "Night Drive");
    EXPECT_EQ (credits()[StateIds::song].toString(), "Night Drive");
    EXPECT_FALSE (creditUndo()->canUndo() || pageUndo().canUndo());

    // Return moves on to the artist; the song turns into its field.
    home.songEditor.onReturnKey();
    runPostedMessages();
    EXPECT_TRUE (home.artistEditor.isVisible());
    EXPECT_TRUE (home.songField.isVisible());
    EXPECT_FALSE (home.songEditor.isVisible());
    EXPECT_EQ (home.songField.getText(), "Night Drive");

    // An empty artist keeps its editor; a named one turns into its field on Return.
    home.artistEditor.onReturnKey();
    EXPECT_TRUE (home.artistEditor.isVisible());
    type (home.artistEditor, "The Lanterns");
    home.artistEditor.onReturnKey();
    EXPECT_TRUE (home.artistField.isVisible());
    saveShot (*editor, "credit-list-song-artist");

    // A click on a field opens its editor again. Checked before any message is handled: another
    // test's window taking the focus would close the editor again, as it should.
    ASSERT_TRUE (home.songField.isShowing());
    home.songField.onClick();
    EXPECT_TRUE (home.songEditor.isVisible());
    EXPECT_FALSE (home.songField.isVisible());

    // The panel slides up; its song information button hides it and opens the record label page.
    click (home.songInfoButton);
    // The panel is still moving after the click. It is waited for at its end position, y = 397,
    // before its button is used.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return home.creditScreenPopup.getY() == 397; }, 2000));
    saveShot (*editor, "credit-list-song-info-panel");
    click (home.creditScreenPopup.songInformationButton);
    EXPECT_FALSE (home.creditScreenPopup.isVisible());
    EXPECT_EQ (current(), "RecordLabelComponent");
    EXPECT_TRUE (screenNamed ("RecordLabelComponent").isVisible());
    EXPECT_FALSE (home.isVisible());
}

// Confirmations ------------------------------------------------------------------------------

TEST_F (CreditScreensTest, ExitRemovesANewCreditAndRollsAModifiedOneBack)
{
    auto& home = list();
    addFinishedCredit ("Ada", "Ada L.");

    // A new credit that added a studio on the way: the credit goes, the studio stays.
    press (home.addCreditButton);
    const auto added = currentCredit();
    // Appended without an undo manager, as studios belong to the song and not to the credit;
    // removing the credit must not take this one along.
    studios().appendChild (CreditTree::createStudio ("New Place", "Canada"), nullptr);
    click (search().logoButton);
    EXPECT_TRUE (exitScreen().isVisible());
    EXPECT_TRUE (search().isVisible());
    saveShot (*editor, "exit-confirmation");

    // CANCEL: the page stays, the screen name too.
    click (exitScreen().cancelButton);
    EXPECT_FALSE (exitScreen().isVisible());
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");

    click (search().logoButton);
    press (exitScreen().confirmButton);
    // One credit is left, the finished Ada; the new one has been removed.
    EXPECT_EQ (credits().getNumChildren(), 1);
    EXPECT_EQ (studios().getNumChildren(), 1);
    EXPECT_EQ (current(), "CreditScreenComponent");
    EXPECT_TRUE (home.isVisible());
    EXPECT_FALSE (exitScreen().isVisible());

    // A modified credit: the name page's next recorded on the first undo manager is taken back.
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    click (home.creditList.getRow (0).rowButton);
    click (home.creditList.getRow (0).editButton);
    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");
    type (namePage().nameEditor, "Ada King");
    press (namePage().nextButton);
    EXPECT_EQ (nameOf (credits().getChild (0)), "Ada King");
    // The credit is being modified, so the name page's next was recorded. This record is what the
    // exit confirmation uses to restore "Ada".
    EXPECT_TRUE (creditUndo()->canUndo());

    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");
    click (namePage().logoButton);
    press (exitScreen().confirmButton);
    EXPECT_EQ (nameOf (credits().getChild (0)), "Ada");
    EXPECT_FALSE ((bool) credits().getChild (0)[isBeingModified]);
    EXPECT_FALSE ((bool) credits().getChild (0)[isReadyToLoad]);
    // Redo is checked as well: an undo alone would leave "Ada King" there to be redone, so the
    // history has to be cleared after the rollback.
    EXPECT_FALSE (creditUndo()->canUndo() || creditUndo()->canRedo() || pageUndo().canUndo());
    EXPECT_EQ (home.creditList.getRow (0).nameLabel.getText(), "Ada");
}
// Search and profile lookup -------------------------------------------------------------------

/** A new credit on the search page, signed in. */
struct LookupTest : public CreditScreensTest
{
    // The sign-in comes first because a lookup without a session opens the login instead of
    // sending a request.
    LookupTest()
    {
        signIn();
        press (list().addCreditButton);
    }

    CreditAddWidget& widget() { return search().widget; }

    /** Types the address, looks it up and waits for the answer. */
    void lookUp (const juce::String& address)
    {
        // The count is taken before the lookup starts. Waiting for a finished thread alone could
        // succeed at once, before the new request is sent.
        const auto before = service.requestCount();
        type (widget().emailEditor, address);
        widget().startProfileLookup();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return service.requestCount() > before && requestFinished (widget().lookupThread); },
                                        20000));
        // The answer reaches the page through a posted message, so the widget shows it after the
        // loop has run.
        runPostedMessages();
    }
};

// The first publisher has an empty name on purpose: it must not be offered, yet it still counts in
// the numbering of the second.
const char* const richProfile = R"({"legal_name": "Ada Lovelace", "aliases": ["Ada", "A. King"],
    "associated_studio_name": "Abbey Lane", "associated_studio_country": "United Kingdom",
    "publishers": [{"name": "", "pro": "BMI"}, {"name": "Analytical Songs", "pro": "ASCAP", "ipi": "123"}]})";

TEST_F (LookupTest, FoundProfileOffersItsAliasStudioAndPublisher)
{
    service.reply ("POST", lookupPath, StandInReply::json (200, richProfile));
    // Quotes and spaces in the address reach the service as they were typed.
    const juce::String address ("ada \"the\" lovelace@example.com");
    lookUp (address);
    const auto body = ApiClient::parseReply (service.lastRequest().body);
    EXPECT_EQ (body["lookup"].toString(), address);
    EXPECT_EQ (service.lastRequest().header ("Orvane-Quenbrook-Token"), "my-token");

    auto& w = widget();
    EXPECT_TRUE (w.profileFoundLabel.isVisible());
    EXPECT_EQ (w.nameLabel.getText(), "Ada Lovelace");
    EXPECT_EQ (w.emailLabel.getText(), address);
    // A found profile is not yet a chosen one: next stays off until the profile's toggle is
    // clicked.
    EXPECT_FALSE (search().nextButton.isEnabled());
    saveShot (*editor, "search-profile-found");

    click (w.profileToggle);
    EXPECT_TRUE (search().nextButton.isEnabled());
    EXPECT_TRUE ((bool) currentCredit().getChildWithName (EmailComponent)[isProfileClicked]);

    // Next: the address and names go in, the three popups open, the alias one in front.
    press (search().nextButton);
    const auto emailPart = currentCredit().getChildWithName (EmailComponent);
    EXPECT_EQ (emailPart[email].toString(), address);
    EXPECT_EQ (emailPart[name].toString(), "Ada Lovelace");
    EXPECT_EQ (currentCredit().getChildWithName (RolesComponent)[nameLegal].toString(), "Ada Lovelace");
    auto& page = search();
    EXPECT_TRUE (page.aliasPopup.isVisible() && page.studioPopup.isVisible() && page.publishersPopup.isVisible());
    // A higher child index lies further in front, so the alias popup covers the other two until it
    // is dealt with.
    EXPECT_GT (page.getIndexOfChildComponent (&page.aliasPopup), page.getIndexOfChildComponent (&page.studioPopup));
    EXPECT_FALSE (page.aliasPopup.addNameButton.isEnabled());
    EXPECT_EQ (page.publishersPopup.publisherBox.getNumItems(), 1);
    // The nameless publisher at index 0 is left out, and the remaining one keeps its place in the
    // profile as its id: index 1 gives id 2, since 0 means no selection in a combo box.
    EXPECT_EQ (page.publishersPopup.publisherBox.getItemId (0), 2);
    saveShot (*editor, "popup-alias");

    // Id 2 is the second alias, "A. King"; the first, "Ada", has id 1.
    choose (page.aliasPopup.aliasBox, 2);
    press (page.aliasPopup.addNameButton);
    EXPECT_EQ (nameOf (currentCredit()), "A. King");
    // Choosing the alias closes its own popup and no more; the page stays until the publisher
    // popup, the last one, is confirmed.
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");
    EXPECT_FALSE (page.aliasPopup.isVisible());
    saveShot (*editor, "popup-studio");

    // YES: the studio joins the song once; a different case of the same name finds it.
    press (page.studioPopup.yesButton);
    ASSERT_EQ (studios().getNumChildren(), 1);
    const auto studio = studios().getChild (0);
    EXPECT_EQ (studio[studioName].toString(), "Abbey Lane");
    EXPECT_EQ (studio.getNumChildren(), 1);
    EXPECT_EQ (page.studioPopup.findStudioId ("ABBEY LANE", "united kingdom"), studio[studioId].toString());
    saveShot (*editor, "popup-publisher");

    choose (page.publishersPopup.publisherBox, 2);
    press (page.publishersPopup.okButton);
    const auto songwriter = currentCredit().getChildWithName (SongWriterComponent);
    ASSERT_EQ (songwriter.getNumChildren(), 1);
    // The credit numbers its own publishers from 1, so the first one becomes Publisher1 although
    // its id in the box was 2.
    EXPECT_EQ (songwriter.getChild (0).getType().toString(), "Publisher1");
    EXPECT_EQ (songwriter.getChild (0)[publisherName].toString(), "Analytical Songs");
    EXPECT_EQ (songwriter.getChild (0)[pro].toString(), "ASCAP");
    EXPECT_EQ (state().getChildWithName (StateIds::PublisherGroup).getNumChildren(), 1);

    // On to the name page, which shows what the profile gave.
    EXPECT_EQ (current(), "AddCreditRolesComponent");
    EXPECT_EQ (namePage().nameEditor.getText(), "A. King");
    EXPECT_EQ (namePage().legalNameEditor.getText(), "Ada Lovelace");
    EXPECT_TRUE (namePage().nextButton.isEnabled());
    // A new credit: nothing was recorded for taking back.
    EXPECT_FALSE (creditUndo()->canUndo());
}

TEST_F (LookupTest, ClosingTheEditorKeepsTheProfileShownUntilBack)
{
    service.reply ("POST", lookupPath, StandInReply::json (200, richProfile));
    lookUp ("ada@example.com");
    // The handle keeps the credit reachable after the editor and its pages are gone.
    const auto credit = currentCredit();
    closeEditor();

    const auto emailPart = credit.getChildWithName (EmailComponent);
    EXPECT_EQ (emailPart[name].toString(), "Ada Lovelace");
    EXPECT_EQ (emailPart[email].toString(), "ada@example.com");

    // Unconfirmed: the page's back still drops it.
    pageUndo().undoCurrentTransactionOnly();
    EXPECT_EQ (emailPart[name].toString(), "");
    EXPECT_EQ (emailPart[email].toString(), "");
}

TEST_F (LookupTest, NoProfileIsAnInvitationAndFailuresSaySo)
{
    auto* overlay = findChildOfType<GenericMessageComponent> (*editor);
    ASSERT_NE (overlay, nullptr);

    // A 404 is no failure here: it means that nobody has a profile under this address, and the
    // user is told of an invitation.
    service.reply ("POST", lookupPath, StandInReply::json (404, "{}"));
    lookUp ("new@example.com");
    EXPECT_TRUE (overlay->isVisible());
    EXPECT_EQ (overlay->title.getText(), "EMAIL INVITE SENT");
    EXPECT_EQ (overlay->message.getText(), "An email invite has been sent to the following email: \nnew@example.com");
    EXPECT_TRUE (search().nextButton.isEnabled());
    EXPECT_FALSE (widget().profileFoundLabel.isVisible());
    saveShot (*editor, "search-invite");
    overlay->setVisible (false);

    // Without a profile there is nothing to ask about, so next stores the address, leaves the
    // names empty and goes to the name page without a popup.
    press (search().nextButton);
    EXPECT_EQ (currentCredit().getChildWithName (EmailComponent)[email].toString(), "new@example.com");
    EXPECT_TRUE (nameOf (currentCredit()).isEmpty());
    EXPECT_EQ (current(), "AddCreditRolesComponent");
    ScreenNavigator::showScreen (*editor, state(), "AddCreditScreenSearchComponent");

    struct Case
    {
        StandInReply reply;
        const char* text;
    };

    // The status decides before the body does: 503 reports the service's error although its body
    // is not JSON, while a 200 with an unreadable body has a text of its own.
    const Case cases[] = {
        { StandInReply::json (401, "{}"), "Your sign-in has expired. Sign in again to search profiles." },
        { StandInReply::json (500, "{}"), "The profile search failed on the service (error 500). Try again later." },
        { StandInReply::json (503, "<html/>"), "The profile search failed on the service (error 503). Try again later." },
        { StandInReply::json (200, "not json"), "The profile search gave an answer that could not be read. Try again later." },
        { StandInReply::json (403, "{}"), "No account found using that username and password." },
        { StandInReply::closeConnection(),
          "No internet connection detected.\nMake sure you have an active network connection, and try again." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        service.reply ("POST", lookupPath, c.reply);
        lookUp ("who@example.com");
        EXPECT_EQ (bubbles (widget()).joinIntoString ("|"), c.text);
        EXPECT_FALSE (widget().profileFoundLabel.isVisible());
        EXPECT_EQ (widget().getFoundProfile().legalName, "");
        // Bubbles would add up otherwise, and the joined text of the next case would contain this
        // one.
        clearBubbles (widget());
    }

    // Not an address: no request; an empty field says nothing.
    const auto requests = service.requestCount();
    // In turn these lack something before the @, something between the @ and the dot, a dot after
    // the @, and something after the last dot. The empty text is refused too, but without a
    // bubble.
    for (const auto* text : { "@b.c", "a@.c", "a@bc", "a@b.c.", "" })
    {
        type (widget().emailEditor, text);
        widget().startProfileLookup();
        EXPECT_EQ (bubbles (widget()).joinIntoString ("|"), juce::String (text).isEmpty() ? "" : "Not an email");
        clearBubbles (widget());
    }
    // The count has not moved, so the refused texts were stopped before anything was sent.
    EXPECT_EQ (service.requestCount(), requests);

    struct Address
    {
        const char* text;
        bool valid;
    };

    // The check is loose: spaces and a second @ pass. A dot counts only behind an @, so ".a@bc"
    // and "a.b@c" fail although they contain one.
    for (const auto a : { Address { "a@b.c", true }, Address { "a b@c@d.e", true }, Address { ".a@bc", false },
                          Address { "a.b@c", false } })
        EXPECT_EQ (CreditAddWidget::isEmailAddress (a.text), a.valid) << a.text;
}

TEST_F (CreditScreensTest, SearchWithoutSignInOpensTheLogin)
{
    // This test uses the plain fixture, whose session file has just been cleared, so no token is
    // there for a request.
    press (list().addCreditButton);
    type (search().widget.emailEditor, "who@example.com");
    search().widget.startProfileLookup();
    EXPECT_TRUE (screenNamed ("LoginComponent").isVisible());
    EXPECT_TRUE (search().isVisible());
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent"); // the sign-in lies over the page
    EXPECT_EQ (service.requestCount(), 0u);
}

TEST_F (LookupTest, LookupCompletionNeverRunsAfterThePageHasGone)
{
    // A lookup under way when the editor closes is given up at once.
    service.reply ("POST", lookupPath, StandInReply::stall (60000));
    type (widget().emailEditor, "who@example.com");
    widget().startProfileLookup();
    // Waits until the request has reached the service; otherwise the close might meet a thread
    // that has not sent anything yet.
    ASSERT_TRUE (pumpMessagesUntil ([this] { return service.requestCount() == 1; }, 10000));
    const auto started = juce::Time::getMillisecondCounter();
    closeEditor();
    EXPECT_LT (juce::Time::getMillisecondCounter() - started, 5000u);
    runPostedMessages();

    // One answered while the message loop was busy: its completion is dropped with the page.
    openEditor();
    ScreenNavigator::showScreen (*editor, state(), "AddCreditScreenSearchComponent");
    service.reply ("POST", lookupPath, StandInReply::json (200, richProfile));
    type (widget().emailEditor, "who@example.com");
    widget().startProfileLookup();

    // Sleeps instead of running messages: the thread can end, but its completion stays in the
    // queue. The editor is then closed first, and the message finds its page gone.
    while (widget().lookupThread.isThreadRunning())
        juce::Thread::sleep (5);

    // The whole state is compared as text, so a late completion that wrote the profile's names
    // anywhere would be noticed.
    const auto before = state().toXmlString();
    closeEditor();
    runPostedMessages();
    EXPECT_EQ (state().toXmlString(), before);
}

// Name and union pages ------------------------------------------------------------------------

TEST_F (CreditScreensTest, NamePageNeedsANameAndBackDropsWhatWasTyped)
{
    auto credit = addFinishedCredit ("Ada", "Ada Lovelace");
    credit.getChildWithName (RolesComponent).setProperty (isFeatureArtist, "Yes", nullptr);
    click (list().creditList.getRow (0).rowButton);
    click (list().creditList.getRow (0).editButton);
    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");

    auto& page = namePage();
    runPostedMessages();
    EXPECT_EQ (page.nameEditor.getText(), "Ada");
    // In this box id 2 is "Yes", id 1 is "No", and 0 means that nothing is chosen, as for a new
    // credit further down.
    EXPECT_EQ (page.featuredBox.getSelectedId(), 2);
    type (page.nameEditor, "");
    EXPECT_FALSE (page.nextButton.isEnabled());
    type (page.nameEditor, "A");
    EXPECT_TRUE (page.nextButton.isEnabled());

    // The editor closed and opened again: the typed legal name survives, back drops it.
    type (page.legalNameEditor, "Augusta");
    // Closing writes the typed text to the credit without a confirmation, through the page's undo
    // manager. That keeps it over a closed window and still lets the back button of the reopened
    // page restore "Ada Lovelace".
    closeEditor();
    EXPECT_EQ (credit.getChildWithName (RolesComponent)[nameLegal].toString(), "Augusta");
    openEditor();
    EXPECT_EQ (namePage().legalNameEditor.getText(), "Augusta");
    click (namePage().cancelButton);
    EXPECT_EQ (credit.getChildWithName (RolesComponent)[nameLegal].toString(), "Ada Lovelace");
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");

    // Next writes through the first undo manager while the credit is being modified.
    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");
    type (namePage().nameEditor, "Ada K.");
    choose (namePage().featuredBox, 1);
    saveShot (*editor, "name-page");
    press (namePage().nextButton);
    EXPECT_EQ (nameOf (credit), "Ada K.");
    EXPECT_EQ (credit.getChildWithName (RolesComponent)[isFeatureArtist].toString(), "No");
    EXPECT_EQ (current(), "RoleStudioDisplayComponent");
    // The name came back through the credit's undo manager, the same one the exit confirmation
    // rolls back.
    creditUndo()->undo();
    EXPECT_EQ (nameOf (credit), "Ada");

    // A new credit empties the page.
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    press (list().addCreditButton);
    EXPECT_TRUE (namePage().nameEditor.isEmpty());
    EXPECT_TRUE (namePage().legalNameEditor.isEmpty());
    runPostedMessages();
    EXPECT_EQ (namePage().featuredBox.getSelectedId(), 0);
    EXPECT_FALSE (namePage().nextButton.isEnabled());
}

TEST_F (CreditScreensTest, UnionPageOpensTheSsnForTheUnitedStatesOnly)
{
    press (list().addCreditButton);
    currentCredit().getChildWithName (RolesComponent).setProperty (nameToAppear, "Ada", nullptr);
    ScreenNavigator::showScreen (*editor, state(), "UnionInfoComponent");
    auto& page = unionPage();
    // The credit has no legal name yet, so the label falls back on the name to appear.
    EXPECT_EQ (page.creditNameLabel.getText(), "Ada");
    EXPECT_FALSE (page.ssnEditor.isEnabled());

    // The synchronous notification runs the box's change handler before the next line reads the
    // field.
    page.countryBox.setText (UnionInfoComponent::ssnCountry, juce::sendNotificationSync);
    EXPECT_TRUE (page.ssnEditor.isEnabled());
    page.ssnEditor.grabKeyboardFocus();
    // Text inserted at the caret passes the field's input filter, as typed text does. The letter
    // is dropped from "12a345", and the digits 12345 are cut to four.
    page.ssnEditor.insertTextAtCaret ("12a345");
    EXPECT_EQ (page.ssnEditor.getText(), "1234");
    type (page.addressEditor, "1 Main St");
    type (page.cityEditor, "Springfield");
    saveShot (*editor, "union-page");

    page.countryBox.setText ("Canada", juce::sendNotificationSync);
    // Leaving the United States empties the field as well as disabling it, so the digits entered
    // before do not reach the credit on next.
    EXPECT_FALSE (page.ssnEditor.isEnabled());
    EXPECT_TRUE (page.ssnEditor.isEmpty());

    press (page.nextButton);
    const auto union_ = currentCredit().getChildWithName (UnionInfo);
    EXPECT_EQ (union_[country].toString(), "Canada");
    EXPECT_EQ (union_[ssn].toString(), "");
    EXPECT_EQ (union_[city].toString(), "Springfield");
    EXPECT_EQ (current(), "CreditSessionComponent");

    // The label follows the state even after the page was left: once a legal name is there, it
    // takes the place of the shown one.
    currentCredit().getChildWithName (RolesComponent).setProperty (nameLegal, "Ada Lovelace", nullptr);
    EXPECT_EQ (page.creditNameLabel.getText(), "Ada Lovelace");
}

// The rules of writing back and of the undo histories ------------------------------------------

TEST_F (CreditScreensTest, ClosingTheEditorNeverCopiesOneCreditsFieldsIntoAnother)
{
    auto ada = addFinishedCredit ("Ada", "Ada Lovelace");
    auto bea = addFinishedCredit ("Bea", "Beatrice Shilling");
    ada.getChildWithName (UnionInfo).setProperty (city, "London", nullptr);
    ada.getChildWithName (EmailComponent).setProperty (email, "ada@example.com", nullptr);
    // Kept as text because bea is a handle and would change together with the credit.
    const auto beaBefore = bea.toXmlString();

    // Ada is edited: every page loads her; a name is typed and not confirmed.
    click (list().creditList.getRow (0).rowButton);
    click (list().creditList.getRow (0).editButton);
    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");
    type (namePage().nameEditor, "Ada typed");

    // Bea's notes make Bea current; then the window closes.
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    // Now the current credit is Bea while the pages still hold Ada's fields. Writing back to
    // whichever credit is current would put Ada's data into Bea.
    click (list().creditList.getRow (1).rowButton);
    click (list().creditList.getRow (1).notesButton);
    ASSERT_EQ (currentCredit(), bea);
    closeEditor();

    EXPECT_EQ (bea.toXmlString(), beaBefore);
    // The typed name went to the credit its page had loaded, although that credit was no longer
    // current.
    EXPECT_EQ (nameOf (ada), "Ada typed");
    EXPECT_EQ (ada.getChildWithName (UnionInfo)[city].toString(), "London");
    EXPECT_EQ (ada.getChildWithName (EmailComponent)[email].toString(), "ada@example.com");

    // Abandoned by the exit confirmation, a credit gets nothing written back.
    openEditor();
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    click (list().creditList.getRow (0).rowButton);
    click (list().creditList.getRow (0).editButton);
    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");
    type (namePage().nameEditor, "Ada abandoned");
    namePage().exitButtonClicked();
    press (exitScreen().confirmButton);
    closeEditor();
    // The name from the first close stays: editing again cleared the histories, so the exit had
    // nothing older to take back, and the close after it did not write "Ada abandoned".
    EXPECT_EQ (nameOf (ada), "Ada typed");
}

TEST_F (CreditScreensTest, AbandoningOneCreditLeavesAnothersChanges)
{
    auto ada = addFinishedCredit ("Ada", "Ada Lovelace");
    addFinishedCredit ("Bea", "Beatrice Shilling");

    // Ada's modification is confirmed on the name page and left through the menu.
    click (list().creditList.getRow (0).rowButton);
    click (list().creditList.getRow (0).editButton);
    ScreenNavigator::showScreen (*editor, state(), "AddCreditRolesComponent");
    type (namePage().nameEditor, "Ada King");
    // Records Ada's new name in the credit's undo manager, where it stays when she is left without
    // the exit confirmation.
    press (namePage().nextButton);

    // Bea's modification begins and is abandoned.
    ScreenNavigator::showScreen (*editor, state(), "CreditScreenComponent");
    click (list().creditList.getRow (1).rowButton);
    // Starting Bea's edit clears the history. If Ada's rename were still in it, abandoning Bea
    // would undo that as well.
    click (list().creditList.getRow (1).editButton);
    search().exitButtonClicked();
    press (exitScreen().confirmButton);

    EXPECT_EQ (nameOf (ada), "Ada King");
    EXPECT_FALSE (creditUndo()->canUndo() || pageUndo().canUndo());
}
} // namespace

// The whole plug-in ---------------------------------------------------------------------------

TEST_F (LookupTest, ASongAndTwoCreditsEnteredThroughTheScreensExportAndComeBackAfterARestore)
{
    const auto shots = zarn::test::screens::shotsFolder ("whole-run");

    // A credit: a found profile with one alias, no studio, not union, finished by DONE.
    const auto enterCredit = [&] (const juce::String& address, const juce::String& legal, const juce::String& shown) {
        // The profile has one alias and neither studio nor publishers, so next has no popup to
        // open and leads straight to the name page with the alias filled in.
        service.reply ("POST", lookupPath, StandInReply::json (200, ("{\"legal_name\": \"" + legal + "\", \"aliases\": [\"" + shown + "\"]}").toStdString()));
        lookUp (address);
        click (widget().profileToggle);
        press (search().nextButton);
        // An assertion in this lambda ends the lambda and not the test, which then goes on to the
        // next step.
        ASSERT_EQ (current(), "AddCreditRolesComponent");
        EXPECT_EQ (namePage().nameEditor.getText(), shown);
        EXPECT_EQ (namePage().legalNameEditor.getText(), legal);
        press (namePage().nextButton);
        ASSERT_EQ (current(), "RoleStudioDisplayComponent");
        zarn::test::screens::saveShot (*editor, shots, "studios-" + address.upToFirstOccurrenceOf ("@", false, false));
        // NEXT waits for a studio with roles, which this run leaves out: it goes on as NEXT does.
        findScreen<OVBaseComponent> (*editor, "RoleStudioDisplayComponent").nextButtonClicked();
        runPostedMessages();
        ASSERT_EQ (current(), "UnionComponent");
        auto& unionQuestion = findScreen<UnionComponent> (*editor, "UnionComponent");
        // Answer 2 means not in a union, which lets the flow end here with DONE instead of going
        // on to the union details.
        choose (unionQuestion.answerBox, 2);
        zarn::test::screens::saveShot (*editor, shots, "union-" + address.upToFirstOccurrenceOf ("@", false, false));
        press (unionQuestion.doneButton);
        ASSERT_EQ (current(), "CreditScreenComponent");
    };

    // The fixture has already opened a new credit, so the add button is pressed before the second
    // entry but not before the first.
    enterCredit ("ada@example.com", "Ada Lovelace", "Ada");
    press (list().addCreditButton);
    enterCredit ("ben@example.com", "Ben Ortiz", "Ben O.");

    auto& home = list();
    home.songEditor.grabKeyboardFocus();
    type (home.songEditor, "Night Drive");
    home.songEditor.onReturnKey();
    type (home.artistEditor, "The Lanterns");
    home.artistEditor.onReturnKey();
    runPostedMessages();
    zarn::test::screens::saveShot (*editor, shots, "credit-list");

    ASSERT_EQ (credits().getNumChildren(), 2);
    EXPECT_EQ (nameOf (credits().getChild (0)), "Ada");
    EXPECT_EQ (nameOf (credits().getChild (1)), "Ben O.");
    EXPECT_EQ (credits().getChild (1).getChildWithName (EmailComponent)[email].toString(), "ben@example.com");

    // Exported, loaded back by the RIN loader and valid against the schema.
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("night-drive.rin");
    // The export reads the state tree directly, so the song and artist typed above must be in it
    // without any further confirmation.
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (state()), file).wasOk());
    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded) << loaded.error.toStdString();
    // The file's raw text is searched too, which shows that the names were written and not merely
    // that the file loads.
    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.contains ("Night Drive"));
    EXPECT_TRUE (text.contains ("The Lanterns"));
    EXPECT_TRUE (text.contains ("Ada Lovelace"));
    EXPECT_TRUE (text.contains ("Ben Ortiz"));
    zarn::test::RinSchemaCheck schema;

    // Where the schema check is not available, the validation is passed over and the test relies
    // on the loader and the text search.
    if (schema.whyUnavailable().isEmpty())
    {
        EXPECT_VALID_RIN11 (schema, file);
    }

    // Saved by the host, the editor closed, the state restored: the same list shows again.
    closeEditor();
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    // The credits are emptied first, so the ones checked below can have come from the saved block
    // alone.
    credits().removeAllChildren (nullptr);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    runPostedMessages();
    openEditor();

    EXPECT_EQ (current(), "CreditScreenComponent");
    ASSERT_EQ (credits().getNumChildren(), 2);
    EXPECT_EQ (list().creditList.getRow (0).nameLabel.getText(), "Ada");
    EXPECT_EQ (list().creditList.getRow (1).nameLabel.getText(), "Ben O.");
    // A restored song and artist show in their closed fields, as they did after Return, and not in
    // the editors.
    EXPECT_EQ (list().songField.getText(), "Night Drive");
    EXPECT_EQ (list().artistField.getText(), "The Lanterns");
    zarn::test::screens::saveShot (*editor, shots, "credit-list-restored");
}
