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

ResettableComboBox::ResettableComboBox (ItemsOnNeed)
    : resetText (resetItem().text)
{
    addListener (&resetListener);
}

ResettableComboBox::~ResettableComboBox()
{
    removeListener (&resetListener);
}

std::shared_ptr<const ComboBox::DeferredItems> ResettableComboBox::twoDigitItems (int n)
{
    static std::map<int, std::weak_ptr<const DeferredItems>> shared;
    auto& cached = shared[n];
    auto items = cached.lock();

    if (items == nullptr)
    {
        auto made = std::make_shared<DeferredItems>();
        made->push_back (resetItem());

        for (int i = 1; i <= n; ++i)
            made->push_back ({ juce::String (i).paddedLeft ('0', 2), i });

        cached = items = std::move (made);
    }

    return items;
}

void ResettableComboBox::addResetItem()
{
    if (resetText.isNotEmpty())
        addItem (resetText, resetItemId);
}

void ResettableComboBox::valueChanged (juce::Value& value)
{
    // With the reset item there, showing the reset text has selected it and the reset listener
    // clears the box when told; without it, the box clears itself the same way.
    if (getDeferredItems() != nullptr && resetText.isNotEmpty() && getText() == resetText
        && juce::ComboBox::getSelectedId() != resetItemId)
        setSelectedId (0, juce::sendNotificationAsync);

    ComboBox::valueChanged (value);
}
} // namespace zarn
