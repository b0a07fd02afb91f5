/*
 * Turns raw bytes into a juce::String that holds only well-formed UTF-8. A first pass measures the
 * well-formed prefix, and input that passes whole is converted directly, without a second buffer.
 * Otherwise the prefix is copied and the rest is repaired from where the scan stopped.
 */
namespace zarn
{
namespace
{
// The length of the well-formed UTF-8 sequence that starts at p: no overlong form, no
// surrogate, nothing past U+10FFFF, no NUL. 0 when none starts there.
size_t wellFormedLength (const unsigned char* p, size_t available)
{
    const auto lead = p[0];
    const auto continues = [&] (size_t i, unsigned char low, unsigned char high) { return p[i] >= low && p[i] <= high; };

    if (lead == 0)
        return 0;

    if (lead < 0x80)
        return 1;

    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf)
        return available >= 2 && continues (1, 0x80, 0xbf) ? 2 : 0;

    if (lead >= 0xe0 && lead <= 0xef)
    {
        // After 0xe0 a second byte below 0xa0 would be overlong; after 0xed one above 0x9f would
        // make a surrogate.
        const unsigned char low = lead == 0xe0 ? 0xa0 : 0x80;
        const unsigned char high = lead == 0xed ? 0x9f : 0xbf;
        // The length is tested first, so no byte past the input is read.
        return available >= 3 && continues (1, low, high) && continues (2, 0x80, 0xbf) ? 3 : 0;
    }

    if (lead >= 0xf0 && lead <= 0xf4)
    {
        const unsigned char low = lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xf4 ? 0x8f : 0xbf;
        return available >= 4 && continues (1, low, high) && continues (2, 0x80, 0xbf) && continues (3, 0x80, 0xbf) ? 4 : 0;
    }

    return 0;
}
} // namespace

juce::String Utf8Text::fromBytes (const char* data, size_t numBytes)
{
    if (numBytes == 0)
        return {};

    const auto* bytes = reinterpret_cast<const unsigned char*> (data);
    size_t wellFormed = 0;

    while (wellFormed < numBytes)
    {
        const auto length = wellFormedLength (bytes + wellFormed, numBytes - wellFormed);

        if (length == 0)
            break;

        wellFormed += length;
    }

    if (wellFormed == numBytes)
        return juce::String::fromUTF8 (data, (int) numBytes);

    std::string clean (data, wellFormed);
    clean.reserve (numBytes + 16);

    for (size_t i = wellFormed; i < numBytes;)
    {
        if (bytes[i] == 0)
        {
            ++i;
        }
        else if (const auto length = wellFormedLength (bytes + i, numBytes - i); length > 0)
        {
            clean.append (data + i, length);
            i += length;
        }
        else
        {
            // Stepping one byte, not a whole broken sequence, keeps a valid character that
            // follows: a cut-off e2 82 gives two U+FFFD.
            clean += "\xef\xbf\xbd";
            ++i;
        }
    }

    return juce::String::fromUTF8 (clean.data(), (int) clean.size());
}
} // namespace zarn
