/*
 * Converts dates and durations between the loose forms of the document and the ISO forms of the
 * file. Splitting and zero padding are shared helpers, and a text of the wrong shape gives an
 * empty result instead of an error.
 */
namespace zarn::RinText
{
namespace
{
// Neighbouring separators give an empty part, so "1::3" has three parts and durationToIso turns it
// into PT01H00M03S.
juce::StringArray splitAt (const juce::String& text, const char* separator)
{
    juce::StringArray parts;
    parts.addTokens (text, separator, "");
    return parts;
}

juce::String padToTwo (const juce::String& part)
{
    return part.paddedLeft ('0', 2);
}

// Reads the general form PT[nH][nM][n[.f]S]; false when the text has another form.
bool readGeneralIsoDuration (const juce::String& text, juce::String& hours, juce::String& minutes,
                             juce::String& seconds)
{
    if (! text.startsWith ("PT") || text.length() <= 2)
        return false;

    auto p = text.getCharPointer() + 2;
    const char designators[] = { 'H', 'M', 'S' };
    juce::String* targets[] = { &hours, &minutes, &seconds };
    // The search for a letter starts here and moves on past each match, which enforces the order
    // H, M, S and refuses repeats. In PT3M45S, M matches at 1 and the next search starts at 2,
    // where S matches.
    int nextDesignator = 0;

    while (! p.isEmpty())
    {
        juce::String digits;

        while (p.isDigit())
            digits << *p++;

        juce::String fraction;

        if (*p == '.')
        {
            ++p;

            while (p.isDigit())
                fraction << *p++;

            if (fraction.isEmpty())
                return false;
        }

        if (digits.isEmpty())
            return false;

        // At the end of the text this reads the terminator, which matches no letter, so PT45 is
        // refused.
        const auto designator = *p++;
        int index = nextDesignator;

        while (index < 3 && designators[index] != (char) designator)
            ++index;

        // Only seconds may have a fraction: PT1.5H fails, while PT1.5S passes with its fraction
        // dropped.
        if (index == 3 || (fraction.isNotEmpty() && index != 2))
            return false;

        *targets[index] = digits;
        nextDesignator = index + 1;
    }

    return nextDesignator > 0;
}

juce::String wholeNumberText (const juce::String& digits)
{
    if (digits.isEmpty())
        return "00";

    // Zeros are trimmed before padding, so "005" gives "05", "0" gives "00" and "125" stays as it
    // is.
    auto trimmed = digits.trimCharactersAtStart ("0");
    return padToTwo (trimmed);
}
} // namespace

juce::String normaliseDate (const juce::String& date)
{
    auto parts = splitAt (date, "-");

    if (parts.size() != 3 || parts[0].length() != 4)
        return {};

    return parts[0] + "-" + padToTwo (parts[1]) + "-" + padToTwo (parts[2]);
}

juce::String durationToIso (const juce::String& duration)
{
    auto parts = splitAt (duration, ":");

    if (parts.size() != 3)
        return {};

    auto seconds = parts[2].upToFirstOccurrenceOf (".", false, false);
    return "PT" + padToTwo (parts[0]) + "H" + padToTwo (parts[1]) + "M" + padToTwo (seconds) + "S";
}

juce::String durationFromIso (const juce::String& isoDuration)
{
    if (isoDuration.length() == 11 && isoDuration.startsWith ("PT"))
        return isoDuration.substring (2, 4) + ":" + isoDuration.substring (5, 7) + ":"
            + isoDuration.substring (8, 10);

    juce::String hours, minutes, seconds;

    if (! readGeneralIsoDuration (isoDuration, hours, minutes, seconds))
        return {};

    // Parts missing from the text are still empty here and become "00".
    return wholeNumberText (hours) + ":" + wholeNumberText (minutes) + ":" + wholeNumberText (seconds);
}
} // namespace zarn::RinText
