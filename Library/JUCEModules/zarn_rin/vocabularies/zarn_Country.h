#pragma once

namespace zarn
{
/**
    The 249 countries the system knows, each a name with its ISO 3166-1 alpha-2 code: first
    the ten common countries (up to "Spain"), then the others by name.

    Lookups scan from the first entry and compare exactly (same case, no trimming).
*/
class Country
{
public:
    struct Entry
    {
        juce::String name;
        juce::String code;
    };

    /** The whole table, built on first use. */
    static const juce::Array<Entry>& getCountries();

    /** The name of the country with this code, or an empty string. When none has it and
        logIfMissing is true, writes "Country::getCountryForCode - No country found for code: "
        followed by the code to the current logger. */
    static juce::String getCountryForCode (const juce::String& code, bool logIfMissing);

    /** The code of the country with this name, or an empty string. Never logs. */
    static juce::String getCodeForCountry (const juce::String& name);

    /** The number of common countries at the top of the table, after which selectors put a separator. */
    static constexpr int numCommonCountries = 10;

private:
    Country() = delete;
};
} // namespace zarn
