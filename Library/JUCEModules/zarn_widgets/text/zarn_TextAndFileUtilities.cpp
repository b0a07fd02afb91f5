/*
 * Reads whole numbers from either end of a text without overflowing, and finds an unused file name
 * by counting upwards.
 */
namespace zarn
{
int parseLeadingInteger (const juce::String& text)
{
    juce::int64 value = 0;
    const auto trimmed = text.trim(); // kept alive while its characters are read

    for (auto p = trimmed.getCharPointer(); p.isDigit(); ++p)
    {
        value = value * 10 + (*p - '0');

        // Checking after each digit keeps the 64-bit value far from overflow, however many digits
        // follow.
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }

    return (int) value;
}

int parseTrailingInteger (const juce::String& text, int& digitCount)
{
    // One array element per character allows stepping backwards by index.
    const juce::Array<juce::juce_wchar> characters (text.toUTF32().getAddress(), (int) text.length());

    int start = characters.size();

    while (start > 0 && juce::CharacterFunctions::isDigit (characters.getUnchecked (start - 1)))
        --start;

    digitCount = characters.size() - start;

    const bool negative = start > 0 && characters.getUnchecked (start - 1) == '-';
    juce::int64 value = 0;

    for (int i = start; i < characters.size(); ++i)
    {
        value = value * 10 + (characters.getUnchecked (i) - '0');
        // The cap is one above the largest int, because the smallest int has that magnitude:
        // "-2147483649" is held at 2147483648 and becomes -2147483648, while without the sign it
        // ends as 2147483647.
        value = juce::jmin (value, (juce::int64) std::numeric_limits<int>::max() + 1);
    }

    if (negative)
        return (int) -value;

    return (int) juce::jmin (value, (juce::int64) std::numeric_limits<int>::max());
}

juce::File makeUniqueFileName (const juce::File& folder, const juce::String& fileName)
{
    auto name = SafeFileName::make (fileName);

    if (name.isEmpty())
        name = "_";

    // A dot in first place does not start an extension: "a.txt" becomes "a (1).txt", but ".cfg"
    // becomes ".cfg (1)".
    const auto dot = name.lastIndexOfChar ('.');
    const auto extension = dot > 0 ? name.substring (dot) : juce::String();
    const auto base = name.dropLastCharacters (extension.length());

    for (int n = 0;; ++n)
    {
        const auto candidate = SafeFileName::childOf (folder, n == 0 ? name : base + " (" + juce::String (n) + ")" + extension);

        // A null file ends the search at once. Nothing is created here, so asking again before the
        // file exists gives the same name.
        if (candidate == juce::File() || ! candidate.exists())
            return candidate;
    }
}
} // namespace zarn
