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

void ComboBox::ensureItems()
{
    if (deferredItems == nullptr)
        return;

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
