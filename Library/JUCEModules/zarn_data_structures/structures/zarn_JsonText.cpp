namespace zarn
{
namespace
{
    int hexValueAt (const std::string_view& text, size_t position)
    {
        if (position + 4 > text.size())
            return -1;

        int value = 0;

        for (size_t i = position; i < position + 4; ++i)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) text[i]);

            if (digit < 0)
                return -1;

            value = (value << 4) | digit;
        }

        return value;
    }

    // Replaces each escaped surrogate pair inside a string by the character itself, in UTF-8.
    std::string joinEscapedSurrogatePairs (std::string_view text)
    {
        std::string result;
        result.reserve (text.size());
        bool inString = false;

        for (size_t i = 0; i < text.size(); ++i)
        {
            const auto c = text[i];

            if (! inString)
            {
                inString = (c == '"');
                result += c;
                continue;
            }

            if (c == '"')
            {
                inString = false;
                result += c;
                continue;
            }

            if (c != '\\' || i + 1 >= text.size())
            {
                result += c;
                continue;
            }

            if (text[i + 1] == 'u')
            {
                const auto high = hexValueAt (text, i + 2);
                const auto low = (i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') ? hexValueAt (text, i + 8) : -1;

                if (high >= 0xd800 && high <= 0xdbff && low >= 0xdc00 && low <= 0xdfff)
                {
                    const auto character = (juce::juce_wchar) (0x10000 + ((high - 0xd800) << 10) + (low - 0xdc00));
                    char bytes[8] = {};
                    juce::CharPointer_UTF8 (bytes).write (character);
                    result += bytes;
                    i += 11;
                    continue;
                }
            }

            // Any other escape is kept whole, so an escaped backslash never starts another one.
            result += c;
            result += text[++i];
        }

        return result;
    }

    // JUCE's parser multiplies a whole number up digit by digit in a 64-bit integer, which
    // overflows (undefined behaviour) past 18 digits, and an exponent in an int, which overflows
    // past 9; no double needs an exponent of more than 4 digits.
    bool isExponentStart (std::string_view text, size_t i)
    {
        if (i >= 1 && (text[i - 1] == 'e' || text[i - 1] == 'E'))
            return true;

        return i >= 2 && (text[i - 1] == '+' || text[i - 1] == '-') && (text[i - 2] == 'e' || text[i - 2] == 'E');
    }

    bool hasOverlongNumber (std::string_view text)
    {
        bool inString = false;
        bool inExponent = false;
        int digits = 0;

        for (size_t i = 0; i < text.size(); ++i)
        {
            const auto c = text[i];

            if (inString)
            {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;

                continue;
            }

            inString = (c == '"');
            const auto isDigit = c >= '0' && c <= '9';

            if (isDigit && digits == 0)
                inExponent = isExponentStart (text, i);

            digits = isDigit ? digits + 1 : 0;

            if (digits > (inExponent ? 4 : 18))
                return true;
        }

        return false;
    }
} // namespace

int JsonText::getNestingDepth (const juce::String& text, int stopAfter)
{
    int depth = 0, deepest = 0;
    bool inString = false;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (inString)
        {
            if (c == '\\')
            {
                if ((++p).isEmpty())
                    break;
            }
            else if (c == '"')
            {
                inString = false;
            }
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if (c == '{' || c == '[')
        {
            deepest = juce::jmax (deepest, ++depth);

            if (deepest > stopAfter)
                return deepest;
        }
        else if (c == '}' || c == ']')
        {
            depth = juce::jmax (0, depth - 1);
        }
    }

    return deepest;
}

juce::Result JsonText::parse (const juce::String& text, juce::var& result, int maxDepth)
{
    result = juce::var();

    if (getNestingDepth (text, maxDepth) > maxDepth)
        return juce::Result::fail ("The JSON text is nested too deeply");

    const std::string_view bytes (text.toRawUTF8(), text.getNumBytesAsUTF8());

    if (hasOverlongNumber (bytes))
        return juce::Result::fail ("The JSON text holds a number too long to read");

    const auto joined = joinEscapedSurrogatePairs (bytes);
    auto parsed = juce::JSON::parse (juce::String::fromUTF8 (joined.data(), (int) joined.size()), result);

    if (parsed.failed())
        result = juce::var();

    return parsed;
}
} // namespace zarn
