/*
 * Builds the two menus of the page, each a pair of buttons stacked from the top at the menu's own
 * row height.
 */
#include "zarn_SagFormMenus.h"

namespace zarn
{
namespace
{
void stack (juce::Component& owner, juce::Component& first, juce::Component& second, int rowHeight)
{
    const auto w = owner.getWidth();
    // The second button gets what the first leaves: with a height of 40 and rows of 30, they are
    // 30 and 10 high, and never negative.
    const auto h1 = juce::jmin (owner.getHeight(), rowHeight);
    first.setBounds (0, 0, w, h1);
    second.setBounds (0, h1, w, juce::jmin (juce::jmax (0, owner.getHeight() - h1), rowHeight));
}
} // namespace

SagFormNavigationMenu::SagFormNavigationMenu()
{
    for (auto* button : { &sessionDetailsButton, &participantsButton })
    {
        button->setRadioGroupId (200);
        addAndMakeVisible (button);
    }
}

void SagFormNavigationMenu::resized()
{
    stack (*this, sessionDetailsButton, participantsButton, rowHeight);
}

SagFormOperationsMenu::SagFormOperationsMenu()
{
    addAndMakeVisible (loadButton);
    addAndMakeVisible (exportButton);
}

void SagFormOperationsMenu::resized()
{
    stack (*this, loadButton, exportButton, rowHeight);
}
} // namespace zarn
