/*
 * Signs the user in from an e-mail field and a password field. Typing enables the LOGIN button, a
 * click or the Return key in the password field runs the checks in attemptLogin, and a passing
 * pair is handed to the login thread. When the thread completes, loginFinished stores or empties
 * the session file, sets isLoggedIn on the shared state root and either hides the screen or shows
 * the failure text.
 */
#include "zarn_LoginComponent.h"

#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_StateIds.h"
#include "Service/zarn_PluginSession.h"
#include "Widgets/zarn_PluginFonts.h"

#include <zarn_widgets/zarn_widgets.h>

LoginBackground::LoginBackground() : ScreenBackground (Artwork::background (false), Artwork::logo (145, 140), { 195, 61, 72, 70 })
{
}

LoginComponent::LoginComponent (juce::ValueTree& stateRoot)
    : loginThread ("Logging in...", this),
      sessionFile (PluginSession::file()),
      state (stateRoot),
      font (zarn::Fonts::sairaCondensedRegular())
{
    addAndMakeVisible (background);

    titleLabel.setText ("LOGIN", juce::dontSendNotification);
    titleLabel.setFont (font.withHeight (44.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible (titleLabel);

    // Both fields share one look-and-feel object, which the destructor has to detach from them
    // again.
    for (auto [field, placeholder] : { std::pair { &emailField, "Enter Email" }, std::pair { &passwordField, "Enter Password" } })
    {
        ScreenColours::styleTextBox (*field, textBoxLAF, font.withHeight (30.0f), placeholder);
        field->onTextChange = [this] { updateLoginButton(); };
        addAndMakeVisible (*field);
    }

    passwordField.setPasswordCharacter ((juce::juce_wchar) 0x2022);
    passwordField.onReturnKey = [this] { attemptLogin(); };

    ScreenParts::setPictures (loginButton, Artwork::pill ("LOGIN", 436, 144, Artwork::Pill::purple, false),
                              Artwork::pill ("LOGIN", 436, 144, Artwork::Pill::purple, true), {},
                              ScreenParts::pillHitThreshold);
    // Disabled until updateLoginButton finds text in both fields.
    loginButton.setEnabled (false);
    loginButton.onClick = [this] { attemptLogin(); };

    const auto create = Artwork::lettering ("CREATE ACCOUNT", 250, 64);
    ScreenParts::setPictures (createAccountButton, create, create, ScreenColours::hoverOverlay);
    createAccountButton.onClick = [this] { openCreateAccountPage(); };

    const auto close = Artwork::lettering ("CLOSE", 98, 56);
    ScreenParts::setPictures (closeButton, close, close, ScreenColours::hoverOverlay);
    // Hidden and not deleted: the menu shows the same component again, with its fields as they
    // were left.
    closeButton.onClick = [this] { setVisible (false); };

    addAndMakeVisible (loginButton);
    addAndMakeVisible (createAccountButton);
    addAndMakeVisible (closeButton);
}

LoginComponent::~LoginComponent()
{
    // textBoxLAF is declared after the two fields and so is destroyed before them; without these
    // calls the editors would still point to it while they are torn down.
    emailField.setLookAndFeel (nullptr);
    passwordField.setLookAndFeel (nullptr);
}

void LoginComponent::resized()
{
    titleLabel.setBounds (0, 149, getWidth(), 44);
    emailField.setBounds (68, 222, 313, 74);
    passwordField.setBounds (68, 314, 313, 74);
    loginButton.setBounds (126, 490, 200, 60);
    createAccountButton.setBounds (163, 584, 125, 33);
    closeButton.setBounds (58, 645, 48, 28);
}

void LoginComponent::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}

void LoginComponent::updateLoginButton()
{
    // Looks for text only; length and form are checked in attemptLogin, so a three-letter password
    // enables the button and is then answered with a bubble.
    loginButton.setEnabled (emailField.getText().isNotEmpty() && passwordField.getText().isNotEmpty());
}

bool LoginComponent::isProbablyAnEmailAddress (const juce::String& text)
{
    return juce::URL::isProbablyAnEmailAddress (text);
}

void LoginComponent::attemptLogin()
{
    // The Return key gets here even while the button is disabled, so empty fields are caught by
    // these checks too. Both are made on every attempt, and two bad fields give two bubbles.
    const bool passwordFailed = passwordField.getText().length() < minimumPasswordLength;

    if (passwordFailed)
        showBubbleMessage ("Incorrect Password", passwordField, 3000, juce::BubbleComponent::below);

    if (! isProbablyAnEmailAddress (emailField.getText()))
        showBubbleMessage ("Incorrect Email", emailField, 3000, juce::BubbleComponent::below);
    else if (! passwordFailed && ! loginThread.isThreadRunning())
    {
        // The thread's inputs are written only while it is not running, and before it is launched.
        // A second attempt during a running sign-in does nothing.
        loginThread.email = emailField.getText();
        loginThread.password = passwordField.getText();
        loginThread.onComplete = [this] { loginFinished(); };
        loginThread.launchThread();
    }
}

void LoginComponent::loginFinished()
{
    // The thread counts a reply without a usable e-mail or token as a failure.
    if (loginThread.isSuccess())
    {
        ApiClient::saveSessionAsync (sessionFile, loginThread.signedInUser());
        // The menu listens for this property and swaps LOG IN for LOG OUT when it changes.
        state.setProperty (StateIds::isLoggedIn, true, nullptr);
        setVisible (false);
        return;
    }

    // A failed attempt also drops a session stored earlier, so the file and isLoggedIn agree that
    // nobody is signed in.
    ApiClient::clearSessionFile (sessionFile);
    state.setProperty (StateIds::isLoggedIn, false, nullptr);
    showBubbleMessage (loginThread.failureText(), loginButton, 6000, juce::BubbleComponent::above);
}

void LoginComponent::openCreateAccountPage()
{
    zarn::openWebAddress (juce::URL (zarn::getWebsiteBaseUrl() + "account/create"));
}

void LoginComponent::showBubbleMessage (const juce::String& text, juce::Component& target, int milliseconds,
                                        juce::BubbleComponent::BubblePlacement placement)
{
    ScreenParts::showBubble (*this, text, font.withHeight (30.0f), target, milliseconds, placement);
}
