#pragma once

namespace zarn
{
/** True when the text holds a profile code (two digits, ":", two digits, ":", five digits) and no
    line break: the answer of a whole-text match of ".*([0-9]{2}:[0-9]{2}:[0-9]{5}).*" in which
    "." matches anything but a line feed or carriage return. Runs in linear time on any input.
*/
bool containsTimeCode (const juce::String& text);

/** The profile code that a search for ".*([0-9]{2}:[0-9]{2}:[0-9]{5}).*" captures: in the first
    line that holds a code, the code that starts furthest to the right. Empty when the text holds
    no code. Runs in linear time on any input.
*/
juce::String extractTimeCode (const juce::String& text);
} // namespace zarn
