/*
 * Shows the loaded files as a scrolling list that follows a ValueTree. The constructor makes a
 * button for each child already there and then listens, so later additions and removals change the
 * buttons one at a time. Each such change ends in resized(), because the list's height depends on
 * the number of buttons.
 */
#include "zarn_UnionFormLoadedRinsComponent.h"

namespace zarn
{
UnionFormLoadedRinsComponent::UnionFormLoadedRinsComponent (juce::ValueTree rinFileList)
    : rinFiles (std::move (rinFileList))
{
    closeAllButton.onClick = [this] {
        if (onCloseAll)
            onCloseAll();
    };

    // False leaves ownership with this class: buttonList is a member, and the viewport must not
    // delete it.
    viewport.setViewedComponent (&buttonList, false);
    addAndMakeVisible (closeAllButton);
    addAndMakeVisible (viewport);

    for (const auto& rinFile : rinFiles)
        addEntry (rinFile);

    rinFiles.addListener (this);
}

UnionFormLoadedRinsComponent::~UnionFormLoadedRinsComponent()
{
    rinFiles.removeListener (this);
    viewport.setViewedComponent (nullptr, false);
}

void UnionFormLoadedRinsComponent::addEntry (const juce::ValueTree& rinFile)
{
    auto* button = buttonList.addButton (rinFile);
    // Switching the button off again at each click keeps an entry from staying selected.
    button->onClick = [button] { button->setToggleState (false, juce::dontSendNotification); };
}

void UnionFormLoadedRinsComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // A ValueTree listener also hears changes deeper in the tree, and only direct children of the
    // list have a button.
    if (parent != rinFiles)
        return;

    addEntry (child);
    resized();
}

void UnionFormLoadedRinsComponent::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    if (parent != rinFiles)
        return;

    // The index is the place the child had in the tree, so the buttons must stand in the same
    // order as the children.
    buttonList.removeButton (index);
    resized();
}

void UnionFormLoadedRinsComponent::paint (juce::Graphics& g)
{
    g.setColour (Palette::midGrey);
    g.setFont (Fonts::getMontserratSemiBold().withHeight (18.0f));
    g.drawText ("Loaded RINs", juce::Rectangle<int> (30, 10, getWidth(), 20), juce::Justification::centredLeft, true);
}

void UnionFormLoadedRinsComponent::resized()
{
    closeAllButton.setBounds (getWidth() - 95, 10, 65, 18);
    viewport.setBounds (0, 40, getWidth(), juce::jmax (0, getHeight() - 40));
    // Files more than the view holds scroll up and down only: the list leaves room for the bar.
    const auto height = 20 * buttonList.getNumButtons();
    // The viewport gets its bounds first because its size is read here. Eight files need 160
    // pixels: a view 150 high gives up the bar's width, one 200 high does not. Keeping the old x
    // and y preserves the scroll position.
    buttonList.setBounds (buttonList.getX(), buttonList.getY(),
                          juce::jmax (0, viewport.getWidth() - (height > viewport.getHeight() ? viewport.getScrollBarThickness() : 0)), height);
}
} // namespace zarn
