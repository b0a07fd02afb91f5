#pragma once

namespace zarn::detail
{
/** A copy of the first record, from the front, whose field equals the text; the empty record
    when none does. */
inline DdexValue findFirst (const juce::Array<DdexValue>& values,
                            const juce::String& text,
                            juce::String DdexValue::*field)
{
    for (const auto& entry : values)
        if (entry.*field == text)
            return entry;

    return {};
}
} // namespace zarn::detail
