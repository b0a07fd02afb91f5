/*
 * Lets a session type be chosen inside the studio's list item: the choice goes into the item's own
 * record before the click that reports it, and the box shows only while toggled on.
 */
#include "zarn_StudioListItem.h"

StudioListItem::StudioListItem (const Record& studio)
    : AssociationListItem (studio.name), record (studio)
{
    int id = 1;

    // A blank display name is skipped without using up an id.
    for (const auto& value : zarn::DdexValues::getValuesForCategory (zarn::Participant::studioCategory()))
        if (value.displayName.isNotEmpty())
            sessionTypeBox.addItem (value.displayName, id++);

    addChildComponent (sessionTypeBox);

    sessionTypeBox.onSelectionChange = [this] {
        record.sessionType = sessionTypeBox.getText();
        // Clicking the selected item again hands the session type to the list's owner.
        triggerClick();
    };
}

StudioListItem::~StudioListItem() = default;

void StudioListItem::buttonStateChanged()
{
    sessionTypeBox.setVisible (getToggleState());
}

void StudioListItem::resized()
{
    AssociationListItem::resized();
    // In an item 100 wide the box shrinks to 98 at x 1.
    const auto boxWidth = juce::jmin (getWidth() - 2, 150);
    sessionTypeBox.setBounds (getWidth() - 2 - boxWidth + 1, 1, boxWidth, getHeight() - 2);
}
