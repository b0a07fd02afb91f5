/*
 * Owns a chooser's items, stacks them in rows and records the last one clicked; the shared radio
 * group turns the others off.
 */
#include "zarn_ChooserListItemContainer.h"

ChooserListItemContainer::ChooserListItemContainer()
{
    setOpaque (true);
    setWantsKeyboardFocus (false);
}

ChooserListItemContainer::~ChooserListItemContainer() = default;

void ChooserListItemContainer::addItem (std::unique_ptr<ChooserListItem> item)
{
    auto* added = items.add (item.release());
    addAndMakeVisible (added);
    added->setRadioGroupId (radioGroupId);
    added->onClick = [this, added] {
        selected = added;

        if (onSelectionChanged != nullptr)
            onSelectionChanged();
    };

    resized();
}

void ChooserListItemContainer::selectItem (int index)
{
    // An index out of range gives nullptr and does nothing. The synchronous notification runs
    // onClick, which records the selection.
    if (auto* item = items[index])
        item->setToggleState (true, juce::sendNotificationSync);
}

void ChooserListItemContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
}

void ChooserListItemContainer::resized()
{
    int y = 0;

    for (auto* item : items)
    {
        // Rows are cut at the bottom edge: at height 60 the third row gets 10 px and the fourth 0.
        item->setBounds (0, y, getWidth(), juce::jlimit (0, rowHeight, getHeight() - y));
        y += rowHeight;
    }
}

void layoutListInViewport (juce::Viewport& viewport, ChooserListItemContainer& list)
{
    const auto width = viewport.getWidth() - (viewport.isVerticalScrollBarShown() ? viewport.getScrollBarThickness() : 0);
    list.setSize (juce::jmax (0, width), juce::jmax (list.getItemsHeight(), viewport.getHeight()));
}
