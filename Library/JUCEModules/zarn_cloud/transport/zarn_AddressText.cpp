/*
 * Tests or encodes single pieces of text for request addresses, without any state. The checks only
 * answer yes or no and leave the text as it is; the two encoders differ in that one escapes "/"
 * and "%" and the other keeps them.
 */
namespace zarn
{

juce::String AddressText::percentEncode (const juce::String& text)
{
    static const char* hexDigits = "0123456789ABCDEF";
    juce::String encoded;

    for (auto* p = text.toRawUTF8(); *p != 0; ++p)
    {
        const auto byte = (unsigned char) *p;

        // Bytes from 0x80 up are escaped one at a time, so "é" (C3 A9) becomes "%C3%A9".
        if (juce::CharacterFunctions::isLetterOrDigit ((char) byte) && byte < 0x80)
            encoded << (char) byte;
        else if (byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded << (char) byte;
        else
            encoded << '%' << hexDigits[byte >> 4] << hexDigits[byte & 0x0f];
    }

    return encoded;
}

bool AddressText::isSafePathSegment (const juce::String& segment)
{
    // Only the whole segment counts here, so "a..b" passes; isSafeStoragePath() refuses ".."
    // anywhere.
    if (segment == "." || segment == ".." || segment.containsAnyOf ("/\\"))
        return false;

    for (auto p = segment.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7f)
            return false;

    return true;
}

bool AddressText::isSafeStoragePath (const juce::String& path)
{
    if (path.isEmpty() || path.startsWithChar ('/') || path.containsAnyOf ("\\?#"))
        return false;

    // A scheme is letters, digits, "+", "-" or "." before the first ":".
    const auto colon = path.indexOfChar (':');

    // "https:x" is refused, but "a/b:c" passes, since "/" can't be part of a scheme.
    if (colon >= 0 && path.substring (0, colon).containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-."))
        return false;

    // The tests are repeated on the decoded text, otherwise "%2e%2e/x" would pass as harmless and
    // still mean "../x".
    const auto decoded = juce::URL::removeEscapeChars (path);

    if (path.contains ("..") || decoded.contains ("..") || decoded.startsWithChar ('/') || decoded.containsAnyOf ("\\?#"))
        return false;

    for (auto p = decoded.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7f)
            return false;

    return true;
}

juce::String AddressText::escapeStoragePath (const juce::String& path)
{
    juce::String escaped;

    for (auto* p = path.toRawUTF8(); *p != 0; ++p)
    {
        const auto byte = (unsigned char) *p;

        // "%" is not in the list, so an existing "%20" stays as it is instead of becoming "%2520".
        if (byte <= 0x20 || byte >= 0x7f || juce::String ("\"<>\\^`{|}").containsChar ((juce::juce_wchar) byte))
            escaped << '%' << juce::String::toHexString ((int) byte).paddedLeft ('0', 2).toUpperCase();
        else
            escaped << (char) byte;
    }

    return escaped;
}

} // namespace zarn
