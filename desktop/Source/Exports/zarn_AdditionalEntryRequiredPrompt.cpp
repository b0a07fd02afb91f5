/*
 * Warns that an exported report still has to be finished by hand, and holds the user at this page
 * until they tick the acknowledgement. The base prompt draws the card, text and button; this class
 * adds the red warning and the toggle, both placed by the card's bounds.
 */
#include "zarn_AdditionalEntryRequiredPrompt.h"

namespace
{
constexpr int warningTop = 195;
constexpr int inset = 100;
constexpr int rowHeight = 25;
constexpr int toggleBottomGap = 50;
} // namespace

AdditionalEntryRequiredPrompt::AdditionalEntryRequiredPrompt()
    : ReportPromptComponent ("Additional Entry and Review Required",
                             "This report must be manually opened and completed, it cannot be completed with Orvane data alone.\n\n"
                             "Only the unique information to this report will need to be entered. This export provides a starting "
                             "point that saves time and prevents re-entry mistakes.",
                             "I Understand", 130, 275)
{
    // Starts disabled to match the unticked toggle; from then on the button follows it both ways,
    // so unticking disables it again.
    nextButton.setEnabled (false);
    addAndMakeVisible (acknowledgement);
    acknowledgement.onClick = [this] { nextButton.setEnabled (acknowledgement.getToggleState()); };
}

void AdditionalEntryRequiredPrompt::paint (juce::Graphics& g)
{
    ReportPromptComponent::paint (g);

    const auto card = getCardBounds();
    g.setColour (zarn::Palette::errorRed);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    // The height shrinks with the card: 25 for a card 300 high, 15 for one of 210 and 0 at 195 or
    // less.
    g.drawText ("Do not submit this export without finishing it manually.", inset, warningTop,
                juce::jmax (0, getWidth() - 2 * inset), juce::jlimit (0, rowHeight, card.getHeight() - warningTop),
                juce::Justification::centredLeft, true);
}

void AdditionalEntryRequiredPrompt::resized()
{
    ReportPromptComponent::resized();

    const auto card = getCardBounds();
    // With the card's bottom at 400, the toggle spans 325 to 350, leaving 50 below it.
    acknowledgement.setBounds (inset, card.getBottom() - toggleBottomGap - rowHeight, juce::jmax (0, getWidth() - 2 * inset), rowHeight);
}
