/*
 * Tests a string item against a query by case-insensitive substring search.
 */
namespace zarn
{
bool SearchableString::matches (const juce::String& query) const
{
    return query.isEmpty() || string.indexOfIgnoreCase (query) >= 0;
}
} // namespace zarn
