namespace zarn
{
juce::String Utf8Text::fromBytes (const char* data, size_t numBytes)
{
    if (numBytes == 0)
        return {};

    if (std::memchr (data, 0, numBytes) == nullptr && juce::CharPointer_UTF8::isValidString (data, (int) numBytes))
        return juce::String::fromUTF8 (data, (int) numBytes);

    std::string clean;
    clean.reserve (numBytes);

    for (size_t i = 0; i < numBytes;)
    {
        const auto lead = static_cast<unsigned char> (data[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;

        if (lead == 0)
        {
            ++i;
        }
        else if (length > 0 && i + length <= numBytes && std::memchr (data + i, 0, length) == nullptr
                 && juce::CharPointer_UTF8::isValidString (data + i, (int) length))
        {
            clean.append (data + i, length);
            i += length;
        }
        else
        {
            clean += "\xef\xbf\xbd";
            ++i;
        }
    }

    return juce::String::fromUTF8 (clean.data(), (int) clean.size());
}
} // namespace zarn
