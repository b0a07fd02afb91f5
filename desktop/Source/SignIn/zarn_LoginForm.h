#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include "zarn_LoginFormBase.h"

/**
    The sign-in form: e-mail and password, "Keep me logged in", "LOG IN" and the link to create
    an account on the service's web site. Return without modifiers clicks "LOG IN".
*/
class LoginForm final : public LoginFormBase
{
public:
    /** The light theme's label font at height 20, for "Don't have an account?". */
    class CreateAccountLabelTheme final : public zarn::LightTheme
    {
    public:
        juce::Font getLabelFont (juce::Label& label) override;
    };

    /** A link that opens its address through the program's own opener, never a shell. */
    class WebLink final : public juce::HyperlinkButton
    {
    public:
        WebLink (const juce::String& text, const juce::URL& address);
        void clicked() override;
    };

    LoginForm();
    ~LoginForm() override;

    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    zarn::Label emailLabel { "EMAIL", false };
    zarn::Label passwordLabel { "PASSWORD", false };
    zarn::OrvaneTextEditor emailEditor { 0, 18.0f };
    zarn::OrvaneTextEditor passwordEditor { 0, 18.0f };
    juce::ToggleButton keepLoggedIn { "Keep me logged in" };
    zarn::PrimaryActionButton loginButton { "LOG IN" };
    juce::Label createAccountPrompt;
    WebLink createAccountLink;

private:
    CreateAccountLabelTheme createAccountTheme;
    int promptWidth = 0;
    int rowWidth = 0;

    JUCE_DECLARE_NON_COPYABLE (LoginForm)
};
