namespace zarn
{
SearchableRoleBox::SearchableRoleBox (const Role& roleToEdit)
    : SearchableListBox<SearchableRole> (false),
      role (roleToEdit)
{
    setItems (getRoleItems());
    showCurrentRole();

    onItemSelected = [this] (const SearchableRole& chosen) {
        role.category = chosen.role.category;
        role.detail = chosen.role.displayName;
    };

    onTextCleared = [this] {
        role.category = juce::String();
        role.detail = juce::String();
    };
}

juce::Array<SearchableRole> SearchableRoleBox::buildRoleItems()
{
    juce::Array<SearchableRole> roles;

    for (auto& category : DdexValues::getCategories())
        for (auto& value : DdexValues::getValuesForCategory (category))
            roles.add (SearchableRole (value));

    return roles;
}

std::shared_ptr<const juce::Array<SearchableRole>> SearchableRoleBox::getRoleItems()
{
    // The vocabulary is fixed: built once, and every box searches that one list (a copy a box
    // held tens of kilobytes, on a page of a thousand participants with a box per role).
    static const auto all = std::make_shared<const juce::Array<SearchableRole>> (buildRoleItems());
    return all;
}

void SearchableRoleBox::showCurrentRole()
{
    auto text = SearchableRole::getRoleDisplayText (role.category.get(), role.detail.get());

    if (text != getText())
        showChosenText (text);
}

void SearchableRoleBox::updateResults (const juce::String& query)
{
    juce::StringArray exact, others;

    for (auto& item : getItems())
    {
        if (! item.matches (query))
            continue;

        if (item.role.displayName.equalsIgnoreCase (query))
            exact.add (item.getDisplayText());
        else
            others.add (item.getDisplayText());
    }

    exact.addArray (others);
    showResults (exact);
}
} // namespace zarn
