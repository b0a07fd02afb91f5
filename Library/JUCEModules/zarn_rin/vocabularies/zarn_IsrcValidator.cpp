namespace zarn
{
bool IsrcValidator::isValid (const juce::String& isrc, bool logMissingCountry)
{
    static const std::regex pattern ("[a-zA-Z]{2}[a-zA-Z0-9]{3}[0-9]{7}");

    const auto cleaned = detail::withoutSeparators (isrc, "-");

    if (cleaned.size() != 12 || ! std::regex_match (cleaned, pattern))
        return false;

    const auto country = cleaned.substr (0, 2);

    // Prefixes that registrants get without a country.
    for (auto prefix : { "QM", "QZ", "CP", "DG", "ZZ" })
        if (country == prefix)
            return true;

    return Country::getCountryForCode (juce::String (country), logMissingCountry).isNotEmpty();
}

juce::String IsrcValidator::normalise (const juce::String& isrc, bool logMissingCountry)
{
    // Codes are case-blind; the country table knows capitals only.
    const auto upper = isrc.toUpperCase();

    if (! isValid (upper, logMissingCountry))
        return {};

    return juce::String (detail::withoutSeparators (upper, "-"));
}
} // namespace zarn
