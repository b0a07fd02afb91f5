/*
 * Joins the RIN 1.0 category tables into one vocabulary and searches it. One array pairs each
 * category name with the function that returns its table, and both the joined list and the
 * category lookup walk that array. Searches choose between the joined list and a single table,
 * then return a copy of the first match. A category missing from the array would therefore be
 * absent from every lookup here, even if its table function exists.
 */
namespace zarn
{
namespace
{
using LegacyTable = const juce::Array<DdexValue>& (*) ();

// Holds a function instead of a table, so the array needs no table at program start; a table is
// fetched only when its category is asked for.
struct LegacyCategory
{
    const char* name;
    LegacyTable table;
};

// The category tables in the order in which getAll() joins them.
const LegacyCategory legacyCategories[] {
    { "Brass", &LegacyRoles::getBrassValues },
    { "Contributor", &LegacyRoles::getContributorValues },
    { "Drums", &LegacyRoles::getDrumsValues },
    { "Engineer", &LegacyRoles::getEngineerValues },
    { "Guitar / Fretted", &LegacyRoles::getGuitarFrettedValues },
    { "Keyboard / Piano", &LegacyRoles::getKeyboardPianoValues },
    { "Music Group", &LegacyRoles::getMusicGroupValues },
    { "Strings (Orchestral)", &LegacyRoles::getOrchestralStringsValues },
    { "Organization", &LegacyRoles::getOrganizationValues },
    { "Other Instrument", &LegacyRoles::getOtherInstrumentValues },
    { "Percussion (Pitched)", &LegacyRoles::getPitchedPercussionValues },
    { "Percussion", &LegacyRoles::getPercussionValues },
    { "Production", &LegacyRoles::getProductionValues },
    { "Reed Instrument", &LegacyRoles::getReedInstrumentValues },
    { "Stringed Instrument", &LegacyRoles::getStringedInstrumentValues },
    { "Studio", &LegacyRoles::getStudioValues },
    { "Synthesizer / Sequencer", &LegacyRoles::getSynthesizerSequencerValues },
    { "Voice", &LegacyRoles::getVoiceValues },
    { "Wind Instrument", &LegacyRoles::getWindInstrumentValues },
};

// An empty category selects all records; an unknown one selects the empty list, so the search
// finds nothing.
const juce::Array<DdexValue>& legacySearchList (const juce::String& category)
{
    return category.isEmpty() ? LegacyRoles::getAll() : LegacyRoles::getValuesForCategory (category);
}
} // namespace

const juce::Array<DdexValue>& LegacyRoles::getAll()
{
    // Copies the records of every table once, in array order. That order decides which record wins
    // when a search without a category meets the same text twice: one in "Brass" comes before one
    // in "Wind Instrument".
    static const auto all = [] {
        juce::Array<DdexValue> result;

        for (const auto& category : legacyCategories)
            result.addArray (category.table());

        return result;
    }();

    return all;
}

const juce::Array<DdexValue>& LegacyRoles::getValuesForCategory (const juce::String& category)
{
    // Compares names one by one and calls only the matching table function, so a lookup does not
    // fetch the other tables.
    for (const auto& entry : legacyCategories)
        if (category == entry.name)
            return entry.table();

    // Static because the caller receives a reference, which must outlive this call.
    static const juce::Array<DdexValue> empty;
    return empty;
}

DdexValue LegacyRoles::findByValue (const juce::String& value, const juce::String& category)
{
    return detail::findFirst (legacySearchList (category), value, &DdexValue::value);
}

DdexValue LegacyRoles::findByDisplayName (const juce::String& displayName, const juce::String& category)
{
    return detail::findFirst (legacySearchList (category), displayName, &DdexValue::displayName);
}

juce::StringArray LegacyRoles::getInstrumentCategories()
{
    // Leaves out "Contributor", "Engineer", "Organization", "Production" and "Studio" from the 19
    // categories. The list is returned by value, so a caller that edits it does not alter the
    // static one.
    static const juce::StringArray categories { "Brass",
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
                                                "Voice",
                                                "Wind Instrument" };
    return categories;
}
} // namespace zarn
