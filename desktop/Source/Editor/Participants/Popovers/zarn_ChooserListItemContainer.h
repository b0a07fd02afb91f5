#pragma once

#include "zarn_ChooserListItem.h"

/**
    The white list of a chooser: its items stacked in rows of 25 px, one radio group, at most
    one selected. A click on an item selects it and then runs onSelectionChanged.
*/
class ChooserListItemContainer : public juce::Component
{
public:
    static constexpr int rowHeight = 25;
    static constexpr int radioGroupId = 0xfe23;

    ChooserListItemContainer();
    ~ChooserListItemContainer() override;

    /** Appends the item (owned) at the bottom of the list. */
    void addItem (std::unique_ptr<ChooserListItem> item);

    int getNumItems() const noexcept { return items.size(); }
    ChooserListItem* getItem (int index) const noexcept { return items[index]; }
    int indexOf (const ChooserListItem* item) const noexcept { return items.indexOf (item); }

    /** The item clicked last, or nullptr before the first click. */
    ChooserListItem* getSelectedItem() const noexcept { return selected; }

    /** Turns the item on as a click does, notifying at once. */
    void selectItem (int index);

    /** The height the items need. */
    int getItemsHeight() const noexcept { return items.size() * rowHeight; }

    std::function<void()> onSelectionChanged;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::OwnedArray<ChooserListItem> items;
    ChooserListItem* selected = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChooserListItemContainer)
};

using AliasListItemContainer = ChooserListItemContainer;
using AssociationListItemContainer = ChooserListItemContainer;

/** Sizes a list inside its viewport: the viewport's width less the scroll bar when one shows,
    and at least the viewport's height. */
void layoutListInViewport (juce::Viewport& viewport, ChooserListItemContainer& list);
