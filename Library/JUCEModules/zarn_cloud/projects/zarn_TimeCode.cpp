/*
 * Finds codes of the form 12:34:56789 by scanning characters directly instead of running a regular
 * expression. Both public functions first copy the text into an array of code points, then let
 * findLastCodeInLine search one line from right to left.
 */
namespace zarn
{
namespace
{
constexpr int timeCodeLength = 11; // dd:dd:ddddd

bool isLineBreak (juce::juce_wchar c) noexcept
{
    return c == '\n' || c == '\r';
}

bool isAsciiDigit (juce::juce_wchar c) noexcept
{
    return c >= '0' && c <= '9';
}

// Does no bounds check: the caller must make sure that 11 characters follow from start.
bool isTimeCodeAt (const std::vector<juce::juce_wchar>& chars, size_t start) noexcept
{
    for (size_t i = 0; i < (size_t) timeCodeLength; ++i)
    {
        const auto c = chars[start + i];
        const bool ok = (i == 2 || i == 5) ? c == ':' : isAsciiDigit (c);

        if (! ok)
            return false;
    }

    return true;
}

// Gives constant-time access by index, and the indexes still count characters as
// juce::String::substring does.
std::vector<juce::juce_wchar> toCodePoints (const juce::String& text)
{
    std::vector<juce::juce_wchar> chars;
    chars.reserve ((size_t) text.length());

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        chars.push_back (p.getAndAdvance());

    return chars;
}

// The start of the rightmost code inside [lineStart, lineEnd), or -1.
int64_t findLastCodeInLine (const std::vector<juce::juce_wchar>& chars, size_t lineStart, size_t lineEnd)
{
    // Keeps the unsigned subtraction below from wrapping around on short lines.
    if (lineEnd - lineStart < (size_t) timeCodeLength)
        return -1;

    // The test runs before the decrement, so the start index never drops below lineStart. For a
    // line from 0 to 13, the loop tries 2, 1 and 0.
    for (auto start = lineEnd - (size_t) timeCodeLength + 1; start-- > lineStart;)
        if (isTimeCodeAt (chars, start))
            return (int64_t) start;

    return -1;
}
} // namespace

bool containsTimeCode (const juce::String& text)
{
    const auto chars = toCodePoints (text);

    for (auto c : chars)
        if (isLineBreak (c))
            return false;

    return findLastCodeInLine (chars, 0, chars.size()) >= 0;
}

juce::String extractTimeCode (const juce::String& text)
{
    const auto chars = toCodePoints (text);
    size_t lineStart = 0;

    // An index equal to the size is allowed: it stands for an empty last line and ends the loop on
    // the next step.
    while (lineStart <= chars.size())
    {
        auto lineEnd = lineStart;

        while (lineEnd < chars.size() && ! isLineBreak (chars[lineEnd]))
            ++lineEnd;

        const auto found = findLastCodeInLine (chars, lineStart, lineEnd);

        if (found >= 0)
            return text.substring ((int) found, (int) found + timeCodeLength);

        lineStart = lineEnd + 1;
    }

    return {};
}
} // namespace zarn
