/*
 * Draws a titled card of text with one button below it. getCardBounds is the single source of the
 * card's place: paint fills it and resized hangs the button below its right edge, so the two stay
 * aligned when the page changes size.
 */
#include "zarn_ReportPromptComponent.h"

#include "zarn_ReportTypeSelectionComponent.h"

namespace
{
constexpr int margin = 50;
constexpr int titleTop = 25;
constexpr int titleHeight = 35;
constexpr int textGap = 15;
constexpr int textLineHeight = 22;
constexpr int buttonGap = 50;
constexpr int buttonHeight = 40;
const juce::Colour inkColour (zarn::Palette::darkText);
} // namespace

ReportPromptComponent::ReportPromptComponent (const juce::String& promptTitle, const juce::String& promptText,
                                              const juce::String& buttonText, int width, int cap)
    : zarn::ViewportChild (promptTitle),
      title (promptTitle),
      text (promptText),
      nextButton (buttonText.isEmpty() ? juce::String ("NEXT >") : buttonText),
      buttonWidth (width),
      cardHeightCap (cap)
{
    addAndMakeVisible (nextButton);
    // Lets the page itself hold the focus, so that Return can reach keyPressed.
    setWantsKeyboardFocus (true);
}

juce::Rectangle<int> ReportPromptComponent::getCardBounds() const
{
    // A page of 800 x 600 with a cap of 300 gives a card of 700 x 300 at (50, 50); a page under
    // 100 wide or high gives an empty card, not a negative one.
    return { margin, margin, juce::jmax (0, getWidth() - 2 * margin),
             juce::jmax (0, juce::jmin (getHeight() - 2 * margin, cardHeightCap)) };
}

bool ReportPromptComponent::keyPressed (const juce::KeyPress& key)
{
    return clickOnReturn (key, nextButton);
}

void ReportPromptComponent::paint (juce::Graphics& g)
{
    const auto card = getCardBounds();
    g.setColour (juce::Colours::white);
    g.fillRect (card);
    g.setColour (inkColour);
    g.drawRect (card, 1);

    const auto inner = card.reduced (margin, 0).withTrimmedTop (titleTop);
    const auto width = juce::jmax (0, inner.getWidth());
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (20.0f));
    g.drawText (title, inner.getX(), inner.getY(), width, titleHeight, juce::Justification::centredLeft, true);

    // One row per line of the text: a line too long is squeezed, then shortened.
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (17.0f));
    // For a card at y 50 the title starts at 75 and the first text row at 75 + 35 + 15 = 125, the
    // next at 147.
    auto y = inner.getY() + titleHeight + textGap;

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        g.drawFittedText (line, inner.getX(), y, width, textLineHeight, juce::Justification::topLeft, 1);
        y += textLineHeight;
    }
}

void ReportPromptComponent::resized()
{
    const auto card = getCardBounds();
    const auto width = juce::jmin (buttonWidth, card.getWidth());
    const auto top = card.getBottom() + buttonGap;
    // Shrinks rather than overruns the page: with the card's bottom at 350 the button starts at
    // 400, so a page 420 high leaves it 20 of its 40.
    nextButton.setBounds (card.getRight() - width, top, width, juce::jlimit (0, buttonHeight, getHeight() - top));
}
