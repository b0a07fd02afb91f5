#pragma once

namespace zarn::rin1p1
{
/** The JSON objects embedded in RIN 1.1 elements: built member by member and written on one
    line ("name": value, members separated by ", "), read back member by member.
*/
namespace EmbeddedJson
{
/** A new, empty JSON object. */
juce::var createObject();

/** Adds (or replaces) a member of the object. */
void set (juce::var& object, const juce::String& name, const juce::var& value);

/** The object as one line of JSON text. */
juce::String toText (const juce::var& object);

/** The parsed text when it is a JSON object; a void value otherwise, also for a text nested
        deeper than JsonText allows. */
juce::var parseObject (const juce::String& text);

/** The member's value as text; the empty text when the member or the object is missing. */
juce::String getText (const juce::var& object, const juce::String& name);

/** The member's value as a flag; false when the member or the object is missing. */
bool getFlag (const juce::var& object, const juce::String& name);
} // namespace EmbeddedJson

/** Adds a comment of plain text another tool wrote to the notes (after a blank line when
    they hold text already); nothing for a text of spaces. */
void appendNote (juce::CachedValue<juce::String>& notes, const juce::String& text);
} // namespace zarn::rin1p1
