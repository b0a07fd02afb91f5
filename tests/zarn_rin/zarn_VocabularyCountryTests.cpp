/*
 * Checks the country table's order and content, and then the lookups from code to name and from
 * name to code. The table holds a short group of common countries followed by the rest by name,
 * with one exception to that order. Lookups match exactly and give an empty string when nothing is
 * found. Only the lookup by code can log a miss, and only when its second argument asks for it.
 */
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

#include <set>

using zarn::Country;

namespace
{
const juce::String missingCodeMessage = "Country::getCountryForCode - No country found for code: ";
} // namespace

TEST (CountryTable, CommonCountriesFirstThenTheRestByName)
{
    const auto& countries = Country::getCountries();
    // An ASSERT because the fixed indexes below reach up to 248.
    ASSERT_EQ (countries.size(), 249);
    // The same address on both calls shows that one shared table is handed out, not a fresh one
    // each time.
    EXPECT_EQ (&countries, &Country::getCountries());

    const char* const common[][2] { { "United States of America", "US" }, { "Canada", "CA" }, { "United Kingdom", "GB" }, { "Germany", "DE" }, { "France", "FR" }, { "Italy", "IT" }, { "Australia", "AU" }, { "Japan", "JP" }, { "Brazil", "BR" }, { "Spain", "ES" } };

    for (int i = 0; i < Country::numCommonCountries; ++i)
    {
        EXPECT_EQ (countries[i].name, common[i][0]);
        EXPECT_EQ (countries[i].code, common[i][1]);
    }

    EXPECT_EQ (countries[10].name, "Afghanistan");
    EXPECT_EQ (countries[46].name, "Cameroon");
    EXPECT_EQ (countries[47].name, "Cabo Verde");
    EXPECT_EQ (countries[248].name, "Zimbabwe");
    EXPECT_EQ (countries[248].code, "ZW");

    // Entry 10 is the first of the sorted part, so comparing starts at 11. Entry 47 is compared
    // with 44, as the entry right before it sorts after it; entry 48 is compared with 47 as usual.
    for (int i = 11; i < countries.size(); ++i)
    {
        const auto& previous = countries[i == 47 ? 44 : i - 1]; // "Cameroon" stands before "Cabo Verde"
        EXPECT_LT (previous.name.compare (countries[i].name), 0) << countries[i].name;
    }

    std::set<juce::String> names, codes;

    for (const auto& entry : countries)
    {
        SCOPED_TRACE (entry.name);
        // The insert reports false for a duplicate. A repeated name or code would make a lookup
        // ambiguous.
        EXPECT_TRUE (names.insert (entry.name).second);
        EXPECT_TRUE (codes.insert (entry.code).second);
        EXPECT_EQ (entry.code.length(), 2);
        EXPECT_TRUE (entry.code.containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        EXPECT_TRUE (entry.name.isNotEmpty());
        EXPECT_EQ (entry.name.trim(), entry.name);
        // Names are plain ASCII, which is why the table has "Cote d'Ivoire" without its accent.
        EXPECT_TRUE (juce::CharPointer_ASCII::isValidString (entry.name.toRawUTF8(), std::numeric_limits<int>::max()));
    }
}

TEST (CountryTable, LookupsBothWaysAreExact)
{
    const char* const pairs[][2] { { "US", "United States of America" }, { "GB", "United Kingdom" }, { "CV", "Cabo Verde" }, { "CI", "Cote d'Ivoire" }, { "AX", "Aland Islands" }, { "VI", "Virgin Islands (U.S.)" }, { "SH", "Saint Helena, Ascension and Tristan da Cunha" }, { "KP", "Korea (Democratic People's Republic of)" } };

    for (const auto& [code, name] : pairs)
    {
        EXPECT_EQ (Country::getCountryForCode (code, false), name);
        EXPECT_EQ (Country::getCodeForCountry (name), code);
    }

    // Neither case, blanks nor other usual short forms are evened out: "UK" is not found, since
    // the table's code is "GB".
    for (auto* code : { "us", "UK", "", " US", "US ", "USA" })
        EXPECT_TRUE (Country::getCountryForCode (code, false).isEmpty()) << code;

    // The accented name is wrapped as UTF-8 because a juce::String made from a bare char pointer
    // expects ASCII.
    for (auto* name : { "Cape Verde", "united kingdom", "United Kingdom ", "", "Côte d'Ivoire" })
        EXPECT_TRUE (Country::getCodeForCountry (juce::CharPointer_UTF8 (name)).isEmpty()) << name;
}

TEST (CountryTable, AMissingCodeIsLoggedOnlyWhenAsked)
{
    {
        zarn::test::ScopedLogCapture log;
        EXPECT_TRUE (Country::getCountryForCode ("UK", true).isEmpty());
        EXPECT_EQ (log.lines(), juce::StringArray (missingCodeMessage + "UK"));
    }
    {
        zarn::test::ScopedLogCapture log;
        EXPECT_TRUE (Country::getCountryForCode ({}, true).isEmpty());
        // An empty code is logged too, as the message with nothing behind it.
        EXPECT_EQ (log.lines(), juce::StringArray (missingCodeMessage));
    }
    {
        zarn::test::ScopedLogCapture log;
        // A miss without the flag, a hit with it and a miss by name must all stay silent.
        Country::getCountryForCode ("UK", false);
        Country::getCountryForCode ("US", true);
        Country::getCodeForCountry ("Nowhere");
        EXPECT_TRUE (log.lines().isEmpty());
    }
}
