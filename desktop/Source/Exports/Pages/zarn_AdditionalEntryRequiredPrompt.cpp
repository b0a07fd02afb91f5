/*
 * Shows a warning and a tick box under the prompt's text and ties the prompt's button to the tick.
 * The parts wrap, so getPartsHeight measures them at a given width and resized places them with
 * the same row height and gap. A change to one of the two has to be made in the other.
 */
#include "zarn_AdditionalEntryRequiredPrompt.h"

namespace
{
constexpr int warningTop = 145;
constexpr int rowHeight = 25;
constexpr int toggleGap = 30;
constexpr int toggleTextLeft = 27; // beside the theme's tick
const juce::Colour warningColour (zarn::Palette::errorRed);
const juce::Colour inkColour (zarn::Palette::darkText);
} // namespace

AdditionalEntryRequiredPrompt::Acknowledgement::Acknowledgement (const juce::String& text)
    : caption (text, zarn::Fonts::getMontserratBold().withHeight (18.0f), inkColour)
{
    setTitle (text);
    addAndMakeVisible (caption);
}

int AdditionalEntryRequiredPrompt::Acknowledgement::getHeightFor (int width) const
{
    // The label gets the width less 27 px for the tick and 2 px at the right, the same as in
    // resized: 400 leaves 371 to wrap in.
    return juce::jmax (rowHeight, caption.getHeightFor (width - toggleTextLeft - 2));
}

void AdditionalEntryRequiredPrompt::Acknowledgement::resized()
{
    caption.setBounds (toggleTextLeft, 0, juce::jmax (0, getWidth() - toggleTextLeft - 2), getHeight());
}

AdditionalEntryRequiredPrompt::AdditionalEntryRequiredPrompt()
    : ReportPromptComponent ("Additional Entry and Review Required",
                             "This report must be manually opened and completed, it cannot be completed with Orvane data alone.\n\n"
                             "Only the unique information to this report will need to be entered. This export provides a starting "
                             "point that saves time and prevents re-entry mistakes.",
                             "I Understand", 130, 275),
      warning ("Do not submit this export without finishing it manually.", zarn::Fonts::getMontserratBold().withHeight (18.0f),
               warningColour)
{
    // The box starts unticked, so the button has to start disabled; the handler below runs only on
    // a click.
    nextButton.setEnabled (false);
    addAndMakeVisible (warning);
    addAndMakeVisible (acknowledgement);
    acknowledgement.onClick = [this] { nextButton.setEnabled (acknowledgement.getToggleState()); };
}

int AdditionalEntryRequiredPrompt::getLeastPartsTop() const
{
    return warningTop;
}

int AdditionalEntryRequiredPrompt::getPartsHeight (int width)
{
    // A one-line warning and a 50 px acknowledgement give 25 + 30 + 50 = 105.
    return juce::jmax (rowHeight, warning.getHeightFor (width)) + toggleGap + acknowledgement.getHeightFor (width);
}

void AdditionalEntryRequiredPrompt::resized()
{
    ReportPromptComponent::resized();

    const auto card = getCardBounds();
    const auto width = getInnerWidth();
    // Centres the column in the card: a card 600 wide with an inner width of 500 starts it 50 px
    // in.
    const auto x = card.getX() + (card.getWidth() - width) / 2;
    warning.setBounds (x, card.getY() + getPartsTop (getLeastPartsTop()), width, juce::jmax (rowHeight, warning.getHeightFor (width)));
    acknowledgement.setBounds (x, warning.getBottom() + toggleGap, width, acknowledgement.getHeightFor (width));
}
