/*
 * Geometry runs from the text down: the wrapped title and text, with whatever parts a page adds
 * under them, set the card, and the card sets the button and the content height. Painting, placing
 * and measuring all go through getCardBounds, so they agree for a given width. The card is worked
 * out afresh on each call, so a derived page changes it through its overrides and has no stored
 * size to refresh.
 */
#include "zarn_ReportPromptComponent.h"

#include "zarn_ReportTypeSelectionComponent.h"

namespace
{
constexpr int margin = 50;
constexpr int titleTop = 25;
constexpr int titleHeight = 35;
constexpr int textGap = 15;
constexpr int partsGap = 15;
constexpr int cardBottomGap = 25;
constexpr int buttonGap = 50;
constexpr int buttonHeight = 40;
const juce::Colour inkColour (zarn::Palette::darkText);
} // namespace

ReportPromptComponent::ReportPromptComponent (const juce::String& promptTitle, const juce::String& promptText,
                                              const juce::String& buttonText, int width, int cap)
    : zarn::ViewportChild (promptTitle),
      title (promptTitle),
      text (promptText),
      titleLabel (promptTitle, zarn::Fonts::getMontserratBold().withHeight (20.0f), inkColour),
      textLabel (promptText, zarn::Fonts::getMontserratRegular().withHeight (17.0f), inkColour, juce::Justification::topLeft),
      nextButton (buttonText.isEmpty() ? juce::String ("NEXT >") : buttonText),
      buttonWidth (width),
      cardHeightCap (cap)
{
    addAndMakeVisible (titleLabel);
    addAndMakeVisible (textLabel);
    addAndMakeVisible (nextButton);
    setWantsKeyboardFocus (true);
}

int ReportPromptComponent::getInnerWidth() const
{
    // Four margins: on each side one outside the card and one inside it. A width of 600 leaves
    // 400; 200 or less leaves 0.
    return juce::jmax (0, getWidth() - 4 * margin);
}

int ReportPromptComponent::getTextBottom() const
{
    const auto width = getInnerWidth();
    // Measured from the card's top, not the page's. A one-line title and a text 40 high give 25 +
    // 35 + 15 + 40 = 115.
    return titleTop + juce::jmax (titleHeight, titleLabel.getHeightFor (width)) + textGap + textLabel.getHeightFor (width);
}

int ReportPromptComponent::getPartsTop (int leastTop) const
{
    return juce::jmax (leastTop, getTextBottom() + partsGap);
}

int ReportPromptComponent::getPartsHeight (int)
{
    return 0;
}

juce::Rectangle<int> ReportPromptComponent::getCardBounds() const
{
    // The cast is needed because getPartsHeight is not const. An override must not ask for the
    // card's bounds, as that would come straight back here.
    const auto parts = const_cast<ReportPromptComponent*> (this)->getPartsHeight (getInnerWidth());
    // With the text ending at 115, no parts need 140; parts 60 high start at 130 at the earliest
    // and need 215. The cap wins when it is larger.
    const auto needed = (parts > 0 ? getPartsTop (getLeastPartsTop()) + parts : getTextBottom()) + cardBottomGap;
    return { margin, margin, juce::jmax (0, getWidth() - 2 * margin), juce::jmax (cardHeightCap, needed) };
}

int ReportPromptComponent::getContentHeight()
{
    return getCardBounds().getBottom() + buttonGap + buttonHeight + margin;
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
}

void ReportPromptComponent::resized()
{
    const auto card = getCardBounds();
    const auto width = getInnerWidth();
    const auto x = card.getX() + margin;
    const auto titleLines = juce::jmax (titleHeight, titleLabel.getHeightFor (width));
    titleLabel.setBounds (x, card.getY() + titleTop, width, titleLines);
    textLabel.setBounds (x, titleLabel.getBottom() + textGap, width, textLabel.getHeightFor (width));

    const auto buttonW = juce::jmin (buttonWidth, card.getWidth());
    const auto top = card.getBottom() + buttonGap;
    // The button gives up height when the page is shorter than its content, down to 0 but never
    // negative.
    nextButton.setBounds (card.getRight() - buttonW, top, buttonW, juce::jlimit (0, buttonHeight, getHeight() - top));
}
