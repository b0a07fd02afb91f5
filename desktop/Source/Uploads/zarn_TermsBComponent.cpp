/*
 * Shows the terms text in a read-only box above three statements to tick, each as high as its
 * wrapped text needs. The constructor gives each statement the theme and the listener, and the
 * destructor takes both away. getHeightForWidth and resized add up the same margins, gaps and
 * statement heights, so a change to one belongs in the other too. The theme draws with the font
 * and left inset that getStatementHeight measures with.
 */
#include "zarn_TermsBComponent.h"

#include "zarn_UploadSection.h"

#include <TrelliskTerms.h>

TermsBComponent::TermsBComponent (juce::Button::Listener* toggleListener) : listener (toggleListener)
{
    for (auto* toggle : statements())
    {
        toggle->setLookAndFeel (&theme);
        addAndMakeVisible (toggle);

        // A null listener is allowed: the statements can still be ticked, but nobody is told.
        if (listener != nullptr)
            toggle->addListener (listener);
    }

    termsText.setReadOnly (true);
    termsText.setMultiLine (true, true);
    termsText.setScrollbarsShown (true);
    termsText.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    termsText.setJustification (juce::Justification::centredLeft);
    termsText.setText (termsOfUse(), false);
    addAndMakeVisible (termsText);
}

TermsBComponent::~TermsBComponent()
{
    for (auto* toggle : statements())
    {
        if (listener != nullptr)
            toggle->removeListener (listener);

        // The theme is declared after the toggles and so is destroyed before them; without this
        // they would point at a dead look-and-feel.
        toggle->setLookAndFeel (nullptr);
    }
}

bool TermsBComponent::allAccepted() const
{
    return agreeToggle.getToggleState() && acknowledgeToggle.getToggleState() && consentToggle.getToggleState();
}

void TermsBComponent::reset()
{
    // The listener is not called, so whatever hangs on the ticks must be updated by the caller, as
    // the page does with its upload button.
    for (auto* toggle : { &agreeToggle, &acknowledgeToggle, &consentToggle })
        toggle->setToggleState (false, juce::dontSendNotification);
}

juce::String TermsBComponent::termsOfUse()
{
    return termsOfUse (juce::String::fromUTF8 (TrelliskTerms::TermsOfUse_txt, TrelliskTerms::TermsOfUse_txtSize));
}

juce::String TermsBComponent::termsOfUse (const juce::String& operatorText)
{
    // Trimming only decides whether the text is blank; the text itself is returned with its
    // spacing intact.
    if (operatorText.trim().isNotEmpty())
        return operatorText;

    return juce::StringArray {
        "This build of the program carries no terms of use text.",
        "",
        "The Orvane Terms that apply to your upload are published by Orvane on its web site, " + zarn::getWebsiteBaseUrl()
            + ". Read them there before you tick the statements below."
    }
        .joinIntoString ("\r\n");
}

void TermsBComponent::paint (juce::Graphics& g)
{
    UploadSection::paintBox (g, *this);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.drawText ("Orvane Terms", 50, 25, getWidth() - 100, 20, juce::Justification::topLeft, false);
}

juce::Font TermsBComponent::getStatementFont()
{
    return zarn::Fonts::getMontserratBold().withHeight (18.0f);
}

int TermsBComponent::getStatementHeight (const juce::ToggleButton& statement, int width)
{
    // The 2 pixels taken off are the strip the theme leaves free on the right. A width of 500
    // leaves 471 for the text.
    const auto text = UploadSection::wrappedHeight (getStatementFont(), statement.getButtonText(), width - statementTextLeft - 2);
    // A text 18 high gets the minimum of 25, one 40 high gets 46.
    return juce::jmax (minimumStatementHeight, text + 6);
}

int TermsBComponent::getHeightForWidth (int width) const
{
    const auto statementWidth = juce::jmax (0, width - 2 * sideMargin);
    auto height = boxTop + boxHeight + boxGap + bottomMargin;

    for (const auto* statement : statements())
        height += getStatementHeight (*statement, statementWidth);

    // Gaps stand only between statements, as the bottom margin follows the last. Three statements
    // of 25 give 180 + 75 + 10 = 265.
    return height + (int) (statements().size() - 1) * statementGap;
}

void TermsBComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    auto y = boxTop;

    termsText.setBounds (sideMargin, y, width, boxHeight);
    y += boxHeight + boxGap;

    for (auto* statement : statements())
    {
        const auto height = getStatementHeight (*statement, width);
        statement->setBounds (sideMargin, y, width, height);
        y += height + statementGap;
    }
}

void TermsBComponent::Theme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    // The box is 16.5 wide and high and centred vertically: in a button 25 high it starts at 4.25.
    const auto tickSide = 15.0f * 1.1f;
    drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickSide) * 0.5f, tickSide, tickSide, button.getToggleState(),
                 button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    UploadSection::drawWrapped (g, getStatementFont(), button.getButtonText(),
                                button.getLocalBounds().withTrimmedLeft (statementTextLeft).withTrimmedRight (2));
}
