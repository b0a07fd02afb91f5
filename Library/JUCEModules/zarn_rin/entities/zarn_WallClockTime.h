#pragma once

namespace zarn
{
/**
    A date and time of day as a clock on the wall showed them where it happened (a studio's
    session): the same on every machine, whatever its time zone.

    Its text is ISO 8601 with dividers and a UTC offset ("2021-03-03T10:00:00.000-05:00"): the
    offset it was read with, or the one this machine has at that date and time. A text is read
    as it is written, its date and time of day, whatever its offset.
*/
class WallClockTime
{
public:
    /** No time. */
    WallClockTime() = default;

    /** The date (month 1 to 12) and time of day; values out of range give no time. */
    WallClockTime (int year, int month, int day, int hours, int minutes, int seconds = 0, int milliseconds = 0);

    /** The date and time of day the text writes, with its offset when it has one; no time for
        an empty or unreadable text, and for the instant 0, which is how no time was written
        before (the start of 1970 UTC, in the writer's time zone). */
    static WallClockTime fromISO8601 (const juce::String& text);

    /** The text form; no time gives the instant 0 in this machine's time zone, as before. */
    juce::String toISO8601() const;

    bool isNull() const noexcept { return ! valid; }

    int getYear() const noexcept { return year; }
    int getMonth() const noexcept { return month; } ///< 1 to 12
    int getDay() const noexcept { return day; }
    int getHours() const noexcept { return hours; }
    int getMinutes() const noexcept { return minutes; }

    /** The same time of day that many days later (earlier when negative); no time stays none. */
    WallClockTime plusDays (int days) const;

    /** Compares the date and time of day only (the offset says where, not when). */
    bool operator== (const WallClockTime& other) const noexcept { return key() == other.key(); }
    bool operator!= (const WallClockTime& other) const noexcept { return key() != other.key(); }
    bool operator<(const WallClockTime& other) const noexcept { return key() < other.key(); }
    bool operator<= (const WallClockTime& other) const noexcept { return key() <= other.key(); }

private:
    juce::int64 key() const noexcept;

    bool valid = false;
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, milliseconds = 0; // milliseconds of the minute
    std::optional<int> offsetMinutes;
};
} // namespace zarn
