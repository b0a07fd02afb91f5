/*
 * Drives the plugin's editor from page to page by calling button handlers, then compares two
 * results: the page name stored in the state and the child components that are visible. Most tests
 * follow one course: put a credit into the state, show a starting page, act, run the posted
 * messages, compare. Moves that depend only on the page, the action and the credit's union mark
 * are rows of two tables walked by one test. The other tests take what such a row cannot express,
 * such as confirmation overlays, DONE buttons, undo, and stored names met when the editor reopens.
 */
#include "zarn_PluginScreenSteps.h"
#include "zarn_SongScreensTestSupport.h"
#include "zarn_TestSupport.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Frame/zarn_ScreenBases.h"

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;
using zarn::test::BecameTrue;
using zarn::test::runPostedMessages;

enum class Action
{
    next,
    back,
    skip,
    exit
};

// Gives the word used in failure traces, so that a failing row reads like "SessionComponent CANCEL
// (union credit)".
const char* actionName (Action action)
{
    switch (action)
    {
        case Action::next:
            return "NEXT";
        case Action::back:
            return "CANCEL";
        case Action::skip:
            return "SKIP";
        case Action::exit:
            return "logo";
    }

    // Reached only by a value outside the enum. With no default case above, the compiler can warn
    // when a new action has no name.
    return "";
}

/** A credit whose roles hold the role at one studio, or no roles when the role is empty. */
void giveRole (juce::ValueTree credit, const juce::String& role)
{
    if (role.isEmpty())
        return;

    juce::ValueTree entry (StudioRolesComponent);
    entry.setProperty (studioId, "", nullptr);
    juce::ValueTree list (RolesList);
    juce::ValueTree session ("NONE");
    StudioRoleSave::writeRoles (session, { role }, nullptr);
    list.appendChild (session, nullptr);
    entry.appendChild (list, nullptr);
    // The entry is complete before it is attached, so anything listening to the credit sees it
    // arrive whole. The credit must already have this child, because appending to an invalid tree
    // adds nothing.
    credit.getChildWithName (RolesComponent).appendChild (entry, nullptr);
}

// Each instance is a plain function, so a table can hold one per screen type. A null component
// gives false, which turns a missing screen into a failed expectation rather than a crash.
template <typename Screen>
bool isA (juce::Component* component)
{
    return dynamic_cast<Screen*> (component) != nullptr;
}

struct ScreenMapTest : public zarn::test::SongScreensTest
{
    // Used where an earlier action has already brought the page up, so that the test does not show
    // it itself.
    OVBaseComponent& page (const juce::String& id) { return screen<OVBaseComponent> (id); }

    // Calls the page's handler directly instead of clicking, so a move can be tried even where the
    // page offers no visible or enabled button for it.
    void press (OVBaseComponent& page, Action action)
    {
        switch (action)
        {
            case Action::next:
                page.nextButtonClicked();
                break;
            case Action::back:
                page.backButtonClicked();
                break;
            case Action::skip:
                page.skipButtonClicked();
                break;
            case Action::exit:
                page.exitButtonClicked();
                break;
        }

        // Whatever the handler posted has to run before the caller compares pages.
        runPostedMessages();
    }

    /** The component IDs of the editor's visible children, in their order. */
    juce::String visibleScreens()
    {
        // JUCE keeps children from back to front, so an overlay is named after the page beneath
        // it. Callers compare the whole string, and a page wrongly left visible therefore fails as
        // well as a missing one.
        juce::StringArray shown;

        for (auto* child : editor->getChildren())
            if (child->isVisible())
                shown.add (child->getComponentID());

        return shown.joinIntoString (" ");
    }

    /** A new credit, current, with a union mark and a role. */
    juce::ValueTree newCredit (bool union_, const juce::String& role = {})
    {
        auto credit = CreditTree::addCredit (state());
        // No undo manager is passed here or below, so this starting data stays out of pageUndo()
        // and dropping a page's edits cannot take it away.
        credit.getChildWithName (RolesComponent).setProperty (nameToAppear, "Ada Lane", nullptr);
        credit.setProperty (isUnion, union_, nullptr);
        giveRole (credit, role);
        return credit;
    }
};

// One row of the tables. For example, CANCEL on SamplesComponent leads to SessionComponent when
// the credit is union and to RecordLabelComponent when it is not.
struct Move
{
    const char* from;
    Action action;
    // The mark of the only credit present, so for the song pages it also settles whether some
    // credit is union.
    bool unionCredit;
    const char* to; // the page shown and stored afterwards
};

// Song pages: "some credit is union" decides whether the project sessions page is on the way.
const Move songMoves[] = {
    { "RecordLabelComponent", Action::next, true, "SessionComponent" },
    { "RecordLabelComponent", Action::next, false, "SamplesComponent" },
    { "RecordLabelComponent", Action::back, false, "CreditScreenComponent" },
    { "RecordLabelComponent", Action::exit, false, "CreditScreenComponent" },
    { "SessionComponent", Action::next, true, "SamplesComponent" },
    { "SessionComponent", Action::back, true, "RecordLabelComponent" },
    { "SessionComponent", Action::skip, true, "SamplesComponent" },
    { "SessionComponent", Action::exit, true, "CreditScreenComponent" },
    { "SamplesComponent", Action::next, false, "RecordingInfo1Component" },
    { "SamplesComponent", Action::back, true, "SessionComponent" },
    { "SamplesComponent", Action::back, false, "RecordLabelComponent" },
    { "SamplesComponent", Action::exit, false, "CreditScreenComponent" },
    { "RecordingInfo1Component", Action::next, false, "RecordingInfo3Component" },
    { "RecordingInfo1Component", Action::back, false, "SamplesComponent" },
    { "RecordingInfo1Component", Action::skip, false, "RecordingInfo3Component" },
    { "RecordingInfo1Component", Action::exit, false, "CreditScreenComponent" },
    { "RecordingInfo3Component", Action::next, false, "CreditScreenComponent" },
    { "RecordingInfo3Component", Action::back, false, "RecordingInfo1Component" },
    { "RecordingInfo3Component", Action::exit, false, "CreditScreenComponent" },
    // Actions a page leaves empty keep it showing.
    { "RecordLabelComponent", Action::skip, false, "RecordLabelComponent" },
    { "SamplesComponent", Action::skip, false, "SamplesComponent" },
    { "RecordingInfo3Component", Action::skip, false, "RecordingInfo3Component" },
    { "CreditScreenComponent", Action::next, false, "CreditScreenComponent" },
    { "CreditScreenComponent", Action::back, false, "CreditScreenComponent" },
    { "CreditScreenComponent", Action::skip, false, "CreditScreenComponent" },
    { "CreditScreenComponent", Action::exit, false, "CreditScreenComponent" },
};

// Credit pages, for the current credit.
const Move creditMoves[] = {
    { "AddCreditScreenSearchComponent", Action::skip, false, "AddCreditRolesComponent" },
    { "AddCreditScreenSearchComponent", Action::next, false, "AddCreditRolesComponent" },
    { "AddCreditRolesComponent", Action::next, false, "RoleStudioDisplayComponent" },
    { "AddCreditRolesComponent", Action::back, false, "AddCreditScreenSearchComponent" },
    { "RoleStudioDisplayComponent", Action::next, false, "UnionComponent" },
    { "RoleStudioDisplayComponent", Action::back, false, "AddCreditRolesComponent" },
    { "RoleStudioDisplayComponent", Action::skip, false, "RoleStudioDisplayComponent" },
    { "UnionComponent", Action::back, false, "RoleStudioDisplayComponent" },
    { "UnionComponent", Action::skip, false, "UnionComponent" },
    { "UnionInfoComponent", Action::next, true, "CreditSessionComponent" },
    { "UnionInfoComponent", Action::back, true, "UnionComponent" },
    { "UnionInfoComponent", Action::skip, true, "CreditSessionComponent" },
    { "CreditSessionComponent", Action::back, true, "UnionInfoComponent" },
    { "CreditSessionComponent", Action::skip, true, "SongwriterComponent" },
    { "SongwriterComponent", Action::next, false, "SongwriterComponent" },
    { "SongwriterComponent", Action::back, false, "UnionComponent" },
    { "SongwriterComponent", Action::skip, false, "CreditScreenComponent" },
};

// The pages whose logo asks for confirmation. Their exit action is tested from this list, which is
// why creditMoves has no exit rows.
const char* const creditPages[] = { "AddCreditScreenSearchComponent", "AddCreditRolesComponent", "RoleStudioDisplayComponent",
                                    "AddStudioRolesComponent", "UnionComponent", "UnionInfoComponent",
                                    "CreditSessionComponent", "SongwriterComponent", "RecordingStudioComponent" };
} // namespace

TEST_F (ScreenMapTest, EachButtonOfEachPageShowsAndStoresItsTarget)
{
    std::vector<Move> moves (std::begin (songMoves), std::end (songMoves));
    moves.insert (moves.end(), std::begin (creditMoves), std::end (creditMoves));

    for (const auto& move : moves)
    {
        SCOPED_TRACE (juce::String (move.from) + " " + actionName (move.action) + (move.unionCredit ? " (union credit)" : ""));
        // Leaves exactly one credit for each row. A union credit kept from the first row would put
        // SessionComponent on the way in the second, which expects NEXT to lead from
        // RecordLabelComponent straight to SamplesComponent.
        credits().removeAllChildren (nullptr);
        newCredit (move.unionCredit);

        auto& from = show<OVBaseComponent> (move.from);
        press (from, move.action);

        // The stored name and the visible component are separate things, so both are compared: a
        // page could be shown without being stored, or the reverse.
        EXPECT_EQ (current(), move.to);
        EXPECT_EQ (visibleScreens(), juce::String (move.to));
    }
}

TEST_F (ScreenMapTest, TheLogoOfEveryCreditPageOnlyOpensTheExitConfirmation)
{
    // One credit serves the whole test, since no exit is confirmed here.
    newCredit (false);

    for (const auto* id : creditPages)
    {
        SCOPED_TRACE (id);
        auto& from = show<OVBaseComponent> (id);
        press (from, Action::exit);

        // The overlay is not stored: the state keeps naming the page beneath it.
        EXPECT_EQ (current(), id);
        EXPECT_EQ (visibleScreens(), juce::String (id) + " ExitCreditScreen");
    }

    // CANCEL of the search page opens it too.
    auto& search = show<OVBaseComponent> ("AddCreditScreenSearchComponent");
    press (search, Action::back);
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");
    EXPECT_EQ (visibleScreens(), "AddCreditScreenSearchComponent ExitCreditScreen");
}

TEST_F (ScreenMapTest, UnionAndSessionPagesGoOnToTheirStoredTargetAndDoneFinishesTheCredit)
{
    // One answer or role, and where the page then leads. The target depends on the credit's roles
    // too, which the rows of Move do not carry.
    struct Case
    {
        const char* page;
        int answer; // union page only: 1 Yes, 2 No
        const char* role;
        const char* to;
        bool done; // DONE offered instead of NEXT
    };

    // With the answer No, "Composer" still leads to the songwriter page, so NEXT stays; "Drums"
    // leaves no further page, so DONE takes its place and leads to the credit list. The session
    // page makes the same choice, here with "Lyricist" and "Drums".
    const Case cases[] = {
        { "UnionComponent", 1, "", "UnionInfoComponent", false },
        { "UnionComponent", 2, "Composer", "SongwriterComponent", false },
        { "UnionComponent", 2, "Drums", "CreditScreenComponent", true },
        { "CreditSessionComponent", 0, "Lyricist", "SongwriterComponent", false },
        { "CreditSessionComponent", 0, "Drums", "CreditScreenComponent", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.page) + " " + c.role + " answer " + juce::String (c.answer));
        credits().removeAllChildren (nullptr);
        // Answer 2 gives a credit that is not union. Answers 1 and 0 give a union one, 0 being the
        // rows of the session page, where no answer is chosen.
        auto credit = newCredit (c.answer != 2, c.role);
        auto& from = show<OVBaseComponent> (c.page);

        // The two pages are handled by their own types, so the button is picked by type and the
        // checks below can be shared.
        juce::Button* done = nullptr;

        if (auto* unionPage = dynamic_cast<UnionComponent*> (&from))
        {
            // The synchronous notification runs the box's change handling before this call
            // returns; messages posted by it are run next, so the buttons are up to date when they
            // are checked.
            unionPage->answerBox.setSelectedId (c.answer, juce::sendNotificationSync);
            runPostedMessages();
            done = &unionPage->doneButton;
        }
        else
        {
            // A reference cast throws if the page is of neither type, where a pointer cast would
            // leave a null to be dereferenced.
            done = &dynamic_cast<CreditSessionComponent&> (from).doneButton;
        }

        // Exactly one of the two buttons is offered. This has to be checked before the press,
        // which leaves the page.
        EXPECT_EQ (zarn::test::nextOf (from).isVisible(), ! c.done);
        EXPECT_EQ (done->isVisible(), c.done);

        // Set up before the press so that the change it causes is counted. Finishing a credit must
        // turn isReadyToLoad true exactly once, and moving on to another page must not do so at
        // all.
        BecameTrue finished (credit, isReadyToLoad);

        // DONE has no Action of its own, so it is clicked as a button, while NEXT goes through the
        // page's handler.
        if (c.done)
            zarn::test::clickShown (*done);
        else
            press (from, Action::next);

        EXPECT_EQ (current(), c.to);
        EXPECT_EQ (visibleScreens(), juce::String (c.to));
        EXPECT_EQ (finished.count, c.done ? 1 : 0);

        // Rows with answer 0 never touched the answer box. For the others the credit must hold the
        // answer: 1 gives true, 2 gives false.
        if (c.answer != 0)
        {
            EXPECT_EQ ((bool) credit[isUnion], c.answer == 1);
        }
    }
}

TEST_F (ScreenMapTest, SongwriterSkipDropsWhatThePageHoldsAndFinishesTheCredit)
{
    auto credit = newCredit (false, "Songwriter");
    auto& page = show<SongwriterComponent> ("SongwriterComponent");

    // Opens a transaction of its own for the date written below, which stands for an edit made on
    // the page.
    pageUndo().beginNewTransaction();
    // Written through the page's undo manager, unlike the data from newCredit, so that it counts
    // as the page's edit.
    credit.getChildWithName (SongWriterComponent).setProperty (dateOfBirth, "1990-04-12", &pageUndo());

    BecameTrue finished (credit, isReadyToLoad);
    press (page, Action::skip);

    EXPECT_EQ (current(), "CreditScreenComponent");
    EXPECT_EQ (finished.count, 1);
    // Only the edit may go, not the node that held it. The assertion stops the test here, because
    // the next line reads from that node.
    ASSERT_TRUE (credit.getChildWithName (SongWriterComponent).isValid());
    EXPECT_NE (credit.getChildWithName (SongWriterComponent)[dateOfBirth].toString(), "1990-04-12");
    // No step may remain, or a later undo could reach into a credit that is already finished.
    EXPECT_FALSE (pageUndo().canUndo());
}

// A single walk through the editor: the steps build on the page and the credits left by the one
// before, so their order matters.
TEST_F (ScreenMapTest, OtherActionsSwitchThePage)
{
    newCredit (false);

    auto& studios = show<RoleStudioDisplayComponent> ("RoleStudioDisplayComponent");
    studios.addStudio();
    runPostedMessages();
    EXPECT_EQ (visibleScreens(), "AddStudioRolesComponent");
    EXPECT_EQ (current(), "AddStudioRolesComponent");

    // CANCEL drops the new entry and goes back to the studios.
    press (page ("AddStudioRolesComponent"), Action::back);
    EXPECT_EQ (current(), "RoleStudioDisplayComponent");

    // Fetched before it is shown. The exit action only opens this overlay; it is confirmExit()
    // that leaves the page.
    auto& exit = screen<ExitCreditScreen> ("ExitCreditScreen");
    press (page ("RoleStudioDisplayComponent"), Action::exit);
    exit.confirmExit();
    runPostedMessages();
    EXPECT_EQ (current(), "CreditScreenComponent");
    EXPECT_EQ (visibleScreens(), "CreditScreenComponent");

    // The new credit was dropped; one at rest for the list's row.
    credits().appendChild (CreditTree::createCredit(), nullptr);
    auto& list = screen<CreditScreenComponent> ("CreditScreenComponent");
    // Brings the list in line with the credit just appended, so that getRow (0) below has a row to
    // give.
    list.refreshFromState();
    runPostedMessages();

    // From the credit list and back: the song information popup's pages, a row's notes.
    const auto leaveAndComeBack = [&] (juce::Button& away, const juce::String& to, const juce::String& shown, juce::Button& close) {
        // The stored page and the visible ones are passed apart because they differ for the notes:
        // NotesComponent is stored while the credit list is visible too.
        SCOPED_TRACE (to);
        // JUCE delivers triggerClick() through a posted message, so nothing has happened until the
        // messages are run.
        away.triggerClick();
        runPostedMessages();
        EXPECT_EQ (visibleScreens(), shown);
        EXPECT_EQ (current(), to);
        close.triggerClick();
        runPostedMessages();
        EXPECT_EQ (visibleScreens(), "CreditScreenComponent");
        EXPECT_EQ (current(), "CreditScreenComponent");
    };

    // Both screens are fetched while hidden, since their closing buttons are needed as arguments
    // before the click that shows them.
    auto& lyrics = screen<LyricsComponent> ("LyricsComponent");
    auto& notes = screen<NotesComponent> ("NotesComponent");
    leaveAndComeBack (list.creditScreenPopup.lyricsButton, "LyricsComponent", "LyricsComponent", lyrics.closeButton);
    // The notes lie over the list, which stays showing beneath them.
    leaveAndComeBack (list.creditList.getRow (0).notesButton, "NotesComponent", "CreditScreenComponent NotesComponent",
                      notes.backButton);

    list.creditScreenPopup.songInformationButton.triggerClick();
    runPostedMessages();
    EXPECT_EQ (visibleScreens(), "RecordLabelComponent");
    EXPECT_EQ (current(), "RecordLabelComponent");

    // Returns to the list directly; the label page's own ways back are rows of songMoves.
    show<OVBaseComponent> ("CreditScreenComponent");
    // Only opens the confirmation. Nothing is confirmed, so the stored page stays the list.
    list.creditList.getRow (0).deleteButton.triggerClick();
    runPostedMessages();
    EXPECT_EQ (visibleScreens(), "CreditScreenComponent DeleteCreditScreen");
    EXPECT_EQ (current(), "CreditScreenComponent");

    // Called while the delete confirmation is still open: the expected string holds the search
    // page alone, so the overlay has to go as well.
    list.addCredit();
    runPostedMessages();
    EXPECT_EQ (visibleScreens(), "AddCreditScreenSearchComponent");
    EXPECT_EQ (current(), "AddCreditScreenSearchComponent");
}

TEST_F (ScreenMapTest, PagesFollowTheEnableAndDisableNextMessages)
{
    newCredit (true);

    for (const auto* id : { "AddCreditScreenSearchComponent", "RoleStudioDisplayComponent", "AddStudioRolesComponent",
                            "CreditSessionComponent", "SessionComponent" })
    {
        SCOPED_TRACE (id);
        auto& shown = show<OVBaseComponent> (id);
        // Throws if the page takes no action messages, which fails the test at the page named in
        // the trace.
        auto& listener = dynamic_cast<juce::ActionListener&> (shown);

        // The first message brings the button to a known state whatever the page started with; the
        // next two then have to change it in both directions.
        for (const auto& [message, enabled] : { std::pair { "disable next", false }, std::pair { "enable next", true },
                                                std::pair { "disable next", false } })
        {
            // Called directly rather than broadcast, so the result can be checked without running
            // messages.
            listener.actionListenerCallback (message);
            EXPECT_EQ (zarn::test::nextOf (shown).isEnabled(), enabled) << message;
        }
    }
}

TEST_F (ScreenMapTest, AStoredPageThatNoActionLeadsToStillOpens)
{
    // The page is opened from the stored name by a new editor. No row of either table leads to
    // this page, so only a stored name brings it up here.
    state().setProperty (StateIds::currentComponent, "RecordingStudioComponent", nullptr);
    reopenEditor();
    EXPECT_EQ (visibleScreens(), "RecordingStudioComponent");

    // A name that belongs to no screen falls back to the credit list.
    state().setProperty (StateIds::currentComponent, "NoSuchComponent", nullptr);
    reopenEditor();
    EXPECT_EQ (visibleScreens(), "CreditScreenComponent");
}

// Host projects keep the name of the screen the editor showed: each name stays the one of its
// screen, and a project naming it opens there again (an overlay's name opens the credit list).
TEST_F (ScreenMapTest, EveryScreenKeepsTheNameHostProjectsStore)
{
    struct Stored
    {
        const char* name;
        // Checks the type of the component found under the name, so two screens that swapped names
        // would be noticed.
        bool (*isItsScreen) (juce::Component*);
        // The visible screens after reopening. They differ from the name for overlays:
        // "MenuComponent" opens the credit list alone, while "NotesComponent" opens the list with
        // the notes over it.
        const char* opens;
    };

    // Needs a row for every child of the editor that has an ID, because the two sets of names are
    // compared as a whole below.
    const Stored stored[] = {
        { "RecordLabelComponent", isA<RecordLabelComponent>, "RecordLabelComponent" },
        { "SessionComponent", isA<SessionComponent>, "SessionComponent" },
        { "SamplesComponent", isA<SamplesComponent>, "SamplesComponent" },
        { "RecordingInfo1Component", isA<RecordingInfo1Component>, "RecordingInfo1Component" },
        { "RecordingInfo3Component", isA<RecordingInfo3Component>, "RecordingInfo3Component" },
        { "LyricsComponent", isA<LyricsComponent>, "LyricsComponent" },
        { "NotesComponent", isA<NotesComponent>, "CreditScreenComponent NotesComponent" },
        { "CreditScreenComponent", isA<CreditScreenComponent>, "CreditScreenComponent" },
        { "AddCreditScreenSearchComponent", isA<AddCreditScreenSearchComponent>, "AddCreditScreenSearchComponent" },
        { "AddCreditRolesComponent", isA<AddCreditRolesComponent>, "AddCreditRolesComponent" },
        { "RoleStudioDisplayComponent", isA<RoleStudioDisplayComponent>, "RoleStudioDisplayComponent" },
        { "AddStudioRolesComponent", isA<AddStudioRolesComponent>, "AddStudioRolesComponent" },
        { "RecordingStudioComponent", isA<RecordingStudioComponent>, "RecordingStudioComponent" },
        { "UnionComponent", isA<UnionComponent>, "UnionComponent" },
        { "UnionInfoComponent", isA<UnionInfoComponent>, "UnionInfoComponent" },
        { "CreditSessionComponent", isA<CreditSessionComponent>, "CreditSessionComponent" },
        { "SongwriterComponent", isA<SongwriterComponent>, "SongwriterComponent" },
        { "ExitCreditScreen", isA<ExitCreditScreen>, "CreditScreenComponent" },
        { "DeleteCreditScreen", isA<DeleteCreditScreen>, "CreditScreenComponent" },
        { "MenuComponent", isA<MenuComponent>, "CreditScreenComponent" },
        { "ExportSendComponent", isA<ExportSendComponent>, "ExportSendComponent" },
        { "LoginComponent", isA<LoginComponent>, "CreditScreenComponent" },
    };

    juce::StringArray names, expected;

    for (auto* child : editor->getChildren())
        if (child->getComponentID().isNotEmpty())
            names.add (child->getComponentID());

    for (const auto& s : stored)
        expected.add (s.name);

    // Sorting both lists takes the children's order out of the comparison. A screen without a row,
    // a row without a screen and a name used twice each still show as a difference.
    names.sort (false);
    expected.sort (false);
    EXPECT_EQ (names.joinIntoString (" "), expected.joinIntoString (" ")) << "the editor's screens";

    for (const auto& s : stored)
    {
        SCOPED_TRACE (s.name);
        // findChildWithID gives null for an unknown name, and the check then returns false.
        EXPECT_TRUE (s.isItsScreen (editor->findChildWithID (s.name)));

        state().setProperty (StateIds::currentComponent, s.name, nullptr);
        reopenEditor();
        EXPECT_EQ (visibleScreens(), s.opens);
        // The stored name stays as it was even where another screen opened in its place.
        EXPECT_EQ (current(), s.name);
    }
}
