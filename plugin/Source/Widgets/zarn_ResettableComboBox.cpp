/*
 * Adds the reset item and a private listener that turns picking it into no selection.
 */
#include "zarn_ResettableComboBox.h"

ResettableComboBox::ResettableComboBox (const juce::String& resetTextToUse)
    : juce::ComboBox (juce::String()), resetText (resetTextToUse)
{
    addResetItem();
    addListener (&resetListener);
}

ResettableComboBox::~ResettableComboBox()
{
    removeListener (&resetListener);
}

void ResettableComboBox::addResetItem()
{
    if (resetText.isNotEmpty())
        addItem (resetText, resetItemId);
}

void ResettableComboBox::ResetListener::comboBoxChanged (juce::ComboBox* box)
{
    // The synchronous change calls this listener again, which then sees id 0 and stops.
    if (box->getSelectedId() == resetItemId)
        box->setSelectedId (0, juce::sendNotificationSync);
}
