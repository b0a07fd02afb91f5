namespace zarn
{
bool IswcValidator::isValid (const juce::String& iswc)
{
    static const std::regex pattern ("T[0-9]{10}");

    const auto cleaned = detail::withoutSeparators (iswc, "-.");

    if (cleaned.size() != 11 || ! std::regex_match (cleaned, pattern))
        return false;

    return hasValidCheckDigit (juce::String (cleaned));
}

bool IswcValidator::hasValidCheckDigit (const juce::String& iswc)
{
    const auto length = iswc.length();

    if (length < 2)
        return false;

    // The prefix "T" weighs 1; every digit after it weighs its position. The check digit's own
    // term (10 times its value) leaves the last digit of the sum unchanged.
    int sum = 1;

    for (int i = 1; i < length; ++i)
    {
        const auto c = iswc[i];

        if (! juce::CharacterFunctions::isDigit (c))
            return false;

        sum += i * (int) (c - '0');
    }

    const auto expected = (sum % 10 == 0) ? 0 : 10 - (sum % 10);
    return expected == (int) (iswc[length - 1] - '0');
}
} // namespace zarn
