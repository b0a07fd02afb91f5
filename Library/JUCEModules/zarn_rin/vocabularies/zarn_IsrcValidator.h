#pragma once

namespace zarn
{
/** Checks International Standard Recording Codes, with or without hyphens. */
class IsrcValidator
{
public:
    /** True when the text without its hyphens is 12 characters of the ISRC pattern and its
        first two are a special prefix (QM, QZ, CP, DG, ZZ) or a country code. When the country
        is unknown and logMissingCountry is true, the country lookup logs one line. */
    static bool isValid (const juce::String& isrc, bool logMissingCountry);

    /** The code as it is stored: its 12 characters without hyphens, letters in capitals; empty
        when the text is no valid ISRC. */
    static juce::String normalise (const juce::String& isrc, bool logMissingCountry);

private:
    IsrcValidator() = delete;
};
} // namespace zarn
