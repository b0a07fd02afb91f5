/*
 * Screens sign-in reply values: read() sorts a value by its JSON type and passes strings through
 * isPlain(), whose byte limit and character check decide between the text and nullopt.
 */
namespace zarn
{
bool SignInText::isPlain (const juce::String& text, int maxBytes)
{
    if ((int) text.getNumBytesAsUTF8() > maxBytes)
        return false;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        // c is a decoded code point, not a UTF-8 byte, so continuation bytes in 0x80-0x9f don't
        // make an accented letter fail.
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029)
            return false;
    }

    return true;
}

std::optional<juce::String> SignInText::read (const juce::var& value, int maxBytes, bool numberAllowed)
{
    if (value.isVoid() || value.isUndefined())
        return juce::String();

    if (numberAllowed && (value.isInt() || value.isInt64()))
        return value.toString();

    if (! value.isString())
        return std::nullopt;

    const auto text = value.toString();

    if (! isPlain (text, maxBytes))
        return std::nullopt;

    return text;
}

juce::String SignInText::refusedText()
{
    return "The sign-in reply from the service could not be used. Please try again later.";
}
} // namespace zarn
