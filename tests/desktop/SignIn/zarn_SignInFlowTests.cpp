// The program's shell in process under Xvfb against the stand-in service: sign-in, the stored
// session, sign-out and the end of a session after a 401.

#include "Alerts/zarn_Alerts.h"
#include "Main/zarn_MainWindow.h"
#include "Api/zarn_ApiWrapper.h"
#include "Config/zarn_LocalConfigStore.h"
#include "Main/zarn_MainComponent.h"
#include "Threads/zarn_HttpRequestThread.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using zarn::test::StandInReply;

namespace
{
// The name is empty on purpose, so the user's name has to come from first_name, "Ada". The token
// is an object, and its "key" is what gets stored, "tok-123". The thumbnail path leads to a local
// picture ending in "/profile/thumb.png".
const std::string signedInReply = R"({"response_code": 200, "response_message": "Welcome",
    "user": {"id": "42", "name": "", "first_name": "Ada", "last_name": "Lovelace", "email": "ada@example.com",
             "image_path": "users/42/full.png", "thumbnail_path": "users/42/thumb.png"},
    "token": {"key": "tok-123"}})";

const juce::String loginFailedTitle ("A problem occurred during login");

// Puts a session on disk as an earlier run would have left it. Call it before the window is made,
// because the start-up check belongs to the making of the main component. The result is that of
// save, so a test can stop when nothing was written.
bool storeSession (const juce::String& id, const juce::String& token, bool persist)
{
    LocalConfigStore config;
    config.setSessionId (id);
    config.setSessionToken (token);
    config.setShouldPersist (persist);
    return config.save();
}

/** A request of some screen that the service answers with 401. */
class ScreenRequest final : public HttpRequestThread
{
public:
    explicit ScreenRequest (juce::Component* owner) : HttpRequestThread ("Screen Request", owner) {}

    int performRequest() override
    {
        int status = 0;
        // Ends up at /api/recordings/users/42, the path for which the test sets a 401. The status
        // written through the pointer is returned, which is how HttpRequestThread learns of it.
        ApiWrapper::getFromModel ("recordings", "42", true, {}, &status, true);
        return status;
    }
};

class SignInFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A session left by another test would start a check or skip the form.
        LocalConfigStore::getDefaultFile().deleteFile();
        endpoints = std::make_unique<zarn::test::ScopedStandInEndpoints> (service);
        service.reply ("GET", "/api/users/first-time", StandInReply::json (200, "{}"));
        service.reply ("POST", "/api/account/logout", StandInReply::json (200, R"({"response_code": 200})"));
    }

    void TearDown() override
    {
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        commandManager.setFirstCommandTarget (nullptr);
        window.reset();
        endpoints.reset();
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    void openWindow()
    {
        window = std::make_unique<MainWindow> ("Orvane Trellisk", commandManager);
        window->setVisible (true);

        // Tests running side by side share the display, so another program's window may hold
        // the keyboard focus; commands must still reach this main component.
        commandManager.setFirstCommandTarget (&main());
    }

    // This and the two accessors below dereference the window, so they need one to have been made
    // first.
    MainComponent& main() { return *window->getMainComponent(); }
    LoginContainer& login() { return main().getLoginContainer(); }
    LoginForm& form() { return login().getForm(); }

    // Fills in the form and presses the button as a user would. triggerClick posts the click, so
    // nothing has been sent when this returns and the caller has to pump messages.
    void submit (const juce::String& email, const juce::String& password, bool keepLoggedIn = true)
    {
        form().emailEditor.setText (email);
        form().passwordEditor.setText (password);
        form().keepLoggedIn.setToggleState (keepLoggedIn, juce::dontSendNotification);
        form().loginButton.triggerClick();
    }

    // The hidden login container is the sign of success; a sign-in that fails leaves it visible,
    // and this returns false once the wait runs out.
    bool waitUntilSignedIn()
    {
        return zarn::test::pumpMessagesUntil ([&] { return ! login().isVisible(); });
    }

    bool waitForAlert (const juce::String& title)
    {
        return zarn::test::pumpMessagesUntil ([&] { return zarn::test::findAlert (title) != nullptr; }, 10000);
    }

    bool hasRequest (const std::string& method, const std::string& path)
    {
        for (auto& r : service.requests())
            if (r.method == method && r.path == path)
                return true;

        return false;
    }

    // ASSERT_TRUE leaves just this helper when it fails, so the calling test carries on with its
    // next line.
    void signInThroughForm()
    {
        service.reply ("POST", "/api/account/login", StandInReply::json (200, signedInReply));
        openWindow();
        submit ("ada@example.com", "secret");
        ASSERT_TRUE (waitUntilSignedIn());
    }

    // Members are destroyed in reverse order, so the window goes before the manager it refers to,
    // and the endpoints before the service they point at.
    zarn::test::StandInService service;
    std::unique_ptr<zarn::test::ScopedStandInEndpoints> endpoints;
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<MainWindow> window;
};
} // namespace

TEST_F (SignInFlow, TheFormSignsInStoresTheSessionAndShowsTheMainWindow)
{
    service.reply ("POST", "/api/account/login", StandInReply::json (200, signedInReply));
    openWindow();
    EXPECT_TRUE (login().isVisible());
    EXPECT_EQ (login().getBounds(), main().getLocalBounds());

    submit ("ada@example.com", "secret");
    ASSERT_TRUE (waitUntilSignedIn());

    zarn::test::StandInRequest request;

    // A later match overwrites an earlier one, so this keeps the last login request. With no match
    // the request stays empty, and the check for the "email" part stops the test.
    for (auto& r : service.requests())
        if (r.path == "/api/account/login")
            request = r;

    ASSERT_NE (request.part ("email"), nullptr);
    EXPECT_EQ (request.part ("email")->content, "ada@example.com");
    EXPECT_EQ (request.part ("password")->content, "secret");

    LocalConfigStore config;
    EXPECT_EQ (config.getSessionId(), "42");
    EXPECT_EQ (config.getSessionToken(), "tok-123");
    EXPECT_TRUE (config.getShouldPersist());

    const auto user = zarn::SignedInUser::getUser();
    EXPECT_EQ (user.id, "42");
    EXPECT_EQ (user.name, "Ada");
    EXPECT_EQ (user.lastName, "Lovelace");
    EXPECT_TRUE (user.localImagePath.endsWith ("/profile/thumb.png"));

    EXPECT_TRUE (main().getPollingThread().isThreadRunning());
    EXPECT_TRUE (form().passwordEditor.isEmpty());
    // This request follows the sign-in and may not have arrived when the form disappears, so it
    // gets a wait of its own.
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return hasRequest ("GET", "/api/users/first-time"); }));
}

TEST_F (SignInFlow, WithKeepMeLoggedInClearedTheSessionDoesNotPersist)
{
    service.reply ("POST", "/api/account/login", StandInReply::json (200, signedInReply));
    openWindow();
    submit ("ada@example.com", "secret", false);
    ASSERT_TRUE (waitUntilSignedIn());

    LocalConfigStore config;
    // The session is stored even when it is not to persist. The flag alone differs, and it makes
    // the next start forget the session.
    EXPECT_EQ (config.getSessionId(), "42");
    EXPECT_FALSE (config.getShouldPersist());
}

TEST_F (SignInFlow, AStoredPersistentSessionSkipsTheForm)
{
    ASSERT_TRUE (storeSession ("42", "tok-123", true));

    // The check confirms the session without sending the token again.
    service.reply ("POST", "/api/account/check", StandInReply::json (200, R"({"response_code": "200",
        "user": {"id": "42", "name": "Ada", "last_name": "Lovelace"}})"));

    openWindow();
    ASSERT_TRUE (waitUntilSignedIn());

    zarn::test::StandInRequest check;

    for (auto& r : service.requests())
        if (r.path == "/api/account/check")
            check = r;

    EXPECT_EQ (check.path, "/api/account/check");
    EXPECT_EQ (check.part ("user_id")->content, "42");
    EXPECT_EQ (check.part ("token")->content, "tok-123");

    LocalConfigStore config;
    // The reply carried no token, so the stored one has to survive the check instead of being
    // overwritten with an empty text.
    EXPECT_EQ (config.getSessionToken(), "tok-123");
    EXPECT_TRUE (config.getShouldPersist());
}

TEST_F (SignInFlow, AStartWithAKeptSessionShowsTheEditorWhereverTheFocusIs)
{
    ASSERT_TRUE (storeSession ("42", "tok-123", true));
    service.reply ("POST", "/api/account/check", StandInReply::json (200, signedInReply));

    // The focus (and so the command manager's first target) is somewhere that knows none of
    // the shell's commands, as when the "Loading..." window held it.
    struct Elsewhere final : juce::ApplicationCommandTarget
    {
        juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
        void getAllCommands (juce::Array<juce::CommandID>&) override {}
        void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override {}
        bool perform (const InvocationInfo&) override { return false; }
    } elsewhere;

    // Made by hand because openWindow would point the manager at the main component, which is the
    // very help this test must do without.
    window = std::make_unique<MainWindow> ("Orvane Trellisk", commandManager);
    commandManager.setFirstCommandTarget (&elsewhere);
    window->setVisible (true);
    ASSERT_TRUE (waitUntilSignedIn());
    zarn::test::runPostedMessages();

    EXPECT_EQ (main().getCurrentScreen(), main().getScreen (CommandIds::showEditor));
    EXPECT_EQ (main().getHeader().getTitleLabel().getText(), "Zedaruv Edivuro");
    auto* selected = main().getNavigationBar().getSelectedButton();
    EXPECT_TRUE (selected != nullptr && selected == main().getNavigationBar().getButtonForCommand (CommandIds::showEditor));

    // The target is a local object that is gone before TearDown runs, so the manager has to let go
    // of it here.
    commandManager.setFirstCommandTarget (nullptr);
}

TEST_F (SignInFlow, ASessionThatWasNotToPersistIsForgottenAtStart)
{
    ASSERT_TRUE (storeSession ("42", "tok-123", false));

    openWindow();
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return login().isVisible(); }));
    // With the flag off, the stored id and token are dropped without asking the service about
    // them.
    EXPECT_FALSE (hasRequest ("POST", "/api/account/check"));

    LocalConfigStore config;
    EXPECT_TRUE (config.getSessionId().isEmpty());
    EXPECT_TRUE (config.getSessionToken().isEmpty());
}

TEST_F (SignInFlow, FailedSignInsAlertForgetTheSessionAndEmptyTheForm)
{
    struct Case
    {
        const char* name;
        StandInReply reply;
        juce::String message;
    };

    // Success needs a good HTTP status, a good response_code and a token together. "error status"
    // has a body that says 200 but arrives with HTTP 500, so it fails and shows the body's
    // "Welcome". "no token" has 200 in both places and still fails. "not JSON" yields no message,
    // so the general connection text appears.
    const Case cases[] = {
        { "refused", StandInReply::json (200, R"({"response_code": 401, "response_message": "Wrong e-mail or password"})"),
          "Wrong e-mail or password" },
        { "error status", StandInReply::json (500, signedInReply), "Welcome" },
        { "no token", StandInReply::json (200, R"({"response_code": 200, "response_message": "OK", "user": {"id": "42"}})"), "OK" },
        { "not JSON", StandInReply::text (200, "<html>"), "Make sure the Internet connection is active, and try again." },
    };

    // One window serves all the cases, so each has to leave the form ready for the next.
    openWindow();

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        service.reply ("POST", "/api/account/login", c.reply);

        submit ("ada@example.com", "secret");
        ASSERT_TRUE (waitForAlert (loginFailedTitle));
        // The text is built again from the thread's message instead of being read from the open
        // alert, which was found by its title alone.
        EXPECT_EQ (Alerts::loginFailed (login().getAccountThread().responseMessage).message, c.message);
        EXPECT_TRUE (login().isVisible());
        EXPECT_TRUE (form().emailEditor.isEmpty());
        EXPECT_TRUE (form().passwordEditor.isEmpty());

        LocalConfigStore config;
        EXPECT_TRUE (config.getSessionId().isEmpty());
        EXPECT_FALSE (config.getShouldPersist());
        EXPECT_TRUE (zarn::SignedInUser::getUser().id.isEmpty());

        // The next case waits for an alert with the same title, and one left open would end that
        // wait before its own reply came.
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
    }
}

TEST_F (SignInFlow, AStartUpCheckKeepsTheStoredSessionUnlessTheServiceRefusesIt)
{
    struct Case
    {
        const char* name;
        std::optional<StandInReply> reply; // none: nothing listens
        // Whether the id, the token and the persist flag are all still stored after the check;
        // they stand or fall together.
        bool keeps;
    };

    // Only a clear refusal ends the session: a response_code of 401 inside an HTTP 200 reply, or
    // an HTTP 401 whatever its body. A lost connection, a 503 or an unreadable body says nothing
    // about the session, so it is kept for another start.
    const Case cases[] = {
        { "no connection", std::nullopt, true },
        { "dropped connection", StandInReply::closeConnection(), true },
        { "failing service", StandInReply::text (503, "<html>"), true },
        { "unreadable reply", StandInReply::text (200, "<html>"), true },
        { "refused session", StandInReply::json (200, R"({"response_code": 401, "response_message": "Session expired"})"), false },
        { "unauthorised", StandInReply::text (401, "Unauthorized"), false },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Stored again for each case, because a refusal erases it.
        ASSERT_TRUE (storeSession ("42", "tok-123", true));

        // Declared outside the branch so that the dead address lasts for the whole case. The
        // window is reset before it goes out of scope.
        std::unique_ptr<zarn::test::ScopedStandInEndpoints> nowhere;

        if (c.reply)
            service.reply ("POST", "/api/account/check", *c.reply);
        else
            nowhere = std::make_unique<zarn::test::ScopedStandInEndpoints> ("http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/", 5);

        openWindow();
        ASSERT_TRUE (waitForAlert (loginFailedTitle));

        if (c.keeps)
        {
            EXPECT_EQ (Alerts::loginFailed (login().getAccountThread().responseMessage).message,
                       "Make sure the Internet connection is active, and try again.");
        }

        LocalConfigStore config;
        EXPECT_EQ (config.getSessionToken().isNotEmpty(), c.keeps);
        EXPECT_EQ (config.getSessionId().isNotEmpty(), c.keeps);
        EXPECT_EQ (config.getShouldPersist(), c.keeps);

        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        // The check runs when a window starts, so every case needs a new one, and the manager has
        // to drop the old main component first.
        commandManager.setFirstCommandTarget (nullptr);
        window.reset();
    }
}

TEST_F (SignInFlow, AfterAFailedStartUpCheckTheToggleDecidesWhetherTheSessionPersists)
{
    ASSERT_TRUE (storeSession ("42", "expired", true));

    service.reply ("POST", "/api/account/check", StandInReply::json (200, R"({"response_code": 401, "response_message": "Session expired"})"));
    openWindow();
    ASSERT_TRUE (waitForAlert (loginFailedTitle));
    zarn::test::dismissAllAlerts();

    service.reply ("POST", "/api/account/login", StandInReply::json (200, signedInReply));
    // The refused session was stored with the flag on. Signing in with the toggle off has to write
    // the new choice, not keep the old one.
    submit ("ada@example.com", "secret", false);
    ASSERT_TRUE (waitUntilSignedIn());

    LocalConfigStore config;
    EXPECT_FALSE (config.getShouldPersist());
}

TEST_F (SignInFlow, SigningOutForgetsTheSessionAndShowsTheForm)
{
    signInThroughForm();

    // The false makes the manager carry out the command at once, but the sign-out itself includes
    // a request, hence the wait for the form.
    commandManager.invokeDirectly (CommandIds::logout, false);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return login().isVisible(); }, 10000));

    EXPECT_TRUE (hasRequest ("POST", "/api/account/logout"));
    LocalConfigStore config;
    EXPECT_TRUE (config.getSessionId().isEmpty());
    EXPECT_TRUE (config.getSessionToken().isEmpty());
    EXPECT_FALSE (config.getShouldPersist());
    EXPECT_TRUE (zarn::SignedInUser::getUser().id.isEmpty());
    // The sign-in started this thread; left running, it would go on without a session.
    EXPECT_FALSE (main().getPollingThread().isThreadRunning());
}

TEST_F (SignInFlow, AnUnauthorisedReplyToAnyRequestSignsOutAfterTheDelay)
{
    signInThroughForm();
    service.reply ("GET", "/api/recordings/users/42", StandInReply::json (401, R"({"message": "Unauthenticated."})"));

    juce::Component screen;
    // Added without being shown: the request needs an owner inside the main component, not a
    // visible screen.
    main().addChildComponent (screen);
    ScreenRequest request (&screen);
    int completions = 0;
    request.completion = [&] { ++completions; };
    request.startThread();

    ASSERT_TRUE (waitForAlert ("You have been logged out."));
    EXPECT_TRUE (login().isVisible() || zarn::test::pumpMessagesUntil ([&] { return login().isVisible(); }));
    EXPECT_TRUE (hasRequest ("POST", "/api/account/logout"));
    // The sign-out takes the place of the normal ending, so the screen's completion is not called
    // for a 401.
    EXPECT_EQ (completions, 0);

    LocalConfigStore config;
    EXPECT_TRUE (config.getSessionToken().isEmpty());

    main().removeChildComponent (&screen);
}

TEST_F (SignInFlow, TheMainComponentDimsItselfWhileAnAlertIsOpen)
{
    openWindow();
    EXPECT_FALSE (main().isOverlayShown());

    zarn::AlertWindow::showAsync (Alerts::maintenanceMode(), &main(), &main());
    // Expected at once, with no messages pumped. The overlay's removal below does depend on the
    // message loop, so that one is waited for.
    EXPECT_TRUE (main().isOverlayShown());

    zarn::test::dismissAllAlerts();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! main().isOverlayShown(); }));
}

TEST_F (SignInFlow, TheLoadingWindowOfTheStartUpCheckComesInFrontOfTheMainWindow)
{
    ASSERT_TRUE (storeSession ("42", "tok-123", true));
    service.reply ("POST", "/api/account/check", StandInReply::stall (1500));

    // The check's window is made with the main component, before the main window is shown.
    openWindow();
    auto* loading = login().getAccountThread().getAlertWindow();

    // JUCE lists desktop windows from back to front, so a higher index is nearer the user. A
    // component that is not on the desktop gives -1 and can't count as being in front.
    const auto desktopIndex = [] (juce::Component* c) {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (desktop.getComponent (i) == c)
                return i;

        return -1;
    };

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return desktopIndex (loading) > desktopIndex (window.get()); }, 1000));
    EXPECT_TRUE (loading->isVisible());
    EXPECT_TRUE (login().getAccountThread().isThreadRunning());

    // The unanswered check ends in the failure alert, which must not outlive the window.
    ASSERT_TRUE (waitForAlert (loginFailedTitle));
}

TEST_F (SignInFlow, CancelOnTheLoadingWindowStopsTheStartUpCheckAndKeepsTheSession)
{
    ASSERT_TRUE (storeSession ("42", "tok-123", true));
    service.reply ("POST", "/api/account/check", StandInReply::stall (120000));

    openWindow();
    auto& thread = login().getAccountThread();
    auto* loading = thread.getAlertWindow();
    // Waits for the request as well as the window, so that Cancel interrupts a transfer under way
    // and not one still to begin.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return loading->isVisible() && hasRequest ("POST", "/api/account/check"); }, 5000));

    auto* cancel = zarn::test::findChildButton (*loading, "Cancel");
    ASSERT_NE (cancel, nullptr);
    cancel->triggerClick();

    // The transfer notices within a second; the bound here only keeps a broken build from hanging.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }, 5000));
    zarn::test::runPostedMessages();
    EXPECT_FALSE (loading->isVisible());
    EXPECT_TRUE (login().isVisible());
    // Cancelling is not a failure, so it brings up no alert.
    EXPECT_EQ (zarn::test::findAlert (loginFailedTitle), nullptr);

    // Nothing was decided: the stored session stays for the next start.
    LocalConfigStore config;
    EXPECT_EQ (config.getSessionId(), "42");
    EXPECT_EQ (config.getSessionToken(), "tok-123");
    EXPECT_TRUE (config.getShouldPersist());
}

TEST_F (SignInFlow, TheApplicationsKeysReachTheirCommandsWhileTheLoadingWindowIsUp)
{
    service.reply ("POST", "/api/account/login", StandInReply::stall (120000));
    openWindow();
    // Outlives the test, which leaves it as the manager's first target when it fails.
    static zarn::test::QuitTarget quitTarget;
    // The target is static, so its count would carry over if the test ran again in the same
    // process.
    quitTarget.quits = 0;
    // The manager can match a key to a command only after the command has been registered.
    commandManager.registerAllCommandsForTarget (&quitTarget);
    commandManager.setFirstCommandTarget (&quitTarget);

    submit ("ada@example.com", "secret");
    auto& thread = login().getAccountThread();
    auto* loading = thread.getAlertWindow();
    // The window has to be modal before the key is sent, since that is the state in which the
    // application's keys might be held back.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return loading->isVisible() && loading->isCurrentlyModal(); }, 5000));
    ASSERT_NE (loading->getPeer(), nullptr);

    // Handed straight to the window's peer, so the result does not depend on which program has the
    // keyboard focus. On Linux commandModifier is Ctrl, making this Ctrl+Q.
    loading->getPeer()->handleKeyPress (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return quitTarget.quits == 1; }, 2000));

    // The login request is still stalled, and cancelling it lets the thread end within the wait
    // below.
    if (auto* cancel = zarn::test::findChildButton (*loading, "Cancel"))
        cancel->triggerClick();

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }, 5000));
    commandManager.setFirstCommandTarget (&main());
}
