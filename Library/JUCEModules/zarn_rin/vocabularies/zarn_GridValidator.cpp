/*
 * Validates GRids in two stages: the shape without hyphens, then the check character. The size
 * test comes before the pattern and counts UTF-8 bytes.
 */
namespace zarn
{
bool GridValidator::isValid (const juce::String& grid)
{
    static const std::regex pattern ("A1[a-zA-Z0-9]{16}");

    const auto cleaned = detail::withoutSeparators (grid, "-");

    if (cleaned.size() != 18 || ! std::regex_match (cleaned, pattern))
        return false;

    return hasValidCheckCharacter (juce::String (cleaned));
}

juce::String GridValidator::normalise (const juce::String& grid)
{
    // Capitals come first because the pattern needs a capital "A": "a12425gabc1234002m" fails
    // isValid but is normalised here.
    const auto upper = grid.toUpperCase();

    if (! isValid (upper))
        return {};

    return juce::String (detail::withoutSeparators (upper, "-"));
}

bool GridValidator::hasValidCheckCharacter (const juce::String& grid)
{
    static const juce::Array<juce::juce_wchar> alphabet = [] {
        juce::Array<juce::juce_wchar> characters;

        for (juce::juce_wchar c = '0'; c <= '9'; ++c)
            characters.add (c);

        for (juce::juce_wchar c = 'A'; c <= 'Z'; ++c)
            characters.add (c);

        return characters;
    }();

    // ISO/IEC 7064 hybrid system MOD 37,36 run over the whole text, check character included.
    const int modulus = alphabet.size();
    // Half the modulus doubles to 36, so the first character leaves its own value: "A" gives 10,
    // then "1" gives (1 + 20) % 36 = 21. "A12425GABC1234002M" reaches 26 before "M" (22): (22 + 52
    // % 37) % 36 = 1.
    int p = modulus / 2;

    for (auto c : grid.toUpperCase())
    {
        const int v = alphabet.indexOf (c);
        // A zero counts as 36, so d is never 0.
        const int d = ((p > 0 ? p : modulus) * 2) % (modulus + 1);
        p = (v + d) % modulus;
    }

    return p == 1;
}
} // namespace zarn
