#pragma once

/** The value kinds of the cloud-project JSON: how a data-model text is written as a JSON value and
    how a JSON value is read back into a text.
*/
namespace zarn::CloudJson
{
/** The leading decimal integer of a text: leading white space skipped, an optional sign, then the
    digits up to the first other character; 0 when there is no digit. Saturates at the 64-bit range.
*/
juce::int64 leadingInteger (const juce::String& text);

/** Sets key to the text, or to null when the text is empty and nullWhenEmpty is set. */
void setTextOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text, bool nullWhenEmpty = true);

/** Sets key to the text's leading integer clamped to the 32-bit range; null for an empty text when
    nullWhenEmpty is set, else 0.
*/
void setIntOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text, bool nullWhenEmpty = true);

/** Sets key to null for an empty text, else to the text read as a decimal number (0 when it does
    not begin with one), rounded to single precision.
*/
void setNumberOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text);

/** Sets key to null for an empty text, else to the normalised date (year-month-day with two-digit
    month and day); a text that is no such date gives the empty string.
*/
void setDateOrNull (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text);

/** Sets key to true when the text is exactly "Yes", else to false. */
void setYesFlag (juce::DynamicObject& object, const juce::Identifier& key, const juce::String& text);

/** An array of the text's pieces cut at every "," (commas between double quotes do not cut; the
    pieces are not trimmed), or null for an empty text.
*/
juce::var commaListToJson (const juce::String& text);

/** The current local time as ISO 8601 text with dividers, milliseconds and the UTC offset. */
juce::String currentTimeText();

/** For an array, the texts of its elements joined with ", "; otherwise the value's own text. */
juce::String joinArray (const juce::var& value);

/** A share read back as a percentage text with exactly two decimals ("50" gives "50.00",
    "33.3333" gives "33.33"); a missing, null or non-numeric value gives "0.00".
*/
juce::String percentText (const juce::var& value);

/** Reads the date text under key: cut before its first "T", stored in the cached value only when
    it then cuts into exactly three pieces at "-"; otherwise the cached value is left as it is.
*/
void setDateFromJson (juce::CachedValue<juce::String>& target, const juce::var& object, const juce::Identifier& key);

/** The pieces of a text cut at every "-", keeping empty pieces; a stretch between double quotes
    does not cut. The empty text has no pieces.
*/
juce::StringArray splitDate (const juce::String& text);
} // namespace zarn::CloudJson
