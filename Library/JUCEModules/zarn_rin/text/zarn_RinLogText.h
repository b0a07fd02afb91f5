#pragma once

namespace zarn
{
/** Text taken from a file, made safe to echo into the log: line breaks and other control
    characters (C0, DEL, C1) become blanks, and a text longer than maxLength characters is cut and ends in "...".
*/
juce::String sanitiseForLog (const juce::String& fileText, int maxLength = 64);

/** The country name for a territory code read from a RIN file, as Country::getCountryForCode
    gives it; an unknown code is logged as that lookup logs it, with the code sanitised.
*/
juce::String countryForTerritoryCode (const juce::String& territoryCode);
} // namespace zarn
