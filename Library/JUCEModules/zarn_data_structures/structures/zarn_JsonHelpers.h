#pragma once

namespace zarn::JsonHelpers
{
/** Replaces every void member of the JSON object by the replacement, going down into members
    that are objects themselves. Arrays are not entered; a value that is not an object changes
    nothing. */
void setLeafProperties (const juce::var& json, const juce::var& replacement);
} // namespace zarn::JsonHelpers
