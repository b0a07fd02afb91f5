/*
 * Lets a publisher's split be typed inside its list item: each change goes into the item's own
 * record before the click that reports it, and the field shows only while the item is toggled on.
 */
#include "zarn_PublisherListItem.h"

PublisherListItem::PublisherListItem (const Record& publisher)
    : AssociationListItem (publisher.name), record (publisher)
{
    splitField.setTextToShowWhenEmpty ("Split", zarn::Palette::hintGrey);
    splitField.setText (record.split, false);
    addChildComponent (splitField);

    splitField.onChange = [this] {
        record.split = splitField.getText();
        // Clicking the selected item again hands the new split to the list's owner.
        triggerClick();
    };
}

PublisherListItem::~PublisherListItem() = default;

void PublisherListItem::buttonStateChanged()
{
    splitField.setVisible (getToggleState());
}

void PublisherListItem::resized()
{
    AssociationListItem::resized();
    // An item 300 wide gets a field of 75 at x 224, ending one pixel before the right edge.
    const auto fieldWidth = juce::jmin (getWidth() - 2, 75);
    splitField.setBounds (getWidth() - 2 - fieldWidth + 1, 1, fieldWidth, getHeight() - 2);
}
