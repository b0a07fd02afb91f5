/*
 * Cleans text taken from a file before it reaches the log, and wraps the country lookup so that an
 * unknown code is logged in cleaned form only.
 */
namespace zarn
{
juce::String sanitiseForLog (const juce::String& fileText, int maxLength)
{
    juce::String clean;
    int length = 0;

    for (auto p = fileText.getCharPointer(); ! p.isEmpty(); ++p)
    {
        // Tested before appending, so a text of exactly maxLength characters stays whole; with a
        // limit of 3, "abcd" gives "abc...".
        if (length == maxLength)
            return clean + "...";

        const auto c = *p;
        const auto isControl = c < 0x20 || (c >= 0x7f && c <= 0x9f); // C0, DEL and C1 (NEL among them)
        clean << (isControl || c == 0x2028 || c == 0x2029 ? (juce::juce_wchar) ' ' : c);
        ++length;
    }

    return clean;
}

juce::String countryForTerritoryCode (const juce::String& territoryCode)
{
    // Passing false keeps the lookup from logging the raw code.
    auto name = Country::getCountryForCode (territoryCode, false);

    if (name.isEmpty())
        juce::Logger::writeToLog ("Country::getCountryForCode - No country found for code: "
                                  + sanitiseForLog (territoryCode));

    return name;
}
} // namespace zarn
