/*
 * Takes a sign-in from the form or the stored session through to its outcome. Both starts set up
 * the one accountThread and launch it; the thread invokes the Login command on this object,
 * perform passes that to loginThreadFinished, and the result is read there from the thread's
 * fields. automaticLogin carries across this gap whether a session check or the form began the
 * request, which affects whether the session persists. A cancelled request sends no command, so
 * neither outcome runs.
 */
#include "zarn_LoginContainer.h"

#include "Alerts/zarn_Alerts.h"
#include "Config/zarn_LocalConfigStore.h"
#include "zarn_LoginEvents.h"

//==============================================================================
LoginContainer::LoginTheme::LoginTheme()
{
    setColour (juce::Label::backgroundColourId, zarn::Palette::transparentWhite);
    setColour (juce::Label::textColourId, zarn::Palette::darkText);
    setColour (juce::TextButton::buttonColourId, zarn::Palette::accentPurple);
    setColour (juce::TextButton::textColourOffId, zarn::Palette::white);
    setColour (juce::TextEditor::backgroundColourId, zarn::Palette::hintGrey);
    setColour (juce::TextEditor::outlineColourId, zarn::Palette::hintGrey);
}

juce::Font LoginContainer::LoginTheme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getMontserratRegular().withHeight (18.0f);
}

juce::Font LoginContainer::LoginTheme::getTextButtonFont (juce::TextButton& button, int)
{
    if (dynamic_cast<zarn::ColouredButton*> (&button) != nullptr)
        return zarn::Fonts::getAlteDin1451().withHeight (20.0f);

    return zarn::Fonts::getMontserratSemiBold().withHeight (20.0f);
}

void LoginContainer::LoginTheme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    // s is the text height and k the side of the tick box; both follow the button's height up to a
    // cap. At a height of 24, s is 18 and k 19.8, so the box starts at y 2.1 and the text at x 30.
    // The lower limit on the font keeps its height above zero for a button of no height.
    const auto height = (float) button.getHeight();
    const auto s = juce::jmin (0.75f * height, 20.0f);
    const auto k = 1.1f * s;

    drawTickBox (g, button, 4.0f, (height - k) * 0.5f, k, k, button.getToggleState(), button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (juce::jlimit (0.1f, 10000.0f, s)));

    if (! button.isEnabled())
        g.setOpacity (0.5f);

    const auto textX = juce::roundToInt (k) + 10;
    g.drawFittedText (button.getButtonText(), textX, 0, juce::jmax (0, juce::jmax (button.getWidth() - textX, 0) - 2),
                      button.getHeight(), juce::Justification::centredLeft, 10);
}

//==============================================================================
bool LoginContainer::refusesSession (int status, int responseCode)
{
    // No reply (status 0) or a failing service (5xx) says nothing about the session.
    if (status < 100 || status >= 500)
        return false;

    // Status 401 is a refusal whatever the code; status 200 is one with code 403 but not with code
    // 0. A 200 with code 200 and no token is no refusal either, so loginThreadFinished reports a
    // failure yet keeps the stored session.
    return (status >= 400) || (responseCode != 0 && responseCode != 200);
}

LoginContainer::LoginContainer (Listener* listenerToTell, juce::ApplicationCommandTarget* next, juce::ApplicationCommandManager* manager)
    : listener (listenerToTell), nextTarget (next), commandManager (manager)
{
    if (commandManager != nullptr)
        commandManager->registerAllCommandsForTarget (this);

    setLookAndFeel (&theme);
    addAndMakeVisible (form);

    form.loginButton.addListener (this);
    form.emailEditor.addListener (this);
    form.passwordEditor.addListener (this);

    tryStoredSession();
}

LoginContainer::~LoginContainer()
{
    // Waits with no time limit for the worker to end before the form and its listeners are taken
    // apart.
    accountThread.stopThread (-1);

    form.loginButton.removeListener (this);
    form.emailEditor.removeListener (this);
    form.passwordEditor.removeListener (this);
    setLookAndFeel (nullptr);
}

void LoginContainer::submit()
{
    // The worker reads the e-mail and password and clears the password in run, so a second submit
    // is dropped while it is at work.
    if (accountThread.isThreadRunning())
        return;

    accountThread.email = form.emailEditor.getText();
    accountThread.password = form.passwordEditor.getText();
    accountThread.action = AccountActionThread::login;
    // A cancelled session check leaves this flag true, as loginThreadFinished does not run for it.
    // Without the reset here, the sign-in that follows would persist whatever the toggle says.
    automaticLogin = false;
    logLoginEvent ("Starting login request thread");
    accountThread.launchThread (juce::Thread::Priority::normal);
}

void LoginContainer::tryStoredSession()
{
    LocalConfigStore config;

    if (! config.getShouldPersist())
    {
        // A session that was not to persist may be left over from a run that never quit.
        if (config.getSessionId().isNotEmpty() || config.getSessionToken().isNotEmpty())
        {
            config.setSessionId ({});
            config.setSessionToken ({});
            config.save();
        }

        return;
    }

    accountThread.action = AccountActionThread::checkSession;
    logLoginEvent ("Starting login request thread");
    accountThread.launchThread (juce::Thread::Priority::normal);
    automaticLogin = true;
}

void LoginContainer::loginThreadFinished()
{
    logLoginEvent ("Login thread finished.");
    LocalConfigStore config;

    const auto& result = accountThread;

    // A reply without a token leaves nothing to sign the following requests with.
    if (result.status == 200 && result.responseCode == 200 && result.user.token.isNotEmpty())
    {
        user = result.user;
        profileImageThread.start (user, nextTarget);

        config.setSessionId (user.id);
        config.setSessionToken (user.token);
        // A session check runs just when the persist flag was already set, so the flag stays set;
        // a sign-in from the form follows the toggle.
        config.setShouldPersist (automaticLogin || form.keepLoggedIn.getToggleState());
        config.save();

        automaticLogin = false;
        form.passwordEditor.clear();

        if (listener != nullptr)
            listener->loginComplete();

        return;
    }

    // Only the service's refusal ends the stored session; a start without a connection keeps
    // it for the next start.
    if (refusesSession (result.status, result.responseCode))
    {
        // Cleared together with the persist flag, so the next start does not try this session
        // again.
        config.setSessionId ({});
        config.setSessionToken ({});
        config.setShouldPersist (false);
        config.save();
    }

    // From now on the toggle decides whether the next sign-in persists: keeping the flag of a
    // failed start-up check would store the next session for good even when the user has
    // cleared "Keep me logged in", against their choice.
    automaticLogin = false;

    // From here on the steps run for each failure, refused or not: the signed-in user is reset and
    // the form emptied even when the stored session was kept.
    zarn::SignedInUser::setUser ({});
    zarn::AlertWindow::showAsync (Alerts::loginFailed (result.responseMessage), this, this);

    form.emailEditor.clear();
    form.passwordEditor.clear();
}

//==============================================================================
void LoginContainer::buttonClicked (juce::Button* button)
{
    if (button == &form.loginButton)
        submit();
}

void LoginContainer::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // Goes through the button so that Return in either field and a click share one path into
    // submit.
    form.loginButton.triggerClick();
}

juce::ApplicationCommandTarget* LoginContainer::getNextCommandTarget()
{
    return findFirstTargetParentComponent();
}

void LoginContainer::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.add (CommandIds::login);
}

void LoginContainer::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    if (commandID == CommandIds::login)
        result.setInfo ("Login", "Log in using the entered information", "General", 0);
}

bool LoginContainer::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    if (info.commandID != CommandIds::login)
        return false;

    loginThreadFinished();
    return true;
}

//==============================================================================
void LoginContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::deepShade);
}

void LoginContainer::resized()
{
    // Centres the 450 by 500 form by subtracting half its size: in a window of 1000 by 800 it sits
    // at 275, 150. A window smaller than the form gives negative positions, so the form is cut off
    // evenly on both sides.
    form.setBounds (getWidth() / 2 - 225, getHeight() / 2 - 250, 450, 500);
}

void LoginContainer::visibilityChanged()
{
    resized();
}
