#pragma once

namespace zarn
{
/** Text made from bytes that come from outside the program.

    juce::String::fromUTF8 copies the bytes as they are, and JUCE's character pointers step
    over a truncated sequence past the end of the text. fromBytes keeps valid UTF-8 as it is and
    replaces each byte that starts no valid sequence by U+FFFD; NUL bytes are dropped.
*/
struct Utf8Text
{
    static juce::String fromBytes (const char* data, size_t numBytes);
};
} // namespace zarn
