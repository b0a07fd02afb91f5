/*
 * Reads, writes, shifts and compares wall-clock times without converting them between time zones.
 * Dates become day counts for arithmetic and ordering, and turn back into year, month and day
 * after a shift. The parser moves one pointer through the text and leaves the range checks of date
 * and time to the constructor, so a time is either wholly valid or none.
 */
namespace zarn
{
namespace
{
// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
juce::int64 daysFromCivil (juce::int64 y, int m, int d) noexcept
{
    // Years are counted from March, so a leap day falls at the end of its year. 1970-01-01 becomes
    // month 10 of 1969, day 306 of that year, and the result is 719468 - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first to round down to their
    // 400-year era.
    const auto era = (y >= 0 ? y : y - 399) / 400;
    const auto yearOfEra = y - era * 400;
    const auto dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const auto dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays (juce::int64 z, int& year, int& month, int& day) noexcept
{
    z += 719468;
    const auto era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = z - era * 146097;
    const auto yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const auto dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const auto mp = (5 * dayOfYear + 2) / 153;
    day = (int) (dayOfYear - (153 * mp + 2) / 5 + 1);
    month = (int) (mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so the calendar year is one
    // higher.
    year = (int) (yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int daysInMonth (int year, int month) noexcept
{
    static constexpr int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const auto leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// Reads exactly the given number of digits, then skips the divider when it follows.
bool readDigits (juce::String::CharPointerType& t, int count, int& value, juce::juce_wchar divider = 0)
{
    value = 0;

    for (int i = 0; i < count; ++i)
    {
        // The terminating null is no digit either, so a short text fails here before the pointer
        // can pass its end.
        const auto digit = (int) (*t - '0');

        if (digit < 0 || digit > 9)
            return false;

        value = value * 10 + digit;
        ++t;
    }

    if (divider != 0 && *t == divider)
        ++t;

    return true;
}

juce::String offsetText (int offsetMinutes)
{
    if (offsetMinutes == 0)
        return "Z";

    // The sign is written apart from the size, so -330 gives "-05:30".
    const auto size = std::abs (offsetMinutes);
    return juce::String (offsetMinutes < 0 ? "-" : "+") + juce::String (size / 60).paddedLeft ('0', 2) + ":"
        + juce::String (size % 60).paddedLeft ('0', 2);
}
} // namespace

WallClockTime::WallClockTime (int y, int mo, int d, int h, int mi, int s, int ms)
{
    // The month is checked before daysInMonth uses it. A failed check returns with every member at
    // its default.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth (y, mo) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0
        || ms > 999)
        return;

    valid = true;
    year = y;
    month = mo;
    day = d;
    hours = h;
    minutes = mi;
    milliseconds = s * 1000 + ms;
}

WallClockTime WallClockTime::fromISO8601 (const juce::String& text)
{
    // Kept in a variable because t points into its characters.
    const auto trimmed = text.trim();
    auto t = trimmed.getCharPointer();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;

    if (! readDigits (t, 4, y, '-') || ! readDigits (t, 2, mo, '-') || ! readDigits (t, 2, d))
        return {};

    if (*t == 'T')
    {
        ++t;

        if (! readDigits (t, 2, h, ':') || ! readDigits (t, 2, mi, ':'))
            return {};

        // Seconds are optional, but once a digit follows the minutes there must be two.
        if (*t >= '0' && *t <= '9' && ! readDigits (t, 2, s))
            return {};

        if (*t == '.' || *t == ',')
        {
            ++t;

            // Milliseconds from the first three digits of the fraction, however many it has.
            int digits = 0;

            for (; *t >= '0' && *t <= '9'; ++t, ++digits)
                if (digits < 3)
                    ms = ms * 10 + (int) (*t - '0');

            if (digits == 0)
                return {};

            // A short fraction is scaled up: ".5" gives 5, then 50, then 500 ms.
            for (; digits < 3; ++digits)
                ms *= 10;
        }
    }

    std::optional<int> offset;
    const auto sign = *t;

    if (sign == '+' || sign == '-')
    {
        ++t;
        int offsetHours = 0, offsetMinutesPart = 0;

        if (! readDigits (t, 2, offsetHours, ':') || ! readDigits (t, 2, offsetMinutesPart) || offsetMinutesPart > 59)
            return {};

        offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutesPart);
    }
    else if (sign == 'Z')
    {
        ++t;
        offset = 0;
    }

    // Anything left after the offset makes the whole text unreadable.
    if (! t.isEmpty())
        return {};

    WallClockTime result (y, mo, d, h, mi, s, ms);

    if (result.isNull())
        return {};

    // None was written as the instant 0 in the writer's time zone.
    if (result.key() - (juce::int64) offset.value_or (0) * 60000 == 0)
        return {};

    result.offsetMinutes = offset;
    return result;
}

juce::String WallClockTime::toISO8601() const
{
    if (! valid)
        return juce::Time().toISO8601 (true);

    // juce::Time counts months from 0. The offset is looked up for this date, as daylight saving
    // can change it over the year.
    const auto offset = offsetMinutes.has_value()
        ? *offsetMinutes
        : juce::Time (year, month - 1, day, hours, minutes, 0, 0, true).getUTCOffsetSeconds() / 60;

    return juce::String::formatted ("%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hours, minutes, milliseconds / 1000,
                                    milliseconds % 1000)
        + offsetText (offset);
}

WallClockTime WallClockTime::plusDays (int days) const
{
    if (! valid)
        return {};

    WallClockTime result (*this);
    civilFromDays (daysFromCivil (year, month, day) + days, result.year, result.month, result.day);
    // The offset belonged to the old date; without one, toISO8601 works it out for the new date.
    result.offsetMinutes.reset();
    return result;
}

juce::int64 WallClockTime::key() const noexcept
{
    // The lowest value puts no time before every valid time and makes two of them equal.
    if (! valid)
        return std::numeric_limits<juce::int64>::min();

    return ((daysFromCivil (year, month, day) * 24 + hours) * 60 + minutes) * 60000 + milliseconds;
}
} // namespace zarn
