/*
 * Builds the sign-in controls on top of the card the base class paints and lays them out by hand.
 * The constructor measures the prompt and the link once, in the font the prompt's theme returns,
 * and resized() uses those widths to centre the two as one line. Return goes through the login
 * button, so key and mouse take the same path.
 */
#include "zarn_LoginForm.h"

namespace
{
constexpr juce::juce_wchar bullet = 0x2022;
const juce::String promptText ("Don't have an account?");
const juce::String linkText ("Create one here");
} // namespace

juce::Font LoginForm::CreateAccountLabelTheme::getLabelFont (juce::Label& label)
{
    return zarn::LightTheme::getLabelFont (label).withHeight (20.0f);
}

LoginForm::WebLink::WebLink (const juce::String& text, const juce::URL& address) : juce::HyperlinkButton (text, address) {}

void LoginForm::WebLink::clicked()
{
    // Passing false leaves the address's query parameters out of the log.
    if (! zarn::openWebAddress (getURL()))
        juce::Logger::writeToLog ("Could not open " + getURL().toString (false) + " in the web browser.");
}

LoginForm::LoginForm()
    : createAccountLink (linkText, juce::URL (zarn::getWebsiteBaseUrl() + "account/create"))
{
    passwordEditor.setPasswordCharacter (bullet);
    keepLoggedIn.setToggleState (true, juce::dontSendNotification);

    createAccountPrompt.setText (promptText, juce::dontSendNotification);
    createAccountPrompt.setJustificationType (juce::Justification::centredLeft);
    createAccountPrompt.setLookAndFeel (&createAccountTheme);

    const auto linkFont = createAccountTheme.getLabelFont (createAccountPrompt);
    createAccountLink.setFont (linkFont, false, juce::Justification::centredLeft);
    createAccountLink.setColour (juce::HyperlinkButton::textColourId, zarn::Palette::accentPurple);

    promptWidth = (int) std::ceil (linkFont.getStringWidthFloat (promptText));
    // The joined text is measured so that the space between prompt and link counts too; rounding
    // up keeps the last glyph from being cut.
    rowWidth = (int) std::ceil (linkFont.getStringWidthFloat (promptText + " " + linkText));

    for (auto* child : std::initializer_list<juce::Component*> { &emailLabel, &passwordLabel, &emailEditor, &passwordEditor,
                                                                 &keepLoggedIn, &loginButton, &createAccountPrompt,
                                                                 &createAccountLink })
        addAndMakeVisible (child);

    setWantsKeyboardFocus (true);
}

LoginForm::~LoginForm()
{
    // The theme is declared after the label and so is destroyed before it; the label must let go
    // of it first.
    createAccountPrompt.setLookAndFeel (nullptr);
}

void LoginForm::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto b = w - 40;
    const auto x = w / 2 - b / 2;
    const auto c = h / 2;

    emailLabel.setBounds (x, c - 60, b, 25);
    emailEditor.setBounds (x, c - 35, b, 30);
    passwordLabel.setBounds (x, c - 5, b, 25);
    passwordEditor.setBounds (x, c + 20, b, 30);

    // The button gives way first on a narrow form: b = 360 gives 165 and 100, b = 200 gives 165
    // and 35.
    const auto t = juce::jmin (b, 165);
    const auto l = juce::jmin (b - t, 100);
    keepLoggedIn.setBounds (x, c + 75, t, 50);
    loginButton.setBounds (x + b - l, c + 75, l, 50);

    // The margin goes negative when the row is wider than the form, so it overhangs both sides
    // equally: w = 300 and rowWidth = 340 give m = -20 and width 340.
    const auto m = (w - rowWidth) / 2;
    juce::Rectangle<int> area (m, 50, juce::jmax (w - 2 * m, 0), juce::jmax (h - 100, 0));
    auto row = area.removeFromBottom (juce::jmin (30, area.getHeight()));
    createAccountPrompt.setBounds (row.removeFromLeft (juce::jmin (promptWidth, row.getWidth())));
    createAccountLink.setBounds (row);
}

bool LoginForm::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::returnKey
        && ! key.getModifiers().isAnyModifierKeyDown())
    {
        loginButton.triggerClick();
        return true;
    }

    return false;
}
