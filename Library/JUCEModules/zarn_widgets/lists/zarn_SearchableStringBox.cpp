namespace zarn
{
SearchableStringBox::SearchableStringBox (bool withCloseButton)
    : SearchableListBox<SearchableString> (withCloseButton)
{
    onItemSelected = [this] (const SearchableString& item)
    {
        if (onStringSelected != nullptr)
            onStringSelected (item.string);
    };
}

void SearchableStringBox::setStrings (const juce::StringArray& strings)
{
    items.clearQuick();

    for (auto& s : strings)
        items.add (SearchableString (s));
}
} // namespace zarn
