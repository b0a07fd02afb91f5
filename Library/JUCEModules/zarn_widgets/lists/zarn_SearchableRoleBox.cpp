namespace zarn
{
SearchableRoleBox::SearchableRoleBox (const Role& roleToEdit)
    : SearchableListBox<SearchableRole> (false),
      role (roleToEdit)
{
    items = buildRoleItems();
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
    // The vocabulary is fixed: built once, every box shares the strings.
    static const auto all = [] {
        juce::Array<SearchableRole> roles;

        for (auto& category : DdexValues::getCategories())
            for (auto& value : DdexValues::getValuesForCategory (category))
                roles.add (SearchableRole (value));

        return roles;
    }();

    return all;
}

void SearchableRoleBox::showCurrentRole()
{
    auto text = SearchableRole::getRoleDisplayText (role.category.get(), role.detail.get());

    if (text != getEditor().getText())
        showChosenText (text);
}

void SearchableRoleBox::updateResults (const juce::String& query)
{
    juce::StringArray exact, others;

    for (auto& item : items)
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
