// The navigation bar and header inside the main window: each button shows its screen, the
// header's title follows and the button of the shown screen is the one marked.

#include "Main/zarn_MainWindow.h"
#include "Codes/zarn_CodeGenerationContainer.h"
#include "Codes/zarn_WrappedColumns.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Exports/Pages/zarn_ReportGeneratorWizard.h"
#include "Main/zarn_MainComponent.h"
#include "UnionReports/Afm/zarn_UnionFormParticipantEditor.h"
#include "UnionReports/Shared/zarn_OwnFontLabel.h"
#include "UnionReports/Shared/zarn_UnionPageMenus.h"
#include "Entries/zarn_IndieDashboardComponent.h"

#include "../UnionReports/zarn_SagFormTestSupport.h"
#include "zarn_AfmPageFixture.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"
#include "zarn_TextFit.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test a main window of its own on a test service. The members are built in this order:
// the service has to exist before the endpoints point at it, and the window, which is given the
// command manager, comes last and so would also be destroyed first.
class MainNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved settings and the once-per-process flags outlive a window, so both are cleared
        // before the window is made; otherwise an earlier test would decide what this one starts
        // with.
        LocalConfigStore::getDefaultFile().deleteFile();
        ServiceChecks::resetOncePerProcessFlags();
        // A static setting, so it reaches past this window: TearDown has to allow the browser
        // again.
        HelpContainer::setEmbeddedBrowserAllowed (false);
        window = std::make_unique<MainWindow> ("Orvane Trellisk", commandManager);
        window->setVisible (true);

        // Other test programs' windows may hold the focus: don't let the command manager look
        // for its target through the focused window.
        commandManager.setFirstCommandTarget (&main());
    }

    // Takes the window down in steps: alerts are dismissed and waiting messages run while the
    // window still exists, the command target is cleared before the component it points to is
    // destroyed, and the settings file is deleted last, so whatever was written until the window's
    // end is gone too.
    void TearDown() override
    {
        // A test's own prompts end with it; nothing pending may reach them afterwards.
        main().setPrompts (nullptr);
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        commandManager.setFirstCommandTarget (nullptr);
        window.reset();
        HelpContainer::setEmbeddedBrowserAllowed (true);
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    // Valid only while the window exists. A reference taken from it ends with that window, so a
    // test that makes a new one has to call this again.
    MainComponent& main() { return *window->getMainComponent(); }

    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<MainWindow> window;
};
} // namespace

TEST_F (MainNavigation, EachButtonShowsItsScreenTheTitleFollowsAndTheButtonIsMarked)
{
    auto& bar = main().getNavigationBar();
    auto& header = main().getHeader();
    // The command of the last screen shown, 0 while none was, and the number of screens found. A
    // button without a screen must leave the bar as that command left it.
    int shownCommand = 0;
    int built = 0;

    for (int i = 0; i < NavigationBar::numButtons; ++i)
    {
        const auto& entry = NavigationBar::entries[(size_t) i];
        SCOPED_TRACE (entry.caption);
        auto* screen = main().getScreen (entry.commandId);

        // A click is delivered through the message loop.
        bar.getButton (i).triggerClick();

        // The wait's result is not looked at: if the screen does not come up, the checks below
        // fail and name the button through the trace.
        if (screen != nullptr)
            zarn::test::pumpMessagesUntil ([&] { return main().getCurrentScreen() == screen; });
        else
            zarn::test::runPostedMessages();

        if (screen == nullptr)
        {
            // A screen not built yet can't be shown: the previous one stays.
            EXPECT_EQ (bar.getSelectedButton(), shownCommand == 0 ? nullptr : bar.getButtonForCommand (shownCommand));
            continue;
        }

        ++built;
        shownCommand = entry.commandId;
        EXPECT_EQ (screen->getName(), entry.caption);
        EXPECT_EQ (main().getCurrentScreen(), screen);
        // The screen need not be showing as long as the login container is visible.
        EXPECT_TRUE (screen->isShowing() || main().getLoginContainer().isVisible());
        EXPECT_EQ (header.getTitleLabel().getText(), entry.caption);
        EXPECT_EQ (header.getBadge().isVisible(), entry.commandId == CommandIds::showExports);
        EXPECT_EQ (bar.getSelectedButton(), &bar.getButton (i));

        // Exactly one button is marked: the earlier one has to lose its mark when the new one gets
        // it.
        for (int j = 0; j < NavigationBar::numButtons; ++j)
            EXPECT_EQ (bar.getButton (j).getToggleState(), i == j) << j;
    }

    // Keeps the loop from proving nothing: buttons without a screen leave it before the checks.
    EXPECT_GE (built, 2);

    // The show commands do what the clicks do.
    commandManager.invokeDirectly (CommandIds::showSettings, false);
    // The command was invoked with false for asynchronously, so it has run by now and no messages
    // need pumping.
    EXPECT_EQ (header.getTitleLabel().getText(), "Settings");
    EXPECT_EQ (bar.getSelectedButton(), bar.getButtonForCommand (CommandIds::showSettings));
}

TEST_F (MainNavigation, ShowingTheShownExportsScreenAgainKeepsItsPageAndTheTitleItGave)
{
    commandManager.invokeDirectly (CommandIds::showExports, false);
    auto* wizard = dynamic_cast<ReportGeneratorWizard*> (main().getScreen (CommandIds::showExports));
    ASSERT_NE (wizard, nullptr);
    ASSERT_EQ (main().getHeader().getTitleLabel().getText(), "Exports");

    // The wizard names the page it moved to; the header shows that name.
    wizard->onTitleChanged ("SAG-AFTRA Session Report");
    // Now the header's text differs from the screen's own name, which is what lets the checks
    // below tell a title that was kept from one that was set anew.
    ASSERT_EQ (main().getHeader().getTitleLabel().getText(), "SAG-AFTRA Session Report");

    // The button of the screen already shown is clicked. Going through the full change of screen
    // would put "Exports" back in the header and could take the wizard off the page it is on.
    auto* page = wizard->getCurrentPage();
    main().getNavigationBar().getButtonForCommand (CommandIds::showExports)->triggerClick();
    zarn::test::runPostedMessages();

    EXPECT_EQ (main().getHeader().getTitleLabel().getText(), "SAG-AFTRA Session Report");
    EXPECT_EQ (wizard->getCurrentPage(), page);
    EXPECT_TRUE (main().getHeader().getBadge().isVisible());
}

namespace
{
/** The first text box showing inside the component. */
juce::TextEditor* firstShownTextBox (juce::Component& root)
{
    // Depth first, in child order: a child is tested before what lies below it, and a box that is
    // hidden or read-only is passed over. Null when there is no box to type into.
    for (auto* child : root.getChildren())
    {
        if (auto* box = dynamic_cast<juce::TextEditor*> (child); box != nullptr && box->isShowing() && ! box->isReadOnly())
            return box;

        if (auto* inner = firstShownTextBox (*child))
            return inner;
    }

    return nullptr;
}
} // namespace

TEST_F (MainNavigation, LeavingExportsAsksBeforeAUnionFormHoldingWhatWasEnteredIsReset)
{
    // Answers the questions from a queue and records their titles in questions, so the test can
    // tell asked from not asked without a real dialog.
    zarn::test::ScriptedPrompts prompts;
    main().setPrompts (&prompts);
    ASSERT_TRUE (main().showScreen (CommandIds::showExports));
    auto* wizard = dynamic_cast<ReportGeneratorWizard*> (main().getScreen (CommandIds::showExports));
    ASSERT_NE (wizard, nullptr);
    wizard->getRequest().files = { zarn::test::dataFile ("union/union-track1.rin"), zarn::test::dataFile ("union/union-track2.rin") };

    // Goes the user's way: picks the type, presses Next and runs the messages that the clicks
    // posted. The page returned depends on the kind: B4 has the union page, the other kind used
    // here the SAG page.
    const auto openForm = [&] (int kind) -> UnionReportPage* {
        wizard->getTypePage().getToggle (kind)->triggerClick();
        wizard->getTypePage().getNextButton().triggerClick();
        zarn::test::runPostedMessages();
        return kind == zarn::afmB4ReportTypeId ? wizard->getUnionPage() : wizard->getSagPage();
    };

    // Both union pages go through the same steps. A pass has to end with the recorded questions
    // cleared, since the next one starts by expecting none.
    for (const int kind : { (int) zarn::afmB4ReportTypeId, 21 })
    {
        SCOPED_TRACE (kind);
        auto* page = openForm (kind);
        ASSERT_NE (page, nullptr);
        ASSERT_EQ (wizard->getCurrentPage(), page);

        // The files loaded, nothing entered: nothing to lose, nothing asked.
        EXPECT_FALSE (wizard->hasUnsavedInput());
        ASSERT_TRUE (main().showScreen (CommandIds::showEditor));
        EXPECT_TRUE (prompts.questions.isEmpty());
        ASSERT_TRUE (main().showScreen (CommandIds::showExports));
        // After the round trip the form is opened again from the type page, and the pointer is
        // taken anew instead of relying on the one from before.
        page = openForm (kind);
        ASSERT_NE (page, nullptr);

        // Text typed into a box, not yet committed, is what the user entered.
        auto* box = firstShownTextBox (*page);
        ASSERT_NE (box, nullptr);
        box->grabKeyboardFocus();
        box->insertTextAtCaret ("Typed by hand");

        // "Stay" keeps the screen and the form; "Discard" leaves, and the form is reset.
        prompts.queueAnswer (2);
        // The answers are button numbers: 2 stays, so showScreen returns false and the box keeps
        // its text; 1 further down discards, and showScreen returns true.
        EXPECT_FALSE (main().showScreen (CommandIds::showEditor));
        EXPECT_EQ (prompts.questions, juce::StringArray ("Discard the union form?"));
        EXPECT_EQ (main().getCurrentScreen(), wizard);
        EXPECT_EQ (wizard->getCurrentPage(), page);
        EXPECT_TRUE (page->holdsEnteredData());
        EXPECT_EQ (box->getText(), "Typed by hand");

        prompts.queueAnswer (1);
        EXPECT_TRUE (main().showScreen (CommandIds::showEditor));
        // Both attempts to leave have asked: the list still holds the question that was answered
        // with "Stay".
        EXPECT_EQ (prompts.questions.size(), 2);
        ASSERT_TRUE (main().showScreen (CommandIds::showExports));
        EXPECT_FALSE (page->holdsEnteredData());
        EXPECT_FALSE (wizard->hasUnsavedInput());
        // Both queued answers were taken, so none is left over to answer a question about the next
        // kind.
        EXPECT_TRUE (prompts.isScriptUsedUp());
        prompts.questions.clear();
    }
}

TEST_F (MainNavigation, TheFrameLaysOutTheBarHeaderAndScreen)
{
    main().setSize (1300, 800);
    // At 1300 px the bar takes 15 percent, 195; the header gets the other 1105 and is 65 high,
    // which leaves 800 - 65 = 735 for the screen below it.
    EXPECT_EQ (main().getNavigationBar().getBounds(), juce::Rectangle<int> (0, 0, 195, 800));
    EXPECT_EQ (main().getHeader().getBounds(), juce::Rectangle<int> (195, 0, 1105, 65));

    commandManager.invokeDirectly (CommandIds::showSettings, false);
    auto* settings = main().getScreen (CommandIds::showSettings);
    ASSERT_NE (settings, nullptr);
    EXPECT_EQ (settings->getHeight(), 735);
    EXPECT_EQ (settings->getWidth(), 1105);
}

TEST_F (MainNavigation, TheMainWindowStartsBothChecksAndOffersAnUpdate)
{
    // The update is told in the body: the HTTP status is 200 while the response field holds 426.
    // The reply is registered before messages are pumped, since the checks are driven by a timer.
    service.reply ("GET", "/api/version/vellomar/linux/4.1.2",
                   zarn::test::StandInReply::json (200, R"({"response": 426, "response_text": "Version 5", "link": "https://example.org/"})"));

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return main().getServiceChecks().getUpdateNotice() != nullptr; }))
        << [&] {
               // Built only when the wait fails: the timer's interval and the requests seen help
               // tell a check that was not started from one that got no usable answer.
               std::string seen;
               for (const auto& request : service.requests())
                   seen += request.method + " " + request.target + "; ";
               return "timer " + std::to_string (main().getServiceChecks().getTimerInterval()) + " requests: " + seen;
           }();
    auto& notice = *main().getServiceChecks().getUpdateNotice();
    EXPECT_EQ (notice.getParentComponent(), &main());
    EXPECT_EQ (notice.getBounds(), main().getLocalBounds());
    // Once the update is known, the timer goes on at the maintenance period.
    EXPECT_EQ (main().getServiceChecks().getTimerInterval(), ServiceChecks::maintenancePeriodMilliseconds);
}

TEST_F (MainNavigation, ScreensAskThroughThePromptsItHoldsAndEveryScreenLetsTheProgramQuit)
{
    zarn::test::TemporaryFolder folder;
    zarn::test::ScriptedPrompts prompts;
    main().setPrompts (&prompts);

    ASSERT_TRUE (main().showScreen (CommandIds::showSettings));
    auto* settings = dynamic_cast<SettingsContainer*> (main().getScreen (CommandIds::showSettings));
    ASSERT_NE (settings, nullptr);

    // The answer is queued before the click: the prompt is asked while the messages run, and it
    // takes its folder from the queue then.
    prompts.queueFile (folder.getFolder());
    settings->getDefaultFolderComponent().getBrowseButton().triggerClick();
    // A click is delivered through the message loop.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&prompts] { return prompts.filesAsked.size() == 1; }));
    EXPECT_EQ (prompts.filesAsked[0].kind, "folder");
    EXPECT_EQ (prompts.filesAsked[0].request.title, "Select Folder to Use");
    EXPECT_EQ (settings->getDefaultFolderComponent().getFolderField().getText(), folder.getFolder().getFullPathName());
    main().setPrompts (nullptr);

    // Today's screens hold no unsaved input: they may be left at once.
    for (auto id : { CommandIds::showSettings, CommandIds::showHelp })
        EXPECT_FALSE (dynamic_cast<zarn::Screen*> (main().getScreen (id))->hasUnsavedInput());

    EXPECT_TRUE (main().showScreen (CommandIds::showHelp));
    EXPECT_EQ (main().getCurrentScreen(), main().getScreen (CommandIds::showHelp));

    int answers = 0;
    bool mayQuit = false;
    // With no unsaved input there is nothing to wait for, so the callback has run before
    // prepareToQuit returns; answers counts the calls and must be exactly 1.
    main().prepareToQuit ([&] (bool ok) { ++answers; mayQuit = ok; });
    EXPECT_EQ (answers, 1);
    EXPECT_TRUE (mayQuit);
}

TEST_F (MainNavigation, ShowingAScreenDropsTheHoverLookOfButtonsTheMouseHasLeft)
{
    main().getLoginContainer().setVisible (false);
    auto& bar = main().getNavigationBar();

    // The display is shared with other tests: the pointer is not moved, only checked.
    zarn::test::runPostedMessages();

    // The argument true counts the buttons inside the bar too. With the pointer there a button
    // would rightly look hovered, and the check below could not tell that from a stale look.
    if (bar.isMouseOver (true))
        GTEST_SKIP() << "the pointer rests on the navigation bar";

    // A button that was covered while the mouse left it still looks hovered.
    auto& stale = bar.getButton (2);
    // Sets the look by hand, as if the mouse had gone without the button being told.
    stale.setState (juce::Button::buttonOver);

    // The entry at index 5 must have a screen, or the command would have nothing to show; hence
    // the assert before it is invoked.
    const auto& settings = NavigationBar::entries[5];
    ASSERT_NE (main().getScreen (settings.commandId), nullptr);
    commandManager.invokeDirectly (settings.commandId, false);

    // Each button has to be back to normal, the one just selected too: its mark is the toggle
    // state, which is apart from the button state read here.
    for (int i = 0; i < NavigationBar::numButtons; ++i)
        EXPECT_EQ (bar.getButton (i).getState(), juce::Button::buttonNormal) << NavigationBar::entries[(size_t) i].caption;
}

TEST_F (MainNavigation, TheHeaderShadowLiesUnderTheHeaderAndLetsClicksThrough)
{
    juce::ImageButton* shadow = nullptr;
    juce::Viewport* viewport = nullptr;

    for (auto* child : main().getChildren())
    {
        // Both are found by type among the direct children only; with several of a kind the last
        // one would count.
        if (auto* button = dynamic_cast<juce::ImageButton*> (child))
            shadow = button;

        if (auto* view = dynamic_cast<juce::Viewport*> (child))
            viewport = view;
    }

    ASSERT_NE (shadow, nullptr);
    EXPECT_TRUE (shadow->isVisible());
    bool clicksOnShadow = true, clicksOnChildren = true;
    // Gives its two answers through the references, which start as true so that a false has to
    // come from the button.
    shadow->getInterceptsMouseClicks (clicksOnShadow, clicksOnChildren);
    EXPECT_FALSE (clicksOnShadow);
    EXPECT_TRUE (shadow->getNormalImage().isValid());

    // Over the screen, under the header and the navigation bar.
    const auto& children = main().getChildren();
    ASSERT_NE (viewport, nullptr);
    // Children are drawn in index order, so a higher index lies in front: first the viewport, then
    // the shadow, then header and bar.
    EXPECT_GT (children.indexOf (shadow), children.indexOf (viewport));
    EXPECT_LT (children.indexOf (shadow), children.indexOf (&main().getHeader()));
    EXPECT_LT (children.indexOf (shadow), children.indexOf (&main().getNavigationBar()));

    // The shadow starts one pixel inside the corner of bar and header: at 1300 wide the bar is 195
    // and the header 65, giving x 194, y 64 and a width of 1300 - 194 = 1106. Where its 21 px no
    // longer fit below the header, y moves up: 80 - 21 = 59. In a height of 15 it starts at 0 and
    // is cut to 15.
    const std::pair<juce::Rectangle<int>, juce::Rectangle<int>> cases[] = {
        { { 0, 0, 1300, 800 }, { 194, 64, 1106, 21 } },
        { { 0, 0, 1700, 1200 }, { 239, 64, 1461, 21 } },
        { { 0, 0, 1000, 80 }, { 179, 59, 821, 21 } },
        { { 0, 0, 1000, 15 }, { 179, 0, 821, 15 } },
    };

    for (auto& [size, bounds] : cases)
    {
        SCOPED_TRACE (size.toString());
        main().setSize (size.getWidth(), size.getHeight());
        EXPECT_EQ (shadow->getBounds(), bounds);
    }
}

TEST_F (MainNavigation, SettingsThatCouldNotBeReadAreReportedOnceTheWindowIsUp)
{
    // The window from SetUp was made without this file, so it is taken down first, with prompts
    // and command target cleared while it still exists.
    main().setPrompts (nullptr);
    commandManager.setFirstCommandTarget (nullptr);
    window.reset();

    const auto file = LocalConfigStore::getDefaultFile();
    // Written after the old window is gone, so nothing that window does at its end can replace it.
    // The text is not XML, so reading it has to fail.
    ASSERT_TRUE (file.replaceWithText ("not xml <"));
    // Called for its effect alone: a problem still held from before is taken away, so the one
    // reported below comes from this file.
    LocalConfigStore::takeLoadProblem();

    window = std::make_unique<MainWindow> ("Orvane Trellisk", commandManager);
    window->setVisible (true);
    commandManager.setFirstCommandTarget (&main());

    zarn::test::ScriptedPrompts prompts;
    // Set before any message is pumped, as the notice comes through the message loop; this way it
    // reaches the script and not a real alert.
    main().setPrompts (&prompts);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&prompts] { return ! prompts.notices.isEmpty(); }));
    EXPECT_EQ (prompts.notices, juce::StringArray ("Saved Data Not Read"));
    EXPECT_TRUE (prompts.noticeMessages[0].contains (file.getFullPathName() + ".damaged")) << prompts.noticeMessages[0];

    zarn::test::runPostedMessages();
    // More messages were run first, so a second notice would have had its chance to appear.
    EXPECT_EQ (prompts.notices.size(), 1) << "told once";

    // The unreadable file is kept under a name with "damaged" in it, and the wildcard takes any
    // ending after that; TearDown deletes only the settings file itself.
    for (const auto& kept : file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "sessioncfg.damaged*"))
        kept.deleteFile();
}

// Every screen, and each page of the editor with a document open, at the smallest size the
// window allows: every label and button text reads whole.
TEST_F (MainNavigation, AtTheSmallestWindowSizeEveryScreenAndEditorPageReadsWhole)
{
    // The login container would otherwise be part of what is searched and pictured.
    main().getLoginContainer().setVisible (false);

    // The window allows half its first size: 849 x 539 on a common display, whichever is less.
    auto* limits = window->getConstrainer();
    ASSERT_NE (limits, nullptr);
    const auto width = juce::jmin (849, limits->getMinimumWidth());
    const auto height = juce::jmin (539, limits->getMinimumHeight());
    main().setSize (width, height);

    main().openRinFile (zarn::test::dataFile ("rin/parties.rin"));
    zarn::test::runPostedMessages();

    juce::StringArray problems;
    // The place is put in front of each problem, so the same text on two screens makes two
    // entries, while one found twice in the same place is kept once. Posted messages run first,
    // since a page may finish its layout through them.
    const auto check = [&] (const juce::String& where) {
        zarn::test::runPostedMessages();

        for (const auto& problem : zarn::test::findTextThatDoesNotFit (main()))
            problems.addIfNotAlreadyThere (where + ": " + problem);
    };

    for (const auto& entry : NavigationBar::entries)
    {
        if (main().getScreen (entry.commandId) == nullptr)
            continue;

        ASSERT_TRUE (main().showScreen (entry.commandId));
        check (entry.caption);
    }

    ASSERT_TRUE (main().showScreen (CommandIds::showEditor));

    for (int page = 1; page <= 5; ++page)
    {
        main().getEditor().getContent().showPage (page);
        check ("editor page " + juce::String (page));
    }

    // The participants page's header: at the smallest size every button shows its caption and
    // the filter box its hint beside its arrow; with room the buttons keep their widths in one row.
    auto& content = main().getEditor().getContent();
    content.showPage (2);
    auto& header = content.getParticipantsHeader();

    // The smallest size comes first and 1600 x 1000 last; the exact bounds checked after the loop
    // are those of the last pass.
    for (const auto size : { juce::Point<int> (width, height), juce::Point<int> (1600, 1000) })
    {
        main().setSize (size.x, size.y);
        zarn::test::runPostedMessages();
        SCOPED_TRACE ("header at " + juce::String (size.x) + " x " + juce::String (size.y));

        auto& box = header.getFilterBox();
        const auto hint = box.getTextWhenNothingSelected();
        EXPECT_GE (box.getWidth(), zarn::comboBoxWidthForText (box, box.getLookAndFeel().getComboBoxFont (box).getStringWidthFloat (hint)));
        EXPECT_GT (box.getWidth(), 0);
        EXPECT_LE (header.getBoundsInParent().getBottom(), content.getHeight());

        for (auto* button : { &header.getAddButton(), &header.getImportButton(), &header.getExpandAllButton(), &header.getCollapseAllButton() })
        {
            EXPECT_GE (button->getWidth(), button->getWidthToShowCaption()) << button->getCaption().getText();
            EXPECT_TRUE (header.getLocalBounds().contains (button->getBounds())) << button->getCaption().getText();
        }

        EXPECT_TRUE (header.getLocalBounds().contains (box.getParentComponent()->getBounds()));
        EXPECT_TRUE (zarn::test::writeSnapshot (content, "participants-page-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png"));
    }

    // Only "Import Participants" may need more than its width of old for its caption.
    const auto right = header.getWidth() - 17;
    // The buttons are laid out from the right edge inwards, at y 17 and 41 high, which with 17
    // below makes the header's 75. With right at 1000 and an import width of 200, Add starts at
    // 790, Import at 590, Expand All at 405 after a gap of 25, and Collapse All at 245. A wider
    // import caption moves the last three left by the same amount.
    const auto importWidth = juce::jmax (200, header.getImportButton().getWidthToShowCaption());
    EXPECT_EQ (header.getHeight(), 75);
    EXPECT_EQ (header.getAddButton().getBounds(), juce::Rectangle<int> (right - 210, 17, 210, 41));
    EXPECT_EQ (header.getImportButton().getBounds(), juce::Rectangle<int> (right - 210 - importWidth, 17, importWidth, 41));
    EXPECT_EQ (header.getExpandAllButton().getBounds(), juce::Rectangle<int> (right - 395 - importWidth, 17, 160, 41));
    EXPECT_EQ (header.getCollapseAllButton().getBounds(), juce::Rectangle<int> (right - 555 - importWidth, 17, 160, 41));
    EXPECT_EQ (header.getFilterBox().getParentComponent()->getBounds(), juce::Rectangle<int> (42, 19, 200, 37));
    main().setSize (width, height);

    // A participant's own fields, every one filled in, at the smallest size and at the window's
    // first size on a common display; its content heights hold all its rows.
    auto& participants = content.getParticipantEditor();
    ASSERT_GT (participants.getNumEditors(), 0);
    auto& participant = participants.getEditor (0);
    // A copy of a juce::ValueTree refers to the same data, so the properties set on it below are
    // the participant's own.
    auto tree = participant.getParticipant().tree;

    const std::pair<juce::Identifier, juce::String> values[] = {
        { zarn::IDs::legal_name, "Publisher Limited Liability Company" },
        { zarn::IDs::other_aliases, "Pub Ltd, The Publishers" },
        { zarn::IDs::email, "rights@publisher.example" },
        { zarn::IDs::phone, "+44 20 7946 0958" },
        { zarn::IDs::isni, "0000000121032683" },
        { zarn::IDs::ipn, "10234567" },
        { zarn::IDs::ipi_cae, "00052210040" },
        { zarn::IDs::birth_date, "1990-12-31" },
        { zarn::IDs::rights_organization, "Performing Right Society" },
        { zarn::IDs::participation_date, "2024-05-07" },
        { zarn::IDs::country_of_performance, "United Kingdom" },
        { zarn::IDs::address1, "Flat 4, 27 Wellington Road" },
        { zarn::IDs::address2, "Second Floor" },
        { zarn::IDs::city, "Manchester" },
        { zarn::IDs::state, "Greater Manchester" },
        { zarn::IDs::post_code, "M14 6BZ" },
        { zarn::IDs::country, "United States of America" },
        { zarn::IDs::ssn, "4321" },
        { zarn::IDs::notes, "Royalties go to the company account; call the office before any change." },
    };

    // No undo manager is given, so filling in the fields leaves no steps to undo.
    for (const auto& [id, value] : values)
        tree.setProperty (id, value, nullptr);

    // The expanded editor is asked for only after this. A null there would skip the fields without
    // a word, but the assert in the loop over the sizes would then stop the test.
    participant.setCollapsed (false);

    // Filled in by hand, each text field has made its editor, which the checks look into.
    if (auto* expanded = participant.getExpandedEditor())
    {
        auto& f = expanded->getFields();
        // The fold over the comma operator calls getTextEditor on each field in turn. The call
        // itself makes the editor; what it returns is not needed.
        const auto makeEditors = [] (auto&... fields) { (fields.getTextEditor(), ...); };
        makeEditors (*f.creditedName.editor, *f.legalName.editor, *f.otherAliases.editor, f.ipn.getEditor(), f.isni.getEditor(),
                     *f.address1.editor, *f.address2.editor, *f.city.editor, *f.state.editor, *f.postCode.editor,
                     *f.rightsOrganization.editor, *f.email.editor, *f.phone.editor, *f.ipiCae.editor, *f.notes.editor, *f.ssn->editor);
    }

    for (const auto size : { juce::Point<int> (width, height), juce::Point<int> (1600, 1000) })
    {
        main().setSize (size.x, size.y);
        const auto where = "an expanded participant at " + juce::String (size.x) + " x " + juce::String (size.y);
        check (where);

        auto* expanded = participant.getExpandedEditor();
        ASSERT_NE (expanded, nullptr);

        // Both levels are checked, the expanded editor and its fields: each has a content height
        // of its own that must reach down to its lowest child.
        for (auto* part : std::initializer_list<zarn::ViewportChild*> { expanded, &expanded->getFields() })
            for (const auto& problem : zarn::test::findChildrenBelowContentHeight (*part))
                problems.add (where + ": " + problem);

        EXPECT_TRUE (zarn::test::writeSnapshot (*expanded, "participant-expanded-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png"));
    }

    // Problems are gathered over the screens and sizes and reported together, so one run shows the
    // full list instead of stopping at the first.
    EXPECT_TRUE (problems.isEmpty()) << "smallest: " << width << "x" << height << "\n"
                                     << problems.joinIntoString ("\n");
}

namespace
{
// Texts the program draws itself that a person could not read whole: a table cell or column
// name wider than its column, a code page's toggle text that wraps over more lines than its
// height holds, an export card whose title and description need more height than it has, a
// step name of a progress bar that leaves the bar or runs into the next one.
juce::StringArray findDrawnTextThatDoesNotFit (juce::Component& root)
{
    juce::StringArray found;

    // Lays the text out at the width and counts the different baselines among its glyphs, which is
    // the number of lines: baselines of 12, 12 and 26 make 2. The width is raised to at least 1,
    // so a negative one still gives an answer, and an empty text gives 0.
    const auto linesAt = [] (const juce::Font& font, const juce::String& text, float width) {
        juce::GlyphArrangement glyphs;
        glyphs.addJustifiedText (font, text, 0.0f, 0.0f, juce::jmax (1.0f, width), juce::Justification::left);
        juce::Array<float> baselines;

        for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
            baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

        return baselines.size();
    };

    // A std::function, so that the lambda can call itself for the children. A hidden component
    // ends the walk there, with everything below it.
    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (! c.isVisible())
            return;

        if (auto* table = dynamic_cast<zarn::TableComponent*> (&c))
        {
            auto& header = table->getHeader();

            // Asking with false counts the hidden columns too; the id is looked up by index the
            // same way, so the two agree.
            for (int i = 0; i < header.getNumColumns (false); ++i)
            {
                const auto id = header.getColumnIdOfIndex (i, false);
                const auto name = header.getColumnName (id);
                const auto width = header.getColumnWidth (id);

                // A name needs 8 px besides its text: 60 px of text in a column of 67 is reported,
                // in one of 68 it is not.
                if (zarn::TableComponent::getHeaderFont().getStringWidthFloat (name) + 8.0f > (float) width)
                    found.add ("column name \"" + name + "\" in " + juce::String (width));

                // A code or report file table narrower than its texts wraps its cells between words.
                auto* codes = dynamic_cast<CodeTable*> (table);
                auto* selected = dynamic_cast<CodeGeneratorTable*> (table);
                auto* reportFiles = dynamic_cast<ReportFileSelectionTable*> (table);
                // The three casts give null for other kinds of table, which then count as not
                // wrapping and get the one-line rule.
                const auto wraps = (codes != nullptr && codes->wrapsCells()) || (selected != nullptr && selected->wrapsCells())
                    || (reportFiles != nullptr && reportFiles->wrapsCells());

                for (int row = 0; row < table->getData().getNumRows(); ++row)
                {
                    const auto text = table->getCellText (name, row);
                    const auto* style = table->getCellStyle (name, row);
                    // A cell without a style is measured in the default font.
                    const auto font = style != nullptr ? style->font : juce::Font();

                    if (text.isEmpty())
                        continue;

                    // A cell that does not wrap needs its whole text plus 10 px in the column: 95
                    // px of text in 100 is reported.
                    if (! wraps && font.getStringWidthFloat (text) + 10.0f > (float) width)
                        found.add ("cell \"" + text + "\" of \"" + name + "\" in " + juce::String (width));

                    if (wraps)
                    {
                        // Here 10 px come off both the row's height and the column's width. With a
                        // row of 50 and a font 14 high, 2 lines need 28 of the 40 left and pass,
                        // while 3 need 42 and are reported.
                        const auto rowHeight = (float) (table->getTable().getRowHeight() - 10);
                        const auto lines = linesAt (font, text, (float) width - 10.0f);

                        // Words are kept whole, but for one too long for any column (a file name).
                        for (const auto& word : juce::StringArray::fromTokens (text, " ", {}))
                            if (font.getStringWidthFloat (word) <= (float) (reportFiles != nullptr ? ReportFileSelectionTable::maxWordWidth : WrappedColumns::maxWordWidth)
                                && font.getStringWidthFloat (word) + 10.0f > (float) width)
                                found.add ("word \"" + word + "\" of \"" + name + "\" in " + juce::String (width));

                        if ((float) lines * font.getHeight() > rowHeight)
                            found.add ("cell \"" + text + "\" of \"" + name + "\" takes " + juce::String (lines) + " lines in a row of "
                                       + juce::String (rowHeight));
                    }
                }
            }
        }

        if (auto* section = dynamic_cast<ToggleSelectionComponent*> (&c))
        {
            for (int i = 0; i < 3; ++i)
            {
                auto& toggle = section->getToggle (i);
                const auto font = ToggleSelectionComponent::getToggleFont();
                // What is left for the text after textLeft and 2 px. linesAt raises a width below
                // 1 to 1, so a toggle with no room at all is caught by the separate test for a
                // width of 0 or less.
                const auto width = (float) (toggle.getWidth() - ToggleSelectionComponent::textLeft - 2);
                const auto lines = linesAt (font, toggle.getButtonText(), width);

                if (toggle.isVisible() && ((float) lines * font.getHeight() > (float) toggle.getHeight() || width <= 0.0f))
                    found.add ("toggle \"" + toggle.getButtonText() + "\" takes " + juce::String (lines) + " lines in "
                               + toggle.getBounds().toString());
            }
        }

        if (auto* bar = dynamic_cast<zarn::MultiStepProgressBar*> (&c))
        {
            // Each name wraps between words in its area under its circle, down to the bar's
            // bottom; the areas keep apart and inside the bar.
            const auto font = zarn::MultiStepProgressBar::getNameFont();
            // The right edge of the area before, starting at 0 for each bar: an area that begins
            // left of it overlaps its neighbour. Edges that only touch are allowed.
            float lastRight = 0.0f;

            for (int i = 0; i < bar->getNumSteps(); ++i)
            {
                const auto name = bar->getStepNames()[i];
                const auto area = bar->getNameArea (i);
                const auto lines = linesAt (font, name, area.getWidth());
                const auto where = "step \"" + name + "\" in " + area.toString() + " of a bar of " + bar->getLocalBounds().toString();

                if (area.getX() < lastRight || area.getX() < 0.0f || area.getRight() > (float) bar->getWidth())
                    found.add (where + " overlaps or sticks out");

                if ((float) lines * font.getHeight() > area.getHeight())
                    found.add (where + " takes " + juce::String (lines) + " lines");

                // Lines are meant to break between words, so wrapping cannot help a single word
                // wider than the area, and the line count alone would not show it.
                for (const auto& word : juce::StringArray::fromTokens (name, " ", {}))
                    if (font.getStringWidthFloat (word) > area.getWidth())
                        found.add (where + ": \"" + word + "\" is cut");

                lastRight = area.getRight();
            }
        }

        if (auto* card = dynamic_cast<ReportTypeToggleButton*> (&c))
        {
            // The width for the text depends on the card's, so it is worked out first and both
            // texts are laid out in it. Title, description and 15 px must fit the height: 20 + 45
            // + 15 needs a card of 80. The widest word is tested apart, since wrapping between
            // words cannot make it narrower.
            const auto width = ReportTypeToggleButton::textWidthFor (card->getWidth());
            const auto height = ReportTypeToggleButton::layOutTitle (card->getName(), width).getHeight()
                + ReportTypeToggleButton::layOutDescription (card->getButtonText(), width).getHeight() + 15.0f;

            if (height > (float) card->getHeight() || (float) card->getWidestWord() > (float) width)
                found.add ("card \"" + card->getName() + "\" needs " + juce::String (height) + " in " + card->getBounds().toString());
        }

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}

// A label the theme draws fitted into the lines its height holds, as the framework fits it:
// lines evened out, a text that still does not fit ends in an ellipsis, which adds dots.
juce::StringArray findLabelsDrawnWithAnEllipsis (juce::Component& root)
{
    juce::StringArray found;

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (! c.isVisible())
            return;

        auto* label = dynamic_cast<juce::Label*> (&c);

        // Labels with their own font are left out, as the fitting below is not for them; a label
        // being edited shows its editor instead of its text, and an empty one has nothing to cut.
        if (label != nullptr && dynamic_cast<zarn::OwnFontLabel*> (label) == nullptr && ! label->isBeingEdited()
            && label->getText().isNotEmpty())
        {
            auto& look = label->getLookAndFeel();
            const auto font = look.getLabelFont (*label);
            const auto area = look.getLabelBorderSize (*label).subtractedFrom (label->getLocalBounds()).toFloat();
            juce::GlyphArrangement glyphs;
            // The number of lines allowed is the area's height over the font's, rounded down but
            // at least 1: 40 px at a font height of 16 gives 2. Justification and minimum scale
            // come from the label, so the text may be squeezed only as far as the label allows.
            glyphs.addFittedText (font, label->getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                  label->getJustificationType(), juce::jmax (1, (int) (area.getHeight() / font.getHeight())),
                                  label->getMinimumHorizontalScale());
            // Counted to compare with the dots of the text itself: "Vol. 2 Deluxe" has 1, and
            // drawn as "Vol. 2..." it has 4, which tells that it was cut.
            int dots = 0;

            for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
                dots += glyphs.getGlyph (i).getCharacter() == '.' ? 1 : 0;

            if (dots > label->getText().retainCharacters (".").length())
                found.add ("\"" + label->getText() + "\" is drawn cut in " + label->getBounds().toString());
        }

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}

// A view that shows only part of what it holds across: the reader has to scroll sideways.
juce::StringArray findSidewaysScrolling (juce::Component& root)
{
    juce::StringArray found;

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (! c.isVisible())
            return;

        // The maximum visible width leaves out a vertical scroll bar that is showing, so content
        // as wide as the view itself is reported once that bar takes its share.
        if (auto* view = dynamic_cast<juce::Viewport*> (&c); view != nullptr && view->getViewedComponent() != nullptr)
            if (view->getViewedComponent()->getWidth() > view->getMaximumVisibleWidth())
                found.add ("\"" + view->getViewedComponent()->getName() + "\" is " + juce::String (view->getViewedComponent()->getWidth())
                           + " wide in a view of " + juce::String (view->getMaximumVisibleWidth()));

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}
} // namespace

// Generate Codes (its history with codes and both tabs), and every page of Exports but the
// union forms, at the smallest size the window allows: every text reads whole, drawn texts
// (table cells, certifications, export cards) too, and nothing needs a sideways scroll; on the
// Exports pages no control is cut or covered, there and at a large size.
TEST_F (MainNavigation, AtTheSmallestWindowSizeTheCodesAndExportsPagesReadWhole)
{
    main().getLoginContainer().setVisible (false);
    const auto smallest = juce::Point<int> (juce::jmin (849, window->getConstrainer()->getMinimumWidth()),
                                            juce::jmin (539, window->getConstrainer()->getMinimumHeight()));
    main().setSize (smallest.x, smallest.y);

    // Right-to-left names among the codes: drawn in reading order.
    service.reply ("GET", "/api/codes/isrc/", zarn::test::StandInReply::json (200, R"({"codes": [
        {"created_at": "2024-05-01 13:45:10", "main_artist": "The Longest Named Orchestra", "title": "A Song With A Long Title", "version": "Extended Club Remix", "identifier": "USAB12100001"},
        {"created_at": "2024-05-02 09:01:59", "main_artist": "\u05e9\u05e8\u05d4 Levi", "title": "\u0633\u0644\u0627\u0645", "version": "", "identifier": "USAB12100002"}]})"));
    // Within the raw string the backslash-u sequences stay as typed and become letters only when
    // the JSON is read. Both replies are registered before the codes screen is shown, so they are
    // there when it asks for them.
    service.reply ("GET", "/api/codes/grid/", zarn::test::StandInReply::json (200, R"({"codes": [
        {"created_at": "2024-05-01 13:45:10", "main_artist": "The Longest Named Orchestra", "title": "Songs From The Second Floor", "identifier": "A1-2425G-ABC1234002-M"},
        {"created_at": "2024-05-03 18:00:00", "main_artist": "\u0623\u062d\u0645\u062f", "title": "\u05e9\u05dc\u05d5\u05dd", "identifier": "A1-2425G-ABC1234003-K"}]})"));

    zarn::test::TemporaryFolder folder;
    zarn::test::ScriptedPrompts prompts;
    main().setPrompts (&prompts);

    juce::Array<juce::File> files;

    // The files are really saved, with long names, titles and an album, so the tables further down
    // have long texts to wrap.
    for (int i = 1; i <= 2; ++i)
    {
        zarn::Rin rin;
        rin.recording.title = "A Song With A Long Title " + juce::String (i);
        rin.recording.artist_name = "The Longest Named Orchestra";
        rin.recording.albumRef.track_number = juce::String (i);
        rin.recording.albumRef.album.album_title = "Songs From The Second Floor";
        files.add (folder.getFolder().getChildFile ("recording-with-a-long-file-name-" + juce::String (i) + ".rin"));
        ASSERT_TRUE (zarn::saveRinFile (rin, files.getLast()).wasOk());
    }

    juce::StringArray problems;
    // Tells the size from the window's width, so the size has to be set before a page is checked.
    // The control check runs only for names that begin with "exports", so a new Exports page has
    // to be named that way to get it.
    const auto check = [&] (const juce::String& page, juce::Component& screen) {
        zarn::test::runPostedMessages();
        const auto large = main().getWidth() != smallest.x;
        const auto where = page + (large ? " at a large size" : "");

        for (const auto& problem : zarn::test::findTextThatDoesNotFit (main()))
            problems.add (where + ": " + problem);

        for (const auto& problem : findDrawnTextThatDoesNotFit (main()))
            problems.add (where + ": " + problem);

        for (const auto& problem : findSidewaysScrolling (main()))
            problems.add (where + ": " + problem);

        if (page.startsWith ("exports"))
            for (const auto& problem : zarn::test::findControlsCutOrOverlapping (screen))
                problems.add (where + ": " + problem);

        const auto name = (large ? "large-" : "smallest-") + page.replaceCharacter (' ', '-');
        // Two pictures for each page: the window as the user sees it, and the screen by itself,
        // with the part that would have to be scrolled to.
        EXPECT_TRUE (zarn::test::writeSnapshot (main(), name + ".png"));
        EXPECT_TRUE (zarn::test::writeSnapshot (screen, name + "-whole.png"));
    };

    ASSERT_TRUE (main().showScreen (CommandIds::showGenerateCodes));
    auto* codes = dynamic_cast<CodeGenerationContainer*> (main().getScreen (CommandIds::showGenerateCodes));
    ASSERT_NE (codes, nullptr);
    codes->getViewCodesTab().triggerClick();
    // The codes arrive from the service later, so the test waits until the two codes of the second
    // reply are rows in their table; checking earlier would measure an empty one.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return codes->getCodeView().getGridTable().getData().getNumRows() == 2; }));
    check ("view codes", *codes);

    codes->getGenerateCodesTab().triggerClick();
    // Queued before the click, which asks for the files through the prompts.
    prompts.queueFiles (files);
    codes->getGenerator().getFileSelector().getSelectButton().triggerClick();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return codes->getGenerator().getFileSelector().getTable().getData().getNumRows() == 2; }));
    check ("generate codes", *codes);

    ASSERT_TRUE (main().showScreen (CommandIds::showExports));
    auto* wizard = dynamic_cast<ReportGeneratorWizard*> (main().getScreen (CommandIds::showExports));
    ASSERT_NE (wizard, nullptr);

    // The folder the reports go to has a long path.
    const auto reports = folder.getFolder().getChildFile ("Reports for the label").getChildFile ("Second quarter of the year");
    ASSERT_TRUE (reports.createDirectory());
    wizard->getReportFolder() = reports;
    // The folder was assigned through the reference that getReportFolder returns, which informs
    // nobody; the label has to be brought up to date by hand.
    wizard->getFilePage().getFolderSelector().updateLabel();

    for (const auto size : { smallest, juce::Point<int> (1600, 1000) })
    {
        main().setSize (size.x, size.y);
        // Starts each size over. Type and files are set again after it, so the second pass does
        // not lean on what the first one left.
        wizard->reset();
        check ("exports types", *wizard);

        wizard->getRequest().reportType = getReportTypeById (9);
        wizard->getRequest().files = files;
        wizard->showPage (wizard->getFilePage());
        // The files were put straight into the request, so the selector has to be told to take
        // them up.
        wizard->getFilePage().getFileSelector().refresh();
        check ("exports files", *wizard);

        const std::pair<const char*, juce::Component*> prompts_[] = {
            { "exports administrator", &wizard->getAdminPrompt() },
            { "exports administrator not found", &wizard->getAdminNotFoundPrompt() },
            { "exports spreadsheet", &wizard->getAcknowledgementPrompt() },
        };

        for (const auto& [where, page] : prompts_)
        {
            // Shown directly, without the steps that would lead a user there.
            wizard->showPage (*page);
            check (where, *wizard);
        }

        // Here the wizard picks the page itself: onTypeChosen goes by the report type put in the
        // request.
        for (const auto& [where, kind] : { std::pair<const char*, int> { "exports split sheet", 101 }, { "exports social image", 26 } })
        {
            wizard->getRequest().reportType = getReportTypeById (kind);
            wizard->onTypeChosen();
            check (where, *wizard);
        }
    }

    EXPECT_TRUE (problems.isEmpty()) << problems.joinIntoString ("\n");
}

namespace
{
// The first component of the kind below the root (the union pages sit inside the wizard's hosts).
template <typename Kind>
Kind* findBelow (juce::Component& root)
{
    // Depth first in child order, and the root itself is not tried. Visibility plays no part, so a
    // component on a page that is not shown can be found too.
    for (auto* child : root.getChildren())
    {
        if (auto* found = dynamic_cast<Kind*> (child))
            return found;

        if (auto* found = findBelow<Kind> (*child))
            return found;
    }

    return nullptr;
}
} // namespace

// Both union pages at the smallest size the window allows, each section at every step the
// SAG-AFTRA page leads over and the AFM page with a musician's card holding a full address:
// every text reads whole (the progress steps and their lines, the column names, the help),
// every control is whole and none covers another, and nothing on the page scrolls sideways;
// the last step of each at a large size too, where the page itself does not either.
TEST_F (MainNavigation, AtTheSmallestWindowSizeTheUnionPagesReadWhole)
{
    main().getLoginContainer().setVisible (false);
    main().setSize (juce::jmin (849, window->getConstrainer()->getMinimumWidth()),
                    juce::jmin (539, window->getConstrainer()->getMinimumHeight()));

    zarn::test::ScriptedPrompts prompts;
    main().setPrompts (&prompts);
    ASSERT_TRUE (main().showScreen (CommandIds::showExports));
    auto* wizard = dynamic_cast<ReportGeneratorWizard*> (main().getScreen (CommandIds::showExports));
    ASSERT_NE (wizard, nullptr);

    juce::StringArray problems;
    // Texts and sideways scrolling are searched in the whole window, the rest in the wizard alone.
    // The place becomes part of the picture's file name, so each call needs one of its own or it
    // would write over an earlier picture.
    const auto check = [&] (const juce::String& where) {
        zarn::test::runPostedMessages();

        for (const auto& problem : zarn::test::findTextThatDoesNotFit (main()))
            problems.add (where + ": " + problem);

        for (const auto& problem : zarn::test::findControlsCutOrOverlapping (*wizard))
            problems.add (where + ": " + problem);

        for (const auto& problem : findDrawnTextThatDoesNotFit (*wizard))
            problems.add (where + ": " + problem);

        for (const auto& problem : findLabelsDrawnWithAnEllipsis (*wizard))
            problems.add (where + ": " + problem);

        // Nothing scrolls sideways: not the page in the screen's view, nor its lists and tables.
        for (const auto& problem : findSidewaysScrolling (main()))
            problems.add (where + ": " + problem);

        EXPECT_TRUE (zarn::test::writeSnapshot (main(), "smallest-" + where.replaceCharacter (' ', '-') + ".png"));
        EXPECT_TRUE (zarn::test::writeSnapshot (*wizard, "smallest-" + where.replaceCharacter (' ', '-') + "-whole.png"));
    };

    // The last step of each again where the page has the usual width (its menus in a column)
    // and at a large size, then back to the smallest.
    const auto smallest = main().getBounds();
    auto* screenView = wizard->findParentComponentOfClass<juce::Viewport>();
    ASSERT_NE (screenView, nullptr);
    // Adds what the window holds beside the view to the width wanted for the view: a view 180 px
    // narrower than the window makes this usualWidth + 180.
    const auto usualWidth = main().getWidth() - screenView->getWidth() + zarn::UnionPageMenus::usualWidth;
    // Runs the given walk at both wider sizes, handing it the words that keep the two apart in
    // problems and file names, and then goes back to the smallest size, on which the steps after
    // it rely.
    const auto atWiderSizes = [&] (std::function<void (const juce::String&)> walkAgain) {
        main().setSize (usualWidth, 800);
        walkAgain ("at the usual width");
        main().setSize (1600, 1000);
        walkAgain ("at a large size");
        main().setBounds (smallest);
    };

    // Each section of the page the menu shows, in turn.
    const auto walk = [&] (const juce::String& step, juce::Button& sessionButton, juce::Button& participantsButton,
                           juce::Component& content) {
        for (auto* button : { &sessionButton, &participantsButton })
        {
            // The button's toggle state changes only once the click has gone through the message
            // loop, so waiting for it makes sure that the right section is up before it is
            // measured.
            button->triggerClick();
            EXPECT_TRUE (zarn::test::pumpMessagesUntil ([button] { return button->getToggleState(); }));
            const auto where = step + (button == &sessionButton ? " session" : " participants");
            check (where);
            EXPECT_TRUE (zarn::test::writeSnapshot (content, "smallest-" + where.replaceCharacter (' ', '-') + "-content.png"));
        }
    };

    // SAG-AFTRA: no files, files loaded, the studio chosen, the session complete, all complete.
    zarn::test::SagFixtureFiles sagFiles;
    // No files at first, so that the page can be checked empty; they are given to the form itself
    // afterwards, past the wizard.
    wizard->getRequest().reportType = ReportTypes::sagSessionReport();
    wizard->getRequest().files = {};
    wizard->onTypeChosen();
    auto* sag = findBelow<zarn::SagFormGenerator> (*wizard);
    ASSERT_NE (sag, nullptr);

    // The argument is only there for its type: callers pass a null pointer cast to the step they
    // wait for, and the step class is taken from it. The manager is tested for null first, so the
    // wait simply goes on until there is one.
    const auto sagReaches = [sag] (auto* kind) {
        using Step = std::remove_pointer_t<decltype (kind)>;
        return zarn::test::pumpMessagesUntil ([sag] {
            auto* manager = sag->getContent().progress.getManager();
            return manager != nullptr && dynamic_cast<Step*> (&manager->getCurrentStep()) != nullptr;
        });
    };
    const auto walkSag = [&] (const juce::String& step) {
        walk ("sag " + step, sag->getNavigationMenu().sessionDetailsButton, sag->getNavigationMenu().participantsButton, sag->getContent());
    };

    // Maria's address is long enough to need more than a line.
    using Files = zarn::test::SagFixtureFiles;
    // Changed before the files are written. The same person goes into two of the recordings, so
    // both carry the same long address.
    auto maria = Files::maria();
    maria.address1 = "Flat 4, 27 Wellington Road";
    maria.address2 = "Second Floor";
    maria.city = "San Francisco";
    maria.post_code = "94107";
    const auto bayside = Files::studio (Files::bayside, "12 Pier Road", "Oakland", "2024-03-02");
    const juce::Array<juce::File> sagFileList { sagFiles.write ("low-tide.rin", "Low Tide", "3", { bayside, maria, Files::pat() }),
                                                sagFiles.write ("night-drive.rin", "Night Drive", "1", { bayside, Files::sam(), Files::pat() }),
                                                sagFiles.write ("harbor-lights.rin", "Harbor Lights", "2", { bayside, maria, Files::jo(), Files::pat() }) };

    walkSag ("load");
    sag->loadRinFiles (sagFileList);
    ASSERT_TRUE (sagReaches ((zarn::SagFormEditSessionInfoState*) nullptr));
    walkSag ("files");

    auto& session = sag->getSessionEditorContainer();
    // A synchronous notification runs the box's change handling before setSelectedId returns, so
    // the state can be asserted on the next line without pumping.
    session.studioEditor.studio.control.setSelectedId (1, juce::sendNotificationSync);
    ASSERT_EQ (sag->getState().professionals.size(), 3);
    walkSag ("studio");

    // The session's fields are filled in through their own controls: producer, time and type.
    // After these the form has to move on to the participants, which the wait below checks.
    session.producerEditor.producer.control.setSelectedId (1, juce::sendNotificationSync);
    session.sessionTimes.getRow (0)->timeRange.presetBox.setSelectedId (1, juce::sendNotificationSync);
    session.typeEditor.type.control.setSelectedId (2, juce::sendNotificationSync);
    session.sessionTimes.getRow (0)->timeRange.onAdd();
    ASSERT_TRUE (sagReaches ((zarn::SagFormEditParticipantInfoState*) nullptr));
    walkSag ("participant step");

    // Looked up by name, so the order of the professionals does not matter. If no name matches, jo
    // stays the empty one made here, and the assert stops the test before a professional outside
    // the form is filled in.
    zarn::SagProfessional jo;

    for (const auto& professional : sag->getState().professionals.getAll())
        if (professional.name.get() == "Jo Park")
            jo = professional;

    ASSERT_EQ (jo.name.get(), "Jo Park");
    jo.address = "3 Dock Lane";
    jo.city = "Oakland";
    jo.state = "CA";
    jo.ssn = "5555";
    session.sessionTimes.getRow (1)->timeRange.presetBox.setSelectedId (2, juce::sendNotificationSync);
    // triggerClick only posts the click, so the ready step is waited for by pumping, unlike the
    // box above it, whose change is done at once.
    session.sessionTimes.getRow (1)->trackSelector.getToggle (0)->triggerClick();
    ASSERT_TRUE (sagReaches ((zarn::SagFormReadyState*) nullptr));
    walkSag ("ready");
    atWiderSizes ([&] (const juce::String& size) { walkSag ("ready " + size); });

    // AFM (B4): no files, the album loaded, the studio chosen with a full address on a card.
    zarn::test::TemporaryFolder afmFolder;
    auto tracks = zarn::test::afm::album();

    for (auto& track : tracks)
    {
        // Taken by reference at both levels, so the change stays in tracks. Each track holds its
        // own entry for the person, so the address has to be changed in each.
        for (auto& person : track.people)
        {
            if (person.name == zarn::test::afm::maria.name)
            {
                person.address = "Flat 4, 27 Wellington Road, Second Floor";
                person.city = "San Francisco";
            }
        }
    }

    // Written only after the address is changed: the form reads the files, not the tracks.
    const auto afmFiles = zarn::test::afm::writeFiles (afmFolder, tracks);
    // The request still holds the SAG-AFTRA type from above, which would lead to that page again.
    wizard->getRequest().reportType = ReportTypes::afmB4Form();
    wizard->getRequest().files = {};
    wizard->onTypeChosen();
    auto* afm = findBelow<zarn::UnionFormGenerator> (*wizard);
    ASSERT_NE (afm, nullptr);

    const auto walkAfm = [&] (const juce::String& step) {
        walk ("afm " + step, afm->getNavigationMenu().sessionDetails, afm->getNavigationMenu().participants, afm->getContent());
    };

    walkAfm ("load");
    ASSERT_EQ (afm->loadFiles (afmFiles).size(), afmFiles.size());
    walkAfm ("files");

    afm->getSessionDetails().studio.studio.control.setSelectedId (1, juce::sendNotificationSync);
    ASSERT_GT (afm->state.professionals.size(), 0);
    walkAfm ("studio");
    atWiderSizes ([&] (const juce::String& size) { walkAfm ("studio " + size); });

    // A musician's address opened for editing, at the smallest size and wider: the row makes
    // room for the editor, whose parts each show their hint whole in their font.
    afm->getNavigationMenu().participants.triggerClick();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([afm] { return afm->getNavigationMenu().participants.getToggleState(); }));
    auto* musician = findBelow<zarn::UnionFormParticipantEditor> (*wizard);
    ASSERT_NE (musician, nullptr);
    musician->addressLabel.showEditor();
    // The label gives its editor as a plain text editor; the cast reaches the four parts of it. A
    // null would mean that the editor is closed or of another kind.
    auto* addressEditor = dynamic_cast<zarn::EditableAddressLabel::AddressEditor*> (musician->addressLabel.getCurrentTextEditor());
    ASSERT_NE (addressEditor, nullptr);

    // The editor stays open while the window is resized, so this also checks that the row and the
    // editor follow along.
    for (const auto size : { juce::Point<int> (smallest.getWidth(), smallest.getHeight()), juce::Point<int> (1100, 700), juce::Point<int> (1400, 900) })
    {
        main().setSize (size.x, size.y);
        zarn::test::runPostedMessages();
        const auto where = "afm address editor at " + juce::String (size.x) + " x " + juce::String (size.y) + ": ";

        // The row must reach at least to the label's bottom edge, or the row would cut the editor;
        // and the editor must fill the label exactly.
        if (musician->getHeight() < musician->addressLabel.getBottom() || addressEditor->getBounds() != musician->addressLabel.getLocalBounds())
            problems.add (where + "the editor at " + addressEditor->getBounds().toString() + " in a row of " + musician->getBounds().toString());

        for (auto* part : { &addressEditor->addressPart, &addressEditor->cityPart, &addressEditor->statePart, &addressEditor->postCodePart })
        {
            // What is left for the hint inside a part: with 120 px, an indent of 4 and borders of
            // 2 together it is 120 - 4 - 2 - 2 = 112.
            const auto room = part->getWidth() - part->getLeftIndent() - part->getBorder().getLeftAndRight() - 2;
            const auto hint = part->getTextToShowWhenEmpty();

            if (! addressEditor->getLocalBounds().contains (part->getBounds()) || (float) room < part->getFont().getStringWidthFloat (hint)
                || (float) (part->getHeight() - part->getTopIndent() - part->getBorder().getTopAndBottom()) < part->getFont().getHeight())
                problems.add (where + "\"" + hint + "\" at " + part->getBounds().toString() + " in " + addressEditor->getLocalBounds().toString());
        }

        EXPECT_TRUE (zarn::test::writeSnapshot (*musician, "afm-address-editor-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png"));
    }

    // False keeps what the editor holds instead of discarding it.
    musician->addressLabel.hideEditor (false);
    main().setBounds (smallest);

    EXPECT_TRUE (problems.isEmpty()) << problems.joinIntoString ("\n");
}

namespace
{
// Where a control cannot be seen whole: a component above it, up to the root, that does not
// hold it. A view's content counts whole (it can be scrolled to).
juce::String findWhereCut (juce::Component& control, juce::Component& root)
{
    // Above a view, what must be whole is the view.
    auto* shown = &control;
    // Two components move up together: child is the one directly below the parent looked at, and
    // shown is the one whose whole area must be inside it. They part at a view, where shown
    // becomes the view while child goes on step by step.
    auto* child = &control;

    // Ends after the root has been looked at as a parent; what lies above the root does not count.
    for (auto* parent = control.getParentComponent(); parent != nullptr && child != &root;
         child = parent, parent = parent->getParentComponent())
    {
        // A juce::Viewport holds its content in a clipping component of its own. When the parent
        // is that component, the content may well be larger, so the two are not compared.
        if (auto* view = dynamic_cast<juce::Viewport*> (parent->getParentComponent()); view != nullptr && view->getViewedComponent() == child)
            continue;

        // One step further up, the parent is the view itself and child the clipping component.
        // From here on the view is checked in the control's place.
        if (auto* view = dynamic_cast<juce::Viewport*> (parent); view != nullptr && view->getViewedComponent() != nullptr
            && view->getViewedComponent()->getParentComponent() == child)
        {
            shown = view;
            continue;
        }

        // Brings the area into the parent's coordinates, however many levels lie between the two.
        const auto area = parent->getLocalArea (shown, shown->getLocalBounds());

        if (! parent->getLocalBounds().contains (area))
            return juce::String (typeid (control).name()) + " at " + area.toString() + " is cut by " + typeid (*parent).name()
                + " of " + parent->getLocalBounds().toString();
    }

    // Empty means that nothing up to the root cuts the control.
    return {};
}

// The controls below the part (buttons, boxes, text boxes, labels) that are not whole inside
// what the screen shows or scrolls over.
juce::StringArray findControlsOutOfReach (juce::Component& part, juce::Component& root)
{
    juce::StringArray found;

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (! c.isVisible())
            return;

        if (dynamic_cast<juce::Button*> (&c) != nullptr || dynamic_cast<juce::ComboBox*> (&c) != nullptr
            || dynamic_cast<juce::TextEditor*> (&c) != nullptr || dynamic_cast<juce::Label*> (&c) != nullptr)
        {
            if (const auto cut = findWhereCut (c, root); cut.isNotEmpty())
                found.add (cut);

            // A control is checked as one piece: the label inside a combo box, say, is not looked
            // at by itself.
            return;
        }

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (part);
    return found;
}

// The lines the text takes wrapped at the width in the font, times the font's height.
float wrappedTextHeight (const juce::Font& font, const juce::String& text, float width)
{
    // Counts the lines by their different baselines: three lines in a font 16 high give 48, an
    // empty text gives 0.
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, text, 0.0f, 0.0f, juce::jmax (1.0f, width), juce::Justification::left);
    juce::Array<float> baselines;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

    return font.getHeight() * (float) baselines.size();
}
} // namespace

// At sizes from the smallest up: the editor's first page before a file is open (its new
// recording panel with Next), the new participant panel, and the upload page's options and
// statements. Every text reads whole in its font, every control is whole and within what the
// screen shows or scrolls over.
TEST_F (MainNavigation, FromTheSmallestSizeUpTheEditorsPanelsAndTheUploadPageShowEveryControlAndText)
{
    main().getLoginContainer().setVisible (false);
    const auto smallest = juce::Point<int> (juce::jmin (849, window->getConstrainer()->getMinimumWidth()),
                                            juce::jmin (539, window->getConstrainer()->getMinimumHeight()));
    // From the smallest size up, so a panel is first laid out at its tightest and then has to grow
    // with the window.
    const juce::Point<int> sizes[] = { smallest, { 1000, 620 }, { 1100, 700 }, { 1400, 900 } };

    juce::StringArray problems;
    // Texts and overlaps are searched in the given part, but reach is judged up to the main
    // component, so a part that is itself cut further up is found too.
    const auto check = [&] (const juce::String& page, juce::Component& part) {
        zarn::test::runPostedMessages();
        const auto where = page + " at " + juce::String (main().getWidth()) + " x " + juce::String (main().getHeight());

        for (const auto& problem : zarn::test::findTextThatDoesNotFit (part))
            problems.add (where + ": " + problem);

        for (const auto& problem : zarn::test::findControlsCutOrOverlapping (part))
            problems.add (where + ": " + problem);

        for (const auto& problem : findControlsOutOfReach (part, main()))
            problems.add (where + ": " + problem);

        EXPECT_TRUE (zarn::test::writeSnapshot (main(), page.replaceCharacter (' ', '-') + "-" + juce::String (main().getWidth()) + "x" + juce::String (main().getHeight()) + ".png"));
    };

    ASSERT_TRUE (main().showScreen (CommandIds::showEditor));
    auto& content = main().getEditor().getContent();
    content.showPage (1);

    for (const auto size : sizes)
    {
        main().setSize (size.x, size.y);
        // Asked for again at each size and tested, as the panel is there only while no file is
        // open.
        auto* panel = content.getRecordingEditor().getNewRecordingWizard();
        ASSERT_NE (panel, nullptr);
        check ("new recording", *panel);

        // From 1100 px across the window shows the panel's Next without a sideways scroll.
        const auto next = main().getLocalArea (&panel->nextButton, panel->nextButton.getLocalBounds());

        // Next was brought into the window's coordinates above. At the two smaller sizes it may
        // lie outside, to be scrolled to; at 1100 and 1400 it may not.
        if (size.x >= 1100 && ! main().getLocalBounds().contains (next))
            problems.add ("new recording at " + juce::String (size.x) + " x " + juce::String (size.y) + ": Next at " + next.toString());

        // A content height that is too small would leave the lowest rows out of what the view can
        // scroll to.
        for (const auto& problem : zarn::test::findChildrenBelowContentHeight (content.getRecordingEditor()))
            problems.add ("new recording: " + problem);
    }

    main().openRinFile (zarn::test::dataFile ("rin/parties.rin"));
    zarn::test::runPostedMessages();
    content.showPage (2);
    auto& participants = content.getParticipantEditor();
    // Opened once, after the file is open and its participants page shown; the panel has to stay
    // open through all four sizes.
    participants.showNewParticipantWizard();

    for (const auto size : sizes)
    {
        main().setSize (size.x, size.y);
        auto* panel = participants.getWizard();
        ASSERT_NE (panel, nullptr);
        check ("new participant", *panel);
        EXPECT_TRUE (zarn::test::writeSnapshot (*panel, "new-participant-panel-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png"));

        for (const auto& problem : zarn::test::findChildrenBelowContentHeight (participants))
            problems.add ("new participant: " + problem);
    }

    ASSERT_TRUE (main().showScreen (CommandIds::showUpload));
    auto* dashboard = dynamic_cast<IndieDashboardComponent*> (main().getScreen (CommandIds::showUpload));
    ASSERT_NE (dashboard, nullptr);
    auto* upload = &dashboard->getUploadPage();

    for (const auto size : sizes)
    {
        main().setSize (size.x, size.y);
        check ("upload", *upload);
        EXPECT_TRUE (zarn::test::writeSnapshot (*upload, "upload-whole-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png"));
        const auto where = "upload at " + juce::String (size.x) + " x " + juce::String (size.y) + ": ";

        // The options' titles and descriptions, and the statements, in their fonts as they are.
        for (auto* option : { &upload->options.makePrivate, &upload->options.lockEditing })
        {
            // The description must start after the toggle and the title: its x has to be at least
            // toggleWidth plus the title's width in the title font. Its wrapped height must stay
            // within its area, with no extra margin.
            const auto area = option->getDescriptionArea();
            const auto titleWidth = ToggleButtonWithLabel::getTitleFont().getStringWidthFloat (option->title);

            if ((float) area.getX() < (float) ToggleButtonWithLabel::toggleWidth + titleWidth
                || wrappedTextHeight (ToggleButtonWithLabel::getDescriptionFont(), option->description, (float) area.getWidth())
                    > (float) area.getHeight())
                problems.add (where + "\"" + option->title + "\" in " + option->getBounds().toString());
        }

        // The statements wrap beside their toggles, so the width left for them is the button's
        // less statementTextLeft and 2 px.
        for (auto* statement : { &upload->terms.agreeToggle, &upload->terms.acknowledgeToggle, &upload->terms.consentToggle })
            if (wrappedTextHeight (TermsBComponent::getStatementFont(), statement->getButtonText(),
                                   (float) (statement->getWidth() - TermsBComponent::statementTextLeft - 2))
                > (float) statement->getHeight())
                problems.add (where + "\"" + statement->getButtonText() + "\" in " + statement->getBounds().toString());

        // The button may touch the terms, but not begin above their bottom edge.
        if (upload->uploadButton.getY() < upload->terms.getBottom())
            problems.add (where + "UPLOAD at " + upload->uploadButton.getBounds().toString() + " over the terms at "
                          + upload->terms.getBounds().toString());
    }

    EXPECT_TRUE (problems.isEmpty()) << problems.joinIntoString ("\n");
}

// Mostly makes pictures for a person to look at. The checks make sure that each picture shows what
// it is meant to: the filter notice visible, the custom times open, the next-day note on the row.
// Each size goes the whole way again and ends back on the editor.
TEST_F (MainNavigation, SnapshotsOfTheFilterNoticeTheReadingOrderOfANameAndAnOvernightUnionRow)
{
    zarn::test::TemporaryFolder folder;
    zarn::test::ScriptedPrompts prompts;
    main().setPrompts (&prompts);

    // Arabic "Ahmad" as typed, and two others.
    juce::String ahmad;

    // Built from code points, which does not depend on the encoding the source is read in.
    for (const juce::juce_wchar c : { 0x0623, 0x062d, 0x0645, 0x062f })
        ahmad += c;

    zarn::Rin song;
    song.recording.artist_name = "The Lanterns";
    song.recording.title = "Harbor";
    const std::pair<juce::String, std::pair<const char*, const char*>> people[] = {
        { ahmad + " " + ahmad, { "Voice", "Vocals" } },
        { "Cid", { "Engineer", "Recording Engineer" } },
        { "Dee", { "Engineer", "Mixing Engineer" } },
    };

    // Raised before it is used, so the order indexes are 1, 2 and 3.
    int order = 0;

    for (const auto& [name, role] : people)
    {
        zarn::Participant participant (false);
        participant.order_index = juce::String (++order);
        participant.name = name;
        participant.roleList.tree.appendChild (zarn::Role (role.first, role.second).tree, nullptr);
        song.addParticipant (participant);
    }

    const auto file = folder.getFolder().getChildFile ("song.rin");
    ASSERT_TRUE (zarn::saveRinFile (song, file));

    auto& editor = main().getEditor();
    auto& page = editor.getContent().getParticipantEditor();
    // Takes the keyboard focus to the main component, so that no field is pictured with its focus
    // look. Messages run before and after, for what is still waiting and for what the change of
    // focus posts.
    const auto stepAside = [&] {
        zarn::test::runPostedMessages();
        main().grabKeyboardFocus();
        zarn::test::runPostedMessages();
    };

    for (const auto size : { juce::Point<int> (849, 539), juce::Point<int> (1400, 900) })
    {
        const auto suffix = juce::String (size.x) + "x" + juce::String (size.y) + ".png";
        main().setSize (size.x, size.y);
        main().getLoginContainer().setVisible (false);

        ASSERT_TRUE (main().showScreen (CommandIds::showEditor));
        editor.openRinFile (file.getFullPathName(), true, false);
        editor.getState().selectedTab = 2;
        auto& box = editor.getContent().getParticipantsHeader().getFilterBox();

        // The item is found by its text, so its id need not be known here. Without such an item
        // nothing is selected, and the wait for the filter notice fails.
        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == "Performer")
                box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);

        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return page.getFilterNotice().isVisible(); }));
        page.getEditor (0).setCollapsed (false);
        stepAside();
        // Called directly: the size is the same as before, so setSize would not lay the window out
        // again for the opened participant.
        main().resized();
        EXPECT_TRUE (zarn::test::writeSnapshot (main(), "participants-filter-notice-" + suffix));
        // The filter is taken off again, since the next size uses the same page and turns it on
        // itself.
        box.setSelectedId (zarn::ResettableComboBox::resetItemId, juce::sendNotificationSync);

        ASSERT_TRUE (main().showScreen (CommandIds::showExports));
        auto* wizard = dynamic_cast<ReportGeneratorWizard*> (main().getScreen (CommandIds::showExports));
        ASSERT_NE (wizard, nullptr);
        wizard->getRequest().files = { zarn::test::dataFile ("union/union-track1.rin"), zarn::test::dataFile ("union/union-track2.rin") };
        wizard->getTypePage().getToggle (zarn::afmB4ReportTypeId)->triggerClick();
        wizard->getTypePage().getNextButton().triggerClick();
        zarn::test::runPostedMessages();
        ASSERT_NE (wizard->getUnionPage(), nullptr);
        // The form is expected as the page's first child; the cast and the assert stop the test if
        // something else is there.
        auto* form = dynamic_cast<zarn::UnionFormGenerator*> (wizard->getUnionPage()->getChildComponent (0));
        ASSERT_NE (form, nullptr);
        // "Other", then 10:00pm to 2:00am, as a user picks them.
        auto* row = form->getSessionDetails().sessionTimes.getRow (0);
        ASSERT_NE (row, nullptr);
        row->timeRange.presetBox.setSelectedId (3, juce::sendNotificationSync);
        // The preset just chosen has to bring up the custom editor, whose boxes take the times.
        ASSERT_NE (row->timeRange.getCustomEditor(), nullptr);
        // The boxes go in quarter hours with ids from 1, so an id is hours x 4 + 1: 22 x 4 + 1 =
        // 89 for 10:00pm and 2 x 4 + 1 = 9 for 2:00am. The end comes before the start on the
        // clock, so the row has to say that it is on the next day.
        row->timeRange.getCustomEditor()->startBox.setSelectedId (89, juce::sendNotificationSync);
        row->timeRange.getCustomEditor()->endBox.setSelectedId (9, juce::sendNotificationSync);
        zarn::test::runPostedMessages();
        main().resized();
        EXPECT_EQ (row->getRangeNote(), zarn::SessionTimeEditor::nextDayNote);

        // Scrolls so that the row is 120 px below the top of the view: a row at y 500 gives 380,
        // while one at 80 gives 0, as jmax keeps the position from going negative.
        if (auto* view = row->findParentComponentOfClass<juce::Viewport>())
            view->setViewPosition (0, juce::jmax (0, view->getViewedComponent()->getLocalPoint (row, juce::Point<int>()).y - 120));

        EXPECT_TRUE (zarn::test::writeSnapshot (main(), "afm-overnight-row-" + suffix));

        // The form is left discarded, for the next size.
        prompts.queueAnswer (1);
        // The times entered count as input that would be lost, so leaving asks; the answer queued
        // above lets it go through.
        ASSERT_TRUE (main().showScreen (CommandIds::showEditor));
    }
}
