/*
 * Adapts the searchable list to plain strings by turning the base's selection, cleared-text and
 * close events into two owner callbacks. These are looked up when an event fires, so the owner can
 * assign them after construction.
 */
namespace zarn
{
SearchableStringBox::SearchableStringBox (bool withCloseButton)
    : SearchableListBox<SearchableString> (withCloseButton)
{
    onItemSelected = [this] (const SearchableString& item) {
        if (onStringSelected != nullptr)
            onStringSelected (item.string);
    };

    onTextCleared = [this] { dismiss(); };
    onCloseClicked = [this] { dismiss(); };
}

std::unique_ptr<SearchableStringBox> SearchableStringBox::create (const juce::StringArray& strings, bool withCloseButton)
{
    if (strings.isEmpty())
        return {};

    auto box = std::make_unique<SearchableStringBox> (withCloseButton);
    box->setStrings (strings);
    return box;
}

void SearchableStringBox::setStrings (const juce::StringArray& strings)
{
    auto list = std::make_shared<juce::Array<SearchableString>>();
    list->ensureStorageAllocated (strings.size());

    for (auto& s : strings)
        list->add (SearchableString (s));

    setItems (std::move (list));
}

// Runs a copy of the callback, since deleting the box would otherwise destroy the function object
// while it is executing.
void SearchableStringBox::dismiss()
{
    // The owner may delete this box from the callback: nothing of it is touched afterwards.
    if (auto callback = onDismiss)
        callback();
}
} // namespace zarn
