#pragma once

#include "Frame/zarn_ScreenBases.h"
#include "Service/zarn_LoginThread.h"

/** The faders picture with the logo, for the sign-in screen. */
class LoginBackground : public ScreenBackground
{
public:
    LoginBackground();
};

/**
    The sign-in screen: lies over whatever screen is current, signs in on the login thread,
    stores the session and sets the root's isLoggedIn; a failure empties the session file and
    explains itself in a bubble. Hides itself after a sign-in or when closed.
*/
class LoginComponent : public juce::Component
{
public:
    explicit LoginComponent (juce::ValueTree& stateRoot);
    ~LoginComponent() override;

    void resized() override;
    void parentSizeChanged() override;

    void attemptLogin();
    void openCreateAccountPage();
    void showBubbleMessage (const juce::String& text, juce::Component& target, int milliseconds,
                            juce::BubbleComponent::BubblePlacement placement);

    /** The fields' rule for a text to count as an e-mail address. */
    static bool isProbablyAnEmailAddress (const juce::String& text);

    static constexpr int minimumPasswordLength = 6;

    zarn::LoginThread loginThread;
    juce::TextEditor emailField, passwordField;
    juce::ImageButton loginButton, createAccountButton, closeButton;

private:
    void loginFinished();
    void updateLoginButton();

    juce::File sessionFile;
    TextBoxLAF textBoxLAF;
    juce::ValueTree& state;
    juce::Font font;
    LoginBackground background;
    juce::Label titleLabel;
};
