#include "zarn_PluginScreenSteps.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include "Bridge/zarn_ImportNotice.h"
#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/Pages/zarn_AddCreditBaseComponent.h"
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Frame/zarn_ScreenBases.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"
#include "Service/zarn_ApiClient.h"
#include "Service/zarn_PluginSession.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;
using zarn::test::StandInReply;
using zarn::test::StandInService;
using namespace zarn::test::screens;

// This version hides the function of the same name that the using directive brings in, so the call
// inside has to be fully qualified.
void saveShot (juce::Component& component, const juce::String& name)
{
    zarn::test::screens::saveShot (component, shotsFolder ("screens"), name);
}

const char* const loginPath = "/api/account/quen-brook/token/request";
const char* const logoutPath = "/api/account/quen-brook/token/clear";
const char* const sendPath = "/api/quenbrook/send";

/** The document a state exports, as text. */
juce::String exported (const juce::ValueTree& root)
{
    return StateRinBridge::exportStateToRin (root).tree.toXmlString();
}

/** A fresh state holding the document. */
juce::ValueTree imported (const zarn::Rin& document)
{
    auto root = StateTree::createDefault();
    StateRinBridge::importRinToState (document, root);
    return root;
}

/** A signed-out editor answering its file choosers from a script, with the stand-in as service. */
struct ScreensTest : public ::testing::Test
{
    // The members, the processor among them, already exist when this body runs. Clearing the file
    // is therefore not relied on alone: the login flag in the state is set as well, and only then
    // is the editor built on that state.
    ScreensTest()
    {
        ApiClient::clearSessionFile (sessionFile);
        state().setProperty (StateIds::isLoggedIn, false, nullptr);
        editor = std::make_unique<OrvaneAudioProcessorEditor> (processor, processor.getState(), processor.getCreditUndoManager(),
                                                               processor.getPageUndoManager(), prompts);
        // The window does not own the editor, which stays with the unique_ptr; `true` makes the
        // window take the editor's size.
        window.setContentNonOwned (editor.get(), true);
        window.setVisible (true);
    }

    ~ScreensTest() override
    {
        // The window lets go of the editor before it is destroyed, and the file is cleared last,
        // when no editor is left that could write to it. A test may already have done the first
        // two steps; repeating them does nothing.
        window.clearContentComponent();
        editor.reset();
        ApiClient::clearSessionFile (sessionFile);
    }

    juce::ValueTree& state() { return processor.getState(); }
    // Fetched anew on each call, because an import puts another CreditGroup node in place and a
    // kept handle would point at the old one.
    juce::ValueTree credits() { return state().getChildWithName (StateIds::CreditGroup); }

    MenuComponent& menu() { return findChild<MenuComponent> (*editor, "MenuComponent"); }
    LoginComponent& login() { return findChild<LoginComponent> (*editor, "LoginComponent"); }
    ExportSendComponent& exportSend() { return findChild<ExportSendComponent> (*editor, "ExportSendComponent"); }

    void openMenu()
    {
        // Puts the menu straight at its open position, without the slide that a click on the menu
        // icon starts.
        menu().setBounds (editor->getLocalBounds());
        menu().setVisible (true);
    }

    /** A project of its own: a song, an artist and one credit. */
    void fillProject()
    {
        // A failed ASSERT leaves only this function and the calling test goes on. Song and artist
        // are set after the import, which would otherwise overwrite them, so the tests can rely on
        // these two names whatever the fixture file says.
        const auto loaded = zarn::loadRinFile (zarn::test::dataFile ("rin/sessions.rin"));
        ASSERT_TRUE (loaded.loaded) << loaded.error;
        StateRinBridge::importRinToState (loaded.rin, state());
        credits().setProperty (StateIds::song, "Night Drive", nullptr);
        credits().setProperty (StateIds::artist, "The Lanterns", nullptr);
    }

    // Text is a real snapshot. A copied ValueTree would share the live node and compare equal
    // after any change.
    juce::String projectText() { return state().getChildWithName (StateIds::CreditGroup).toXmlString(); }

    // The order of these members matters, as they are destroyed from the bottom up. The editor
    // holds references to the processor and the prompts, so both stand above it, and the service
    // stands above the endpoints that are built from it.
    juce::File sessionFile = PluginSession::file();
    OrvaneAudioProcessor processor;
    zarn::test::ScriptedPrompts prompts;
    std::unique_ptr<OrvaneAudioProcessorEditor> editor;
    juce::DocumentWindow window { "screens", juce::Colours::black, 0, true };
    StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    zarn::test::TemporaryFolder folder;
};

/** The progress window with this title that is up; nullptr when none. */
juce::AlertWindow* progressWindow (const juce::String& title)
{
    auto& desktop = juce::Desktop::getInstance();

    // Looks through the top-level windows. A window that still exists but is no longer modal does
    // not count, so a dismissed one reads as gone.
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
            if (window->isCurrentlyModal() && window->getName() == title)
                return window;

    return nullptr;
}

/** Waits for the progress window and the stand-in's stalled request, then presses the
    window's Cancel; true when the window went within a second. */
bool cancelWithinASecond (const juce::String& title, StandInService& service)
{
    juce::AlertWindow* window = nullptr;

    // The count must be exactly 1, so this works only when the stalled request is the first one
    // the test's service has received. Waiting for it makes sure that Cancel meets a running
    // request and not one that is yet to start.
    if (! pumpMessagesUntil ([&] { return (window = progressWindow (title)) != nullptr && service.requestCount() == 1; }, 10000))
        return false;

    // triggerClick only posts the click. It takes effect once messages are pumped below, so the
    // measured time includes handling it.
    for (auto* child : window->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == "Cancel")
            button->triggerClick();

    const auto started = juce::Time::getMillisecondCounter();
    const auto closed = pumpMessagesUntil ([&] { return progressWindow (title) == nullptr; }, 10000);
    // The wait allows 10 seconds but the result demands less than one. The unsigned subtraction
    // stays right even if the millisecond counter wraps in between.
    return closed && juce::Time::getMillisecondCounter() - started < 1000;
}

/** Types an account into the login page and asks, while the stand-in holds the reply. */
LoginComponent& startLoginThatStalls (ScreensTest& test)
{
    // The reply is held back far longer than the tests wait, so a request that ends was given up,
    // not answered.
    test.service.reply ("POST", loginPath, StandInReply::stall (120000));
    auto& screen = test.login();
    screen.setVisible (true);
    type (screen.emailField, "me@example.com");
    type (screen.passwordField, "secret1");
    click (screen.loginButton);
    return screen;
}

/** A page that counts its refreshes. */
struct CountingPage : public OVBaseComponent
{
    using OVBaseComponent::OVBaseComponent;
    void nextButtonClicked() override {}
    void backButtonClicked() override {}
    void skipButtonClicked() override {}
    void exitButtonClicked() override {}
    // Counting tells one refresh for a whole import from one for each property the import changes.
    void refreshFromState() override { ++refreshes; }

    using OVBaseComponent::menuButton;
    using OVBaseComponent::nextButton;
    int refreshes = 0;
};

// Makes the popup's credit group readable and counts cancels, so a test can see it move to a new
// group without being cancelled on the way.
struct CountingPopup : public PopupBaseComponent
{
    using PopupBaseComponent::PopupBaseComponent;
    void cancelButtonClicked() override { ++cancels; }
    juce::ValueTree group() const { return creditGroup; }
    int cancels = 0;
};

TEST_F (ScreensTest, MenuIconSlidesTheMenuInAndRinImportRefreshesEveryPageOnce)
{
    CountingPage page (state(), processor.getCreditUndoManager(), processor.getPageUndoManager());
    CountingPage hidden (state(), processor.getCreditUndoManager(), processor.getPageUndoManager());
    CountingPopup popup (state(), processor.getCreditUndoManager(), processor.getPageUndoManager());
    page.setComponentID ("TestPage");
    editor->addAndMakeVisible (page);
    // Added without being shown: a page that is not on display has to be refreshed by an import
    // too.
    editor->addChildComponent (hidden);
    editor->addChildComponent (popup);
    editor->resized();
    page.setBounds (editor->getLocalBounds());

    // The editor is 451 wide, so the closed menu sits just outside its left edge. The click shows
    // it at once and the slide to 0 follows while messages are pumped.
    EXPECT_EQ (menu().getX(), -451);
    click (page.menuButton);
    EXPECT_TRUE (menu().isVisible());
    EXPECT_TRUE (pumpMessagesUntil ([this] { return menu().getX() == 0; }, 1000));

    // The page on display named again: nothing changes in the tree.
    state().setProperty (StateIds::currentComponent, "TestPage", nullptr);
    int changes = 0;
    struct Counter : juce::ValueTree::Listener
    {
        int& count;
        explicit Counter (int& c) : count (c) {}
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++count; }
    } counter (changes);
    // Attached after the property was set, so that change is not counted, and detached before the
    // import further down, which would be.
    state().addListener (&counter);
    page.showScreen ("TestPage");
    state().removeListener (&counter);
    EXPECT_EQ (changes, 0);
    EXPECT_TRUE (page.isVisible());
    EXPECT_FALSE (menu().isVisible());

    // ValueTree compares by node, not by content. The two checks after the import thus show that
    // the popup moved to the new node, not merely that its values changed.
    const auto oldGroup = popup.group();
    fillProject();
    EXPECT_EQ (page.refreshes, 1);
    EXPECT_EQ (hidden.refreshes, 1);
    EXPECT_NE (popup.group(), oldGroup);
    EXPECT_EQ (popup.group(), credits());
    EXPECT_EQ (popup.cancels, 0);

    // NEXT reacts only where its picture is opaque.
    page.nextButton.setVisible (true);
    page.createComponentSnapshot (page.getLocalBounds()); // the button finds its picture's place when painted
    // Asks the button's hit test: the point near the corner is transparent and finds nothing, the
    // one inside the picture finds the button.
    EXPECT_EQ (page.nextButton.getComponentAt (1, 1), nullptr);
    EXPECT_EQ (page.nextButton.getComponentAt (60, 27), &page.nextButton);

    // These components live in the test function while the editor lives on in the fixture, so they
    // are taken out before they go out of scope.
    editor->removeChildComponent (&page);
    editor->removeChildComponent (&hidden);
    editor->removeChildComponent (&popup);
}

/** A credit page with nothing of its own. */
struct PlainCreditPage : public AddCreditBaseComponent
{
    using AddCreditBaseComponent::AddCreditBaseComponent;
    void nextButtonClicked() override {}
    void backButtonClicked() override {}
    void skipButtonClicked() override {}
    void refreshFromState() override {}

    using AddCreditBaseComponent::logoButton;
};

TEST_F (ScreensTest, CreditPageExitShowsTheExitConfirmationOverThePage)
{
    PlainCreditPage page (state(), processor.getCreditUndoManager(), processor.getPageUndoManager());
    // Plain components are enough here, since the page finds the confirmation among the editor's
    // children by its component ID.
    juce::Component exitScreen, other;
    page.setComponentID ("CreditPage");
    exitScreen.setComponentID (ScreenIds::ExitCreditScreen);
    editor->addAndMakeVisible (page);
    editor->addChildComponent (exitScreen);
    editor->addChildComponent (other);
    state().setProperty (StateIds::currentComponent, "CreditPage", nullptr);

    // Without the confirmation among the editor's children, the click changes nothing.
    exitScreen.setComponentID ("Elsewhere");
    click (page.logoButton);
    EXPECT_FALSE (exitScreen.isVisible());

    exitScreen.setComponentID (ScreenIds::ExitCreditScreen);
    click (page.logoButton);
    // The confirmation is laid over the page and is not a page change: the page stays visible and
    // currentComponent keeps its name. A higher child index means it is drawn in front.
    EXPECT_TRUE (exitScreen.isVisible());
    EXPECT_TRUE (page.isVisible());
    EXPECT_FALSE (other.isVisible());
    EXPECT_EQ (state()[StateIds::currentComponent].toString(), "CreditPage");
    EXPECT_GT (editor->getIndexOfChildComponent (&exitScreen), editor->getIndexOfChildComponent (&page));

    editor->removeChildComponent (&page);
    editor->removeChildComponent (&exitScreen);
    editor->removeChildComponent (&other);
}

TEST_F (ScreensTest, UnionCreditsAndComboArrows)
{
    CountingPage page (state(), processor.getCreditUndoManager(), processor.getPageUndoManager());
    EXPECT_FALSE (page.anyCreditIsUnion());

    struct Case
    {
        const char* value;
        bool union_;
    };

    // The values are stored as text, so "false" must read as no although it is not an empty
    // string.
    for (const auto c : { Case { "0", false }, Case { "false", false }, Case { "1", true }, Case { "true", true } })
    {
        SCOPED_TRACE (c.value);
        credits().removeAllChildren (nullptr);
        // A credit without the property goes in first, so looking at the first credit alone would
        // miss the union one.
        credits().appendChild (juce::ValueTree (StateIds::Credit), nullptr);
        juce::ValueTree credit (StateIds::Credit);
        credit.setProperty ("isUnion", c.value, nullptr);
        credits().appendChild (credit, nullptr);
        EXPECT_EQ (page.anyCreditIsUnion(), c.union_);
    }

    // The two widths lie on either side of a step. At 100 the arrow starts 30 px from the right
    // edge and is 21 wide; at 101 it starts 40 px from the edge and is 23 wide. Its top and height
    // stay the same.
    EXPECT_EQ (ComboBoxLAF::arrowBounds (100, 40), juce::Rectangle<int> (70, 14, 21, 13));
    EXPECT_EQ (ComboBoxLAF::arrowBounds (101, 40), juce::Rectangle<int> (61, 14, 23, 13));
}

TEST_F (ScreensTest, MessageOverlayCoversTheEditorAndOkHidesItAlone)
{
    auto* overlay = findChildOfType<GenericMessageComponent> (*editor);
    ASSERT_NE (overlay, nullptr);
    EXPECT_EQ (overlay->getBounds(), juce::Rectangle<int> (0, 0, 451, 700));
    EXPECT_EQ (overlay->okButton.getPosition(), juce::Point<int> (218, 647));

    overlay->title.setText ("Email Invite Sent", juce::dontSendNotification);
    overlay->message.setText ("An email invite has been sent to the following email: \nada@example.com", juce::dontSendNotification);
    overlay->setVisible (true);
    saveShot (*editor, "message-overlay");

    // currentComponent holds the component ID of the page on display, so this one text serves both
    // to find the page and to show that OK did not move to another.
    const auto current = state()[StateIds::currentComponent].toString();
    click (overlay->okButton);
    EXPECT_FALSE (overlay->isVisible());
    EXPECT_TRUE (findChild<juce::Component> (*editor, current).isVisible());
    EXPECT_EQ (state()[StateIds::currentComponent].toString(), current);
}

TEST_F (ScreensTest, LoginChecksPasswordLengthAndEmailBeforeAsking)
{
    auto& screen = login();
    screen.setVisible (true);

    struct Case
    {
        const char* email;
        const char* password;
        const char* bubbles;
    };
    // The last column lists the expected bubbles, split at "|". Five characters are too few for a
    // password. An address needs something before the @, something between the @ and the dot, a
    // dot at all, and something after the last dot. The first row breaks both rules and must
    // report both.
    const Case cases[] = {
        { "", "", "Incorrect Password|Incorrect Email" },
        { "a@b.c", "12345", "Incorrect Password" },
        { "@b.c", "123456", "Incorrect Email" },
        { "a@.c", "123456", "Incorrect Email" },
        { "a@bc", "123456", "Incorrect Email" },
        { "a@b.c.", "123456", "Incorrect Email" },
        { "a@b.c", "1234", "Incorrect Password" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.email) + " / " + c.password);
        type (screen.emailField, c.email);
        type (screen.passwordField, c.password);
        // The button needs text in both fields, whatever its quality. In the first row it is
        // disabled, so the check is called directly instead of through a click.
        EXPECT_EQ (screen.loginButton.isEnabled(), juce::String (c.email).isNotEmpty() && juce::String (c.password).isNotEmpty());
        screen.attemptLogin();
        auto shown = bubbles (screen);
        // Both lists are sorted because the order in which bubbles appear does not matter.
        shown.sort (false);
        auto expected = juce::StringArray::fromTokens (c.bubbles, "|", "");
        expected.sort (false);
        EXPECT_EQ (shown, expected);
        clearBubbles (screen);
    }

    // None of the rows above may have reached the service.
    EXPECT_EQ (service.requestCount(), 0u);

    // Six characters and a one-letter address pass.
    service.reply ("POST", loginPath, StandInReply::json (200, R"({"email":"a@b.c","token":"tok-1"})"));
    type (screen.emailField, "a@b.c");
    type (screen.passwordField, "123456");
    saveShot (*editor, "login");
    click (screen.loginButton);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return (bool) state()[StateIds::isLoggedIn]; }));
    // The flag may be set before the rest of the completion has run, so what is still queued is
    // handled before the page and the menu are looked at.
    runPostedMessages();
    EXPECT_FALSE (screen.isVisible());
    EXPECT_EQ (ApiClient::readSession (sessionFile).token, "tok-1");
    EXPECT_TRUE (menu().logoutButton.isVisible());
    EXPECT_FALSE (menu().loginButton.isVisible());
}

TEST_F (ScreensTest, FailedLoginClearsAnotherUsersSessionAndSaysWhy)
{
    // Set up once for the whole table: the first failed login has to wipe this session, and the
    // later ones have to leave it wiped.
    ApiClient::saveSession (sessionFile, { "other@example.com", "their-token" });
    state().setProperty (StateIds::isLoggedIn, true, nullptr);

    struct Case
    {
        StandInReply reply;
        juce::String text;
    };
    // What later requests carry in their header lines must be a plain, short text.
    const auto refused = zarn::SignInText::refusedText();
    // A refusal and a reply without a token both read as an unknown account, and a dropped
    // connection as a missing network. The rest are replies with status 200 whose values are
    // unusable: line breaks, values that are not text, and a token of 3 MiB. In the raw strings
    // \r\n is a JSON escape that becomes a real line break only when the reply is parsed.
    const Case cases[] = {
        { StandInReply::json (401, R"({"error":"bad"})"), "No account found using that username and password." },
        { StandInReply::json (200, R"({"email":"a@b.c"})"), "No account found using that username and password." },
        { StandInReply::closeConnection(), "No internet connection detected.\nMake sure you have an active network connection, and try again." },
        { StandInReply::json (200, R"({"email":"a@b.c","token":"tok\r\nX-Injected: 1"})"), refused },
        { StandInReply::json (200, R"({"email":"a@b.c\n","token":"tok"})"), refused },
        { StandInReply::json (200, R"({"email":{"a":1},"token":"tok"})"), refused },
        { StandInReply::json (200, R"({"email":"a@b.c","token":["tok"]})"), refused },
        { StandInReply::json (200, R"({"email":"a@b.c","token":")" + std::string (3 * 1024 * 1024, 't') + "\"}"), refused },
    };

    auto& screen = login();
    screen.setVisible (true);
    type (screen.emailField, "me@example.com");
    type (screen.passwordField, "secret1");

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE ("case " + std::to_string (i) + ": " + c.text.toStdString());
        service.reply ("POST", loginPath, c.reply);
        const auto before = service.requestCount();
        click (screen.loginButton);
        // The bubble is the signal to go on. Nothing more is pumped before the checks, so the flag
        // and the session file must be cleared by the time it shows.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return bubbles (screen).size() > 0; }, 10000));
        // Shows that the bubble came after asking the service and not from the checks made
        // beforehand. More than one request for a click is allowed.
        EXPECT_GT (service.requestCount(), before);
        EXPECT_EQ (bubbles (screen), juce::StringArray (c.text));
        EXPECT_FALSE ((bool) state()[StateIds::isLoggedIn]);
        EXPECT_TRUE (ApiClient::readSession (sessionFile).email.isEmpty());
        EXPECT_TRUE (screen.isVisible());

        clearBubbles (screen);
    }
}

TEST_F (ScreensTest, LogoutWithTheServiceDownStillSignsOutHere)
{
    ApiClient::saveSession (sessionFile, { "me@example.com", "my-token" });
    state().setProperty (StateIds::isLoggedIn, true, nullptr);
    // Overrides the fixture's endpoints with a port nobody listens on. Being local, it is gone
    // before the fixture's own endpoints are.
    zarn::test::ScopedStandInEndpoints nowhere ("http://127.0.0.1:" + std::to_string (StandInService::unusedPort()) + "/");

    openMenu();
    saveShot (*editor, "menu-signed-in");
    click (menu().logoutButton);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return ! (bool) state()[StateIds::isLoggedIn]; }, 20000));
    EXPECT_TRUE (ApiClient::readSession (sessionFile).token.isEmpty());
    EXPECT_TRUE (menu().loginButton.isVisible());
    EXPECT_FALSE (menu().logoutButton.isVisible());
}

TEST_F (ScreensTest, CancelOnTheLoginWindowEndsTheRequestWithinASecondAndSaysNothing)
{
    auto& screen = startLoginThatStalls (*this);

    ASSERT_TRUE (cancelWithinASecond ("Logging in...", service));
    // The window went within a second; the thread's end and its completion may take longer on a
    // loaded machine.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! screen.loginThread.isThreadRunning(); }, 10000));
    // Runs whatever the ended thread has posted. Without this, the missing bubble would prove
    // nothing, as it could still be waiting in the queue.
    runPostedMessages();
    EXPECT_TRUE (bubbles (screen).isEmpty());
    EXPECT_FALSE ((bool) state()[StateIds::isLoggedIn]);
    EXPECT_TRUE (screen.isVisible());
}

TEST_F (ScreensTest, CancelledLogoutStillSignsOutHere)
{
    ApiClient::saveSession (sessionFile, { "me@example.com", "my-token" });
    state().setProperty (StateIds::isLoggedIn, true, nullptr);
    service.reply ("PUT", logoutPath, StandInReply::stall (120000));

    openMenu();
    click (menu().logoutButton);
    // Cancel gives up only the request. Unlike a cancelled login, which leaves the state as it
    // was, a cancelled logout still goes through on this side.
    ASSERT_TRUE (cancelWithinASecond ("Logging out...", service));
    EXPECT_TRUE (pumpMessagesUntil ([this] { return ! (bool) state()[StateIds::isLoggedIn]; }, 10000));
    EXPECT_TRUE (ApiClient::readSession (sessionFile).token.isEmpty());
}

TEST_F (ScreensTest, ClosingTheEditorWhileTheLoginWindowIsUpEndsTheRequestAtOnce)
{
    startLoginThatStalls (*this);
    // Waits until the request has reached the service; otherwise the editor might be closed with
    // nothing under way.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return progressWindow ("Logging in...") != nullptr && service.requestCount() == 1; }, 10000));

    // The host closes the editor: the request is given up and nothing calls back into it.
    const auto started = juce::Time::getMillisecondCounter();
    window.clearContentComponent();
    editor.reset();
    // Destroying the editor has to end the request itself, since waiting for the stalled reply
    // would go far past this limit.
    EXPECT_LT (juce::Time::getMillisecondCounter() - started, 1000u);

    // A completion still in the queue would now run against a destroyed editor, so the queue is
    // emptied here to bring that to light.
    runPostedMessages();
    EXPECT_EQ (progressWindow ("Logging in..."), nullptr);
    EXPECT_FALSE ((bool) state()[StateIds::isLoggedIn]);
}

TEST_F (ScreensTest, LoadWithoutExportShowsTheCreditsOfTheFile)
{
    const auto fixture = zarn::test::dataFile ("rin/sessions.rin");
    const auto expected = zarn::loadRinFile (fixture);
    ASSERT_TRUE (expected.loaded);

    // Starts on another page, so that arriving at the credit screen below is a real change.
    state().setProperty (StateIds::currentComponent, "LyricsComponent", nullptr);
    openMenu();
    saveShot (*editor, "menu");
    click (menu().loadButton);
    EXPECT_TRUE (menu().loadPopup.isVisible());
    saveShot (*editor, "menu-load-popup");

    // The answer is queued before the click because the scripted prompts reply from what is
    // already there. The checks that follow need no pumping.
    prompts.queueFile (fixture);
    click (menu().loadPopup.noButton);

    EXPECT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_EQ (prompts.filesAsked[0].kind, "open");
    EXPECT_EQ (prompts.filesAsked[0].request.title, "Select RIN File(s)");
    EXPECT_EQ (prompts.filesAsked[0].request.patterns, "*.rin");
    EXPECT_FALSE (menu().loadPopup.isVisible());
    EXPECT_FALSE (menu().isVisible());
    EXPECT_EQ (state()[StateIds::currentComponent].toString(), "CreditScreenComponent");
    EXPECT_TRUE (findChild<juce::Component> (*editor, "CreditScreenComponent").isVisible());
    EXPECT_EQ (credits()[StateIds::song].toString(), expected.rin.recording.title.get());
    EXPECT_GT (credits().getNumChildren(), 0);

    // Compares the loaded state with a direct import of the same file, both exported again, so
    // only what the document can carry counts.
    EXPECT_EQ (exported (state()), exported (imported (expected.rin)));
}

TEST_F (ScreensTest, LoadTellsInOneNoticeWhatWasNotKept)
{
    // Another tool's file: what the reader could not take over and what the plug-in has no
    // place for, in one notice after the import.
    const auto fixture = zarn::test::dataFile ("rin/other-tool-details.rin");
    openMenu();
    prompts.queueFile (fixture);
    click (menu().loadButton);
    click (menu().loadPopup.noButton);

    // The next line takes the first message by index, so the test must stop here if there is none.
    ASSERT_EQ (prompts.notices, juce::StringArray ("Warning: Some data was not kept"));
    const auto message = prompts.noticeMessages[0];
    EXPECT_TRUE (message.contains ("- personal details such as gender and nationality")) << message;
    EXPECT_TRUE (message.contains ("- other details")) << message;
    // The notice speaks of kinds of data, not of XML elements, and its length is bounded: at most
    // maxKinds entries and four more lines.
    EXPECT_FALSE (message.contains ("element")) << message;
    EXPECT_LE (juce::StringArray::fromLines (message).size(), ImportNotice::maxKinds + 4) << message;
    EXPECT_EQ (state()[StateIds::currentComponent].toString(), "CreditScreenComponent");
    EXPECT_GT (credits().getNumChildren(), 0);

    // A file of our own names nothing.
    const auto ours = folder.getChildFile ("ours.rin");
    // Written from the state just loaded, so the file holds only what the plug-in has a place for.
    // The count of notices below stays at the one from before.
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (state()), ours).wasOk());
    openMenu();
    prompts.queueFile (ours);
    click (menu().loadButton);
    click (menu().loadPopup.noButton);
    EXPECT_EQ (prompts.notices.size(), 1);
}

// The notice after another tool's rich file, as the editor's own prompts show it.
TEST_F (ScreensTest, SnapshotOfTheImportNotice)
{
    openMenu();
    prompts.queueFile (zarn::test::dataFile ("rin/other-tool-rich.rin"));
    click (menu().loadButton);
    click (menu().loadPopup.noButton);
    ASSERT_EQ (prompts.noticeMessages.size(), 1);

    // The texts caught by the scripted prompts are shown once more through the real ones, which
    // answer later through the callback.
    zarn::NativePrompts native (*editor);
    bool closed = false;
    native.tell ({ prompts.notices[0], prompts.noticeMessages[0] }, [&closed] { closed = true; });
    const auto alert = [] { return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()); };
    ASSERT_TRUE (pumpMessagesUntil ([&] { return alert() != nullptr; }));
    runPostedMessages();

    auto* shown = alert();
    // An alert with a parent lies inside the editor, so the editor is pictured; one without a
    // parent is a window of its own and is pictured itself.
    saveShot (shown->getParentComponent() != nullptr ? static_cast<juce::Component&> (*editor) : *shown, "import-notice");

    for (auto* child : shown->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            button->triggerClick();

    // The callback writes to a local variable, so the test must not return before it has run.
    ASSERT_TRUE (pumpMessagesUntil ([&closed] { return closed; }));
}

TEST_F (ScreensTest, FailedExportFirstLoadsNothingAndFailedImportKeepsTheProject)
{
    fillProject();
    const auto before = projectText();
    openMenu();

    // The export-first step cannot write: the user is told and nothing is loaded.
    const auto notAFolder = folder.getChildFile ("not-a-folder");
    // A path below a plain file cannot be created, whatever rights the user has, which makes the
    // export fail reliably.
    ASSERT_TRUE (notAFolder.replaceWithText ("x"));
    prompts.queueFile (notAFolder.getChildFile ("project.rin"));
    click (menu().loadButton);
    click (menu().loadPopup.yesButton);
    // Only the save dialog was asked for: after the failed export the open dialog must not come.
    EXPECT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_EQ (prompts.notices, juce::StringArray ("Failed to export to .rin file"));
    EXPECT_FALSE (menu().loadPopup.isVisible());
    EXPECT_EQ (projectText(), before);

    // A file that is no RIN document: the user is told, the project stays.
    const auto damaged = folder.getChildFile ("damaged.rin");
    // This is well-formed XML with another root element, so it is the document check that fails
    // and not the parsing.
    ASSERT_TRUE (damaged.replaceWithText ("<notRin/>"));
    prompts.queueFile (damaged);
    click (menu().loadButton);
    click (menu().loadPopup.noButton);
    EXPECT_EQ (prompts.notices, juce::StringArray ({ "Failed to export to .rin file", "Failed to import .rin file" }));
    EXPECT_EQ (projectText(), before);

    // YES with both dialogs cancelled: the open dialog is still offered, nothing changes.
    prompts.queueFile ({});
    prompts.queueFile ({});
    click (menu().loadButton);
    click (menu().loadPopup.yesButton);
    // The list grows over the whole test: one dialog from the failed export, one from the damaged
    // file and two now make 4, so the new ones are at 2 and 3.
    EXPECT_EQ (prompts.filesAsked.size(), 4);
    EXPECT_EQ (prompts.filesAsked[2].kind, "save");
    EXPECT_EQ (prompts.filesAsked[3].kind, "open");
    EXPECT_FALSE (menu().loadPopup.isVisible());
    EXPECT_TRUE (menu().isVisible());
    EXPECT_EQ (projectText(), before);

    // YES with a good save, then the fixture: the export is written and the file loaded.
    const auto exported = folder.getChildFile ("before.rin");
    // The order of the queue is the order of the dialogs: first where to save, then what to open.
    prompts.queueFile (exported);
    prompts.queueFile (zarn::test::dataFile ("rin/sessions.rin"));
    click (menu().loadButton);
    click (menu().loadPopup.yesButton);
    EXPECT_TRUE (zarn::loadRinFile (exported).loaded);
    // The fixture brings its own title back in place of "Night Drive", so a load that worked
    // changes the text.
    EXPECT_NE (projectText(), before);
    EXPECT_TRUE (prompts.isScriptUsedUp());
}

TEST_F (ScreensTest, ExportedFileLoadsBackEqual)
{
    fillProject();
    auto& screen = exportSend();
    openMenu();
    click (menu().exportSendButton);
    EXPECT_TRUE (screen.isVisible());
    EXPECT_EQ (screen.projectLabel.getText(), "\"Night Drive\" shared by The Lanterns");

    const auto file = folder.getChildFile ("out.rin");
    prompts.queueFile (file);
    click (screen.exportButton);
    EXPECT_EQ (bubbles (screen), juce::StringArray ("Export to .rin file successful!"));
    saveShot (*editor, "export");
    ASSERT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_EQ (prompts.filesAsked[0].kind, "save");
    EXPECT_EQ (prompts.filesAsked[0].request.initialLocation,
               juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Night Drive.rin"))
        << "the dialog proposes the song's name, not the folder's";

    const auto loaded = zarn::loadRinFile (file);
    ASSERT_TRUE (loaded.loaded) << loaded.error;
    // Written again from what it loads into, the file comes out the same (the writer numbers
    // the party references, so the first file is the one to compare with).
    const auto again = folder.getChildFile ("again.rin");
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (imported (loaded.rin)), again).wasOk());
    // Cuts out the file header, so "<A><FileHeader>x</FileHeader><B/>" becomes "<A><B/>". A text
    // without a header comes back unchanged.
    const auto withoutHeader = [] (const juce::File& written) {
        const auto text = written.loadFileAsString();
        return text.upToFirstOccurrenceOf ("<FileHeader>", false, false) + text.fromFirstOccurrenceOf ("</FileHeader>", false, false);
    };
    EXPECT_EQ (withoutHeader (again), withoutHeader (file));
    // Guards the comparison above, which two empty texts would pass as well.
    EXPECT_TRUE (withoutHeader (file).contains ("Night Drive"));

    // A write that fails says so.
    const auto notAFolder = folder.getChildFile ("not-a-folder");
    ASSERT_TRUE (notAFolder.replaceWithText ("x"));
    prompts.queueFile (notAFolder.getChildFile ("out.rin"));
    click (screen.exportButton);
    // Uses contains because the success bubble of the first export may still be up.
    EXPECT_TRUE (bubbles (screen).contains ("Failed to export to .rin file"));
}

TEST_F (ScreensTest, ProjectLineFollowsSongAndArtist)
{
    struct Case
    {
        const char* song;
        const char* artist;
        const char* line;
    };

    for (const auto c : { Case { "", "", "\"Untitled\" shared by Unknown" }, Case { "", "Ada", "\"\" shared by Ada" },
                          Case { "Song", "", "\"Song\" shared by " }, Case { "Song", "Ada", "\"Song\" shared by Ada" } })
    {
        credits().setProperty (StateIds::song, c.song, nullptr);
        credits().setProperty (StateIds::artist, c.artist, nullptr);
        EXPECT_EQ (exportSend().projectLabel.getText(), c.line);
    }
}

TEST_F (ScreensTest, SendReportsSuccessAndFailureAndMarksTheProject)
{
    fillProject();
    // Sending needs both: the flag lets the popup open instead of the login page, and the file
    // holds the token that is expected in the request's header.
    ApiClient::saveSession (sessionFile, { "me@example.com", "my-token" });
    state().setProperty (StateIds::isLoggedIn, true, nullptr);
    auto& screen = exportSend();
    screen.setVisible (true);
    click (screen.sendButton);
    EXPECT_FALSE (login().isVisible());
    // The popup slides in, so the test waits for its final position before using it.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return screen.sendPopup.getY() == 397; }, 2000));

    auto& popup = screen.sendPopup;
    EXPECT_FALSE (popup.sendButton.isEnabled());
    // Any text enables the button; whether it is an address is checked only on sending, and a bad
    // one sends no request.
    type (popup.emailBox, "x");
    EXPECT_TRUE (popup.sendButton.isEnabled());
    popup.sendProject();
    EXPECT_EQ (bubbles (popup), juce::StringArray ("Not an email"));
    EXPECT_EQ (service.requestCount(), 0u);

    type (popup.emailBox, "you@example.com");
    saveShot (*editor, "export-send-popup");
    service.reply ("POST", sendPath, StandInReply::json (201, R"({"ok":true})"));
    popup.sendProject();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return bubbles (popup).contains ("Project sent"); }, 10000));
    EXPECT_TRUE ((bool) state()[StateIds::hasBeenSent]);
    EXPECT_FALSE ((bool) state()[StateIds::updatedSinceLastSend]);
    const auto request = service.lastRequest();
    EXPECT_EQ (request.header ("Orvane-Quenbrook-Token"), "my-token");
    EXPECT_NE (request.body.find ("you@example.com"), std::string::npos);
    EXPECT_NE (request.body.find ("Night Drive"), std::string::npos);

    // An edit after sending marks the project as changed but leaves it marked as sent. The mark is
    // waited for, as it need not be set at once.
    credits().setProperty (StateIds::song, "Night Drive 2", nullptr);
    EXPECT_TRUE (pumpMessagesUntil ([this] { return (bool) state()[StateIds::updatedSinceLastSend]; }));
    EXPECT_TRUE ((bool) state()[StateIds::hasBeenSent]);

    service.reply ("POST", sendPath, StandInReply::json (500, "{}"));
    popup.sendProject();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return bubbles (popup).contains ("No account found using that username and password."); },
                                    10000));
    // A failed send takes back the mark left by the earlier success, while the address stays in
    // its box for another try.
    EXPECT_FALSE ((bool) state()[StateIds::hasBeenSent]);
    EXPECT_EQ (popup.emailBox.getText(), "you@example.com");
}

TEST_F (ScreensTest, SendWhileSignedOutOpensTheLogin)
{
    auto& screen = exportSend();
    screen.setVisible (true);
    // The fixture starts signed out, so the same click that opens the send popup for a signed-in
    // user leads to the login page here.
    click (screen.sendButton);
    EXPECT_TRUE (login().isVisible());
}

TEST_F (ScreensTest, AboutLogoClosesAboutAndMenuLeavingThePage)
{
    state().setProperty (StateIds::currentComponent, "CreditScreenComponent", nullptr);
    openMenu();
    click (menu().aboutButton);
    EXPECT_TRUE (menu().aboutComponent.isVisible());
    saveShot (*editor, "about");

    // Cancel closes the about page alone and returns to the menu, whereas the logo further down
    // closes both.
    click (menu().aboutComponent.cancelButton);
    EXPECT_FALSE (menu().aboutComponent.isVisible());
    EXPECT_TRUE (menu().isVisible());

    click (menu().aboutButton);
    click (menu().aboutComponent.logoButton);
    EXPECT_FALSE (menu().aboutComponent.isVisible());
    EXPECT_FALSE (menu().isVisible());
    // The menu is hidden where it stood, at the position openMenu gave it, and does not slide back
    // out.
    EXPECT_EQ (menu().getX(), 0);
    EXPECT_TRUE (findChild<juce::Component> (*editor, "CreditScreenComponent").isVisible());
    EXPECT_EQ (state()[StateIds::currentComponent].toString(), "CreditScreenComponent");
}
} // namespace
