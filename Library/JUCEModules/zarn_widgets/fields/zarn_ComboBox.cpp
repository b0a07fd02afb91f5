/*
 * Keeps a shared list of items back until something needs them, then turns them into real menu
 * items. Opening the list, pressing a key or selecting a deferred id leads to ensureItems(), after
 * which the base class answers alone. Until then the selected id is found by comparing the shown
 * text with the list.
 */
namespace zarn
{
ComboBox::ComboBox (const juce::String& textWhenNothingSelected)
{
    setTextWhenNothingSelected (textWhenNothingSelected);
    setTextWhenNoChoicesAvailable ("(no choices)");
}

ComboBox::~ComboBox() = default;

void ComboBox::deferItems (std::shared_ptr<const DeferredItems> items)
{
    deferredItems = std::move (items);
}

const ComboBox::DeferredItem* ComboBox::findDeferredItem (int id) const noexcept
{
    if (deferredItems != nullptr && id != 0)
        for (const auto& item : *deferredItems)
            if (item.id == id)
                return &item;

    return nullptr;
}

int ComboBox::getSelectedId() const
{
    // An id from the added items wins; the deferred list is searched only when that gives 0.
    if (const auto added = juce::ComboBox::getSelectedId(); added != 0 || deferredItems == nullptr)
        return added;

    const auto text = getText();

    for (const auto& item : *deferredItems)
        if (item.text == text)
            return item.id;

    return 0;
}

void ComboBox::setSelectedId (int newItemId, juce::NotificationType notification)
{
    // Choosing an item is a need of the items: the box then behaves as with them all along.
    if (findDeferredItem (newItemId) != nullptr)
        ensureItems();

    juce::ComboBox::setSelectedId (newItemId, notification);
}

void ComboBox::clear (juce::NotificationType notification)
{
    // Dropped as well, or the old items would join the emptied box at its next use.
    deferredItems = nullptr;
    juce::ComboBox::clear (notification);
}

void ComboBox::ensureItems()
{
    if (deferredItems == nullptr)
        return;

    // Taken out of the member before adding, so a nested call finds nothing deferred and no item
    // is added twice.
    const auto items = std::move (deferredItems);
    deferredItems = nullptr;

    for (const auto& item : *items)
    {
        addItem (item.text, item.id);

        if (item.separatorAfter)
            addSeparator();
    }

    // The text shown so far now selects its item, without a change to tell.
    setText (getText(), juce::dontSendNotification);
}

void ComboBox::showPopup()
{
    ensureItems();
    ValueBackedComboBox::showPopup();
}

bool ComboBox::keyPressed (const juce::KeyPress& key)
{
    ensureItems();
    return ValueBackedComboBox::keyPressed (key);
}

} // namespace zarn
