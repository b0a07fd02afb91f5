#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include "zarn_AccountActionThread.h"
#include "zarn_LoginForm.h"
#include "zarn_ProfileImageDownloadThread.h"

/**
    The sign-in screen: a dimmed full-window cover with the sign-in form in its middle. It signs
    in with the form's e-mail and password, or checks the stored session at start when that
    session is to persist. On success it stores the session, fetches the profile picture and
    tells its listener; on failure it forgets the session, shows why and empties the form.
*/
class LoginContainer final : public juce::Component, public juce::Button::Listener, public juce::TextEditor::Listener, public juce::ApplicationCommandTarget
{
public:
    /** Told on the message thread after a successful sign-in or session check. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void loginComplete() = 0;
    };

    /** The look of the sign-in screen. */
    class LoginTheme final : public zarn::LightTheme
    {
    public:
        LoginTheme();

        juce::Font getLabelFont (juce::Label&) override;
        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    };

    LoginContainer (Listener* listener, juce::ApplicationCommandTarget* nextTarget, juce::ApplicationCommandManager* commandManager);
    ~LoginContainer() override;

    /** Sends the form's e-mail and password to the service. */
    void submit();

    /** Checks the stored session when it is to persist; otherwise forgets any session left
        behind by a run that ended without quitting. */
    void tryStoredSession();

    /** CommandIds::login: the account thread has finished; succeed or report. */
    void loginThreadFinished();

    /** The signed-in user (empty before the first sign-in). */
    const zarn::UserRecord& getUser() const noexcept { return user; }

    LoginForm& getForm() noexcept { return form; }
    AccountActionThread& getAccountThread() noexcept { return accountThread; }
    bool isAutomaticLogin() const noexcept { return automaticLogin; }

    /** True when a failed sign-in or session check was the service refusing it (a reply with an
        HTTP error or a response code other than 200), which ends the stored session; false for
        no reply, a failing service or a reply that could not be read. */
    static bool refusesSession (int status, int responseCode);

    void buttonClicked (juce::Button*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void visibilityChanged() override;

private:
    Listener* listener;
    juce::ApplicationCommandTarget* nextTarget;
    ProfileImageDownloadThread profileImageThread;
    juce::ApplicationCommandManager* commandManager;
    LoginTheme theme;
    LoginForm form;
    AccountActionThread accountThread { this, this, AccountActionThread::none };
    zarn::UserRecord user;
    bool automaticLogin = false;

    JUCE_DECLARE_NON_COPYABLE (LoginContainer)
};
