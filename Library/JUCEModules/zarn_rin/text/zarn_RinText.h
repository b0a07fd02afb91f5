#pragma once

namespace zarn::RinText
{
/** Gives a date text as four-digit year, "-", two-digit month, "-", two-digit day
    (2021-3-7 gives 2021-03-07). Only a text of exactly three "-"-separated parts whose first
    part has four characters is converted; any other text gives the empty text. The parts
    are not checked further, so a day part that carries a time is kept whole.
*/
juce::String normaliseDate (const juce::String& date);

/** Converts a duration of hours, minutes and seconds separated by ":" into the ISO 8601
    form "PT" hh "H" mm "M" ss "S", each part padded to at least two digits and the
    seconds cut before their first "." (1:2:3.5 gives PT01H02M03S). Any text that is not
    three ":"-separated parts gives the empty text.
*/
juce::String durationToIso (const juce::String& duration);

/** Converts an ISO 8601 duration into hours, minutes and seconds separated by ":", each
    padded to at least two digits. An eleven-character text beginning with "PT" gives its
    characters 3-4, 6-7 and 9-10 (the form durationToIso writes); any other text is read in
    the general form PT[nH][nM][n[.f]S] with at least one part (PT3M45S gives 00:03:45,
    PT125H0M0S gives 125:00:00, fractions of a second are dropped). Anything else gives
    the empty text.
*/
juce::String durationFromIso (const juce::String& isoDuration);
} // namespace zarn::RinText
