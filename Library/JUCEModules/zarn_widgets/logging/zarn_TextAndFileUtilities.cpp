/*
 * Reads integers from either end of a text with saturation instead of overflow, and finds an
 * unused path in a folder by probing numbered names.
 */
namespace zarn
{
int parseLeadingInteger (const juce::String& text)
{
    juce::int64 value = 0;
    const auto trimmed = text.trim();   // kept alive while its characters are read

    for (auto p = trimmed.getCharPointer(); p.isDigit(); ++p)
    {
        value = value * 10 + (*p - '0');

        // Checked after each digit, so the 64-bit value stops growing long before it could
        // overflow.
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }

    return (int) value;
}

int parseTrailingInteger (const juce::String& text, int& digitCount)
{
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
        // The cap is one above the largest int, so "-2147483648" still gives the smallest int; the
        // positive case is cut back by one at the end.
        value = juce::jmin (value, (juce::int64) std::numeric_limits<int>::max() + 1);
    }

    if (negative)
        return (int) -value;

    return (int) juce::jmin (value, (juce::int64) std::numeric_limits<int>::max());
}

juce::File makeUniqueFileName (const juce::File& folder, const juce::String& fileName)
{
    auto name = fileName.replaceCharacters ("/\\", "__");

    // An empty name becomes "_", "." becomes "__" and ".." becomes "___".
    if (name.isEmpty() || name == "." || name == "..")
        name = name.replaceCharacter ('.', '_') + "_";

    const auto candidate = folder.getChildFile (name);

    if (! candidate.exists())
        return candidate;

    const auto path = candidate.getFullPathName();
    const auto lastDot = path.lastIndexOfChar ('.');
    const auto lastSeparator = path.lastIndexOfChar (juce::File::getSeparatorChar());

    // A dot before the last separator belongs to a folder: "/a.b/take" has no extension and gives
    // "/a.b/take (1)", not "/a (1).b/take".
    const auto extension = lastDot > lastSeparator ? path.substring (lastDot) : juce::String();
    const auto base = path.dropLastCharacters (extension.length());

    for (int n = 1;; ++n)
    {
        const juce::File next (base + " (" + juce::String (n) + ")" + extension);

        if (! next.exists())
            return next;
    }
}
} // namespace zarn
