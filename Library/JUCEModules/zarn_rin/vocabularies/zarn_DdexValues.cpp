/*
 * Answers questions about the value table by exact text and by position. The records come from
 * getAll(); on first use they are copied into one list per category, and the category lookups read
 * those lists. Searches pick either the whole table or one such list and return a copy of the
 * first match. The participant and writer/publisher views turn a type name into categories or
 * fixed positions and join the records found there, so they depend on the category spellings and
 * on the record order in the table.
 */
namespace zarn
{
namespace
{
const juce::Array<DdexValue>& emptyValueList()
{
    static const juce::Array<DdexValue> empty;
    return empty;
}

// Groups copies of the table's records by category, keeping table order within each list. The
// static is initialised once, with other threads waiting for it, and is only read afterwards, so
// references into it stay valid without a lock.
const std::unordered_map<juce::String, juce::Array<DdexValue>>& categoryMap()
{
    static const auto map = [] {
        std::unordered_map<juce::String, juce::Array<DdexValue>> result;

        // The known categories are entered first, because the loop below only adds to lists that
        // exist.
        for (const auto& category : DdexValues::getCategories())
            result.emplace (category, juce::Array<DdexValue>());

        for (const auto& entry : DdexValues::getAll())
        {
            auto found = result.find (entry.category);

            // A record whose category is not in getCategories() gets no list; only a search of the
            // whole table can find it.
            if (found != result.end())
                found->second.add (entry);
        }

        return result;
    }();

    return map;
}

// An empty category means no restriction, while an unknown one leads to the empty list, so a
// misspelt category finds nothing instead of falling back to the whole table.
const juce::Array<DdexValue>& searchList (const juce::String& category)
{
    return category.isEmpty() ? DdexValues::getAll() : DdexValues::getValuesForCategory (category);
}
} // namespace

juce::StringArray DdexValues::getCategories()
{
    return { "Brass",
             "Contributor",
             "Drums",
             "Engineer",
             "Guitar / Fretted",
             "Keyboard / Piano",
             "Music Group",
             "Strings (Orchestral)",
             "Organization",
             "Other Instrument",
             "Percussion (Pitched)",
             "Percussion",
             "Production",
             "Reed Instrument",
             "Stringed Instrument",
             "Studio",
             "Synthesizer / Sequencer",
             "Voice",
             "Wind Instrument" };
}

const juce::Array<DdexValue>& DdexValues::getValuesForCategory (const juce::String& category)
{
    const auto& map = categoryMap();
    auto found = map.find (category);
    return found != map.end() ? found->second : emptyValueList();
}

DdexValue DdexValues::findByValue (const juce::String& value, const juce::String& category)
{
    return detail::findFirst (searchList (category), value, &DdexValue::value);
}

DdexValue DdexValues::findByDisplayName (const juce::String& displayName, const juce::String& category)
{
    return detail::findFirst (searchList (category), displayName, &DdexValue::displayName);
}

DdexValue DdexValues::getPublisherValue()
{
    // The publisher is found by position, so a record inserted before it in "Organization" would
    // change the result.
    return getSecond (getValuesForCategory ("Organization"));
}

DdexValue DdexValues::getSecond (const juce::Array<DdexValue>& values)
{
    // The size test must come first, as index 1 exists only from two records up.
    return values.size() >= 2 ? values.getReference (1) : DdexValue();
}

juce::StringArray DdexValues::getCategoriesForParticipantType (const juce::String& participantType)
{
    if (participantType == "Engineer + Studio")
        return { "Engineer", "Studio" };

    if (participantType == "Organization")
        return { "Organization", "Studio" };

    if (participantType == "Performer" || participantType == "Instrumentalist")
    {
        juce::StringArray categories { "Brass",
                                       "Drums",
                                       "Guitar / Fretted",
                                       "Keyboard / Piano",
                                       "Music Group",
                                       "Strings (Orchestral)",
                                       "Other Instrument",
                                       "Percussion (Pitched)",
                                       "Percussion",
                                       "Reed Instrument",
                                       "Stringed Instrument",
                                       "Synthesizer / Sequencer",
                                       "Wind Instrument" };

        // "Voice" is all that separates the two types: 14 categories for "Performer", 13 for
        // "Instrumentalist". It is appended after "Wind Instrument", unlike in getCategories().
        if (participantType == "Performer")
            categories.add ("Voice");

        return categories;
    }

    if (participantType == "Professional")
    {
        // Works on a fresh copy of the 19 names and leaves 17, so a category added to
        // getCategories() is offered here too.
        auto categories = getCategories();
        categories.removeString ("Organization");
        categories.removeString ("Studio");
        return categories;
    }

    return {};
}

juce::Array<DdexValue> DdexValues::getValuesForWriterPublisherType (const juce::String& type)
{
    // Unknown texts must stop here: they differ from both "Publisher" and "Writer", so they would
    // pass both tests below and receive both groups.
    if (! ParticipantTypes::getWriterPublisherTypes().contains (type))
        return {};

    juce::Array<DdexValue> result;

    if (type != "Publisher")
    {
        // The musical-work contributor roles among the "Contributor" records.
        const auto& contributors = getValuesForCategory ("Contributor");

        // These are positions in table order, so reordering "Contributor" changes which roles are
        // offered. Positions beyond the end of the list are skipped.
        for (auto index : { 0, 4, 11, 12, 14, 15, 16, 18 })
            if (juce::isPositiveAndBelow (index, contributors.size()))
                result.add (contributors.getReference (index));
    }

    // "Writer + Publisher" passes both tests, which puts the publisher record after the
    // contributors: 8 + 1 = 9 records.
    if (type != "Writer")
    {
        const auto& organizations = getValuesForCategory ("Organization");

        if (organizations.size() >= 2)
            result.add (organizations.getReference (1));
    }

    return result;
}

juce::Array<DdexValue> DdexValues::getValuesForParticipantType (const juce::String& participantType)
{
    juce::Array<DdexValue> values;

    for (const auto& category : getCategoriesForParticipantType (participantType))
        values.addArray (getValuesForCategory (category));

    return values;
}
} // namespace zarn
