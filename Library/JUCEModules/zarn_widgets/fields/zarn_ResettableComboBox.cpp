namespace zarn
{
void ResettableComboBox::ResetListener::comboBoxChanged (juce::ComboBox* comboBox)
{
    // Registered after the value backer, so this runs first and the backer copies the empty text.
    if (comboBox != nullptr && comboBox->getSelectedId() == resetItemId)
        comboBox->setSelectedId (0, juce::sendNotificationSync);
}

ResettableComboBox::ResettableComboBox (const juce::String& text)
    : resetText (text)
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
} // namespace zarn
