#pragma once

namespace zarn
{

/**
    The checks and encodings that text from the user or the service passes before it stands in
    a request address: a request whose id or path fails a check is not sent.
*/
struct AddressText
{
    /** Percent-encodes every UTF-8 byte except ASCII letters, digits and "-._~". */
    static juce::String percentEncode (const juce::String& text);

    /** True for a text that may stand as one segment of an address path: not "." or "..",
        and without "/", "\\" or control characters. The empty text passes. */
    static bool isSafePathSegment (const juce::String& segment);

    /** True for a storage path that stays below the storage address: not empty, no scheme,
        no leading "/" or "\\", no "..", "?", "#", backslash or control characters. */
    static bool isSafeStoragePath (const juce::String& path);

    /** A storage path as it goes into an address: blanks, control characters, bytes outside
        ASCII and "\"<>\\^`{|}" are percent-encoded; everything else, escapes included, stays
        as the service gave it. Check the path with isSafeStoragePath() first. */
    static juce::String escapeStoragePath (const juce::String& path);
};

} // namespace zarn
