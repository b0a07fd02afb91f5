/*
 * Looks up countries in one shared table, by code or by name, the first match winning.
 */
namespace zarn
{
juce::String Country::getCountryForCode (const juce::String& code, bool logIfMissing)
{
    for (const auto& entry : getCountries())
        if (entry.code == code)
            return entry.name;

    // The code is logged as given; countryForTerritoryCode passes false and logs it sanitised.
    if (logIfMissing)
        juce::Logger::writeToLog ("Country::getCountryForCode - No country found for code: " + code);

    return {};
}

juce::String Country::getCodeForCountry (const juce::String& name)
{
    for (const auto& entry : getCountries())
        if (entry.name == name)
            return entry.code;

    return {};
}
} // namespace zarn
