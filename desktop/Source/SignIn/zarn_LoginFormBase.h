#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The white rounded card of the sign-in form with the program's logo at its top. */
class LoginFormBase : public juce::Component
{
public:
    LoginFormBase();

    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<juce::Drawable> logo;

    JUCE_DECLARE_NON_COPYABLE (LoginFormBase)
};
