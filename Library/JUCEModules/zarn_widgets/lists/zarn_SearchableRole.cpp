/*
 * Turns a role into one line of text, name then category, and such a line back into a role.
 * Searching uses the same line, so "horn – b" finds "Alpen Horn – Brass".
 */
namespace zarn
{
SearchableRole::SearchableRole (const DdexValue& value)
    : role (value),
      displayText (value.displayName + getSeparator() + value.category)
{
}

const juce::String& SearchableRole::getSeparator()
{
    static const juce::String separator (juce::CharPointer_UTF8 (" \xe2\x80\x93 "));
    return separator;
}

juce::String SearchableRole::getRoleDisplayText (const juce::String& category, const juce::String& detail)
{
    if (category.isEmpty())
        return {};

    return detail + getSeparator() + category;
}

bool SearchableRole::matches (const juce::String& query) const
{
    return query.isEmpty() || getDisplayText().indexOfIgnoreCase (query) >= 0;
}

juce::String SearchableRole::getDisplayText() const
{
    return role.displayName + getSeparator() + role.category;
}

void SearchableRole::setFromText (const juce::String& text)
{
    auto& separator = getSeparator();
    // Without a separator the whole text becomes the name and the category stays empty, so all
    // values are searched.
    auto name = text.upToFirstOccurrenceOf (separator, false, false);
    auto category = text.fromFirstOccurrenceOf (separator, false, false);

    const auto& candidates = category.isNotEmpty() ? DdexValues::getValuesForCategory (category)
                                                   : DdexValues::getAll();
    // Cleared first, so that a text matching no candidate leaves an empty role, while displayText
    // still keeps that text.
    role = {};

    for (auto& candidate : candidates)
    {
        if (candidate.displayName == name)
        {
            role = candidate;
            break;
        }
    }

    displayText = text;
}
} // namespace zarn
