namespace zarn
{
namespace
{
const juce::String tokenHeader ("Vellomar-User-Token: ");

juce::String maskTokenHeaders (const juce::String& headers)
{
    juce::String result;
    int position = 0;

    for (;;)
    {
        const auto found = headers.indexOf (position, tokenHeader);

        if (found < 0)
            return result + headers.substring (position);

        const auto valueStart = found + tokenHeader.length();
        auto lineEnd = headers.indexOfChar (valueStart, '\n');

        if (lineEnd < 0)
            lineEnd = headers.length();

        result << headers.substring (position, valueStart) << RequestLog::mask;
        position = lineEnd;
    }
}

juce::String maskSecretFields (const juce::String& body)
{
    juce::StringArray lines;
    lines.addTokens (body, "\n", {});

    for (auto& line : lines)
        for (const auto* name : { "password", "token" })
            if (line.startsWith (juce::String (name) + " : "))
                line = juce::String (name) + " : " + RequestLog::mask + " ;";

    return lines.joinIntoString ("\n");
}

// Only the start of a long reply is logged.
juce::String shortened (const juce::String& text)
{
    constexpr size_t maxLoggedBytes = 64 * 1024;
    const auto numBytes = text.getNumBytesAsUTF8();

    if (numBytes <= maxLoggedBytes)
        return text;

    const auto* raw = text.toRawUTF8();
    auto end = maxLoggedBytes;

    while (end > 0 && (static_cast<unsigned char> (raw[end]) & 0xc0) == 0x80)
        --end;

    return juce::String::fromUTF8 (raw, (int) end) + "... (" + juce::String ((juce::int64) (numBytes - end)) + " more bytes)";
}

// Replaces the string value of every JSON member with one of the names, wherever it is nested,
// so a social security number never reaches the log whatever form it was sent in.
juce::String maskJsonStringMembers (const juce::String& body, std::initializer_list<const char*> names)
{
    auto text = body;

    for (const auto* name : names)
    {
        const auto key = "\"" + juce::String (name) + "\"";
        int from = 0;

        for (int found; (found = text.indexOf (from, key)) >= 0;)
        {
            auto p = found + key.length();

            while (p < text.length() && juce::CharacterFunctions::isWhitespace (text[p]))
                ++p;

            if (p >= text.length() || text[p] != ':')
            {
                from = found + key.length();
                continue;
            }

            ++p;

            while (p < text.length() && juce::CharacterFunctions::isWhitespace (text[p]))
                ++p;

            if (p >= text.length() || text[p] != '"')
            {
                from = p;
                continue;
            }

            auto end = p + 1;

            while (end < text.length() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;

            end = juce::jmin (end + 1, text.length());
            const auto masked = "\"" + juce::String (RequestLog::mask) + "\"";
            text = text.substring (0, p) + masked + text.substring (end);
            from = p + masked.length();
        }
    }

    return text;
}

bool isAccountAddress (const juce::String& address)
{
    const auto path = address.upToFirstOccurrenceOf ("?", false, false);

    return path.endsWith ("account/login") || path.endsWith ("account/check") || path.endsWith ("account/logout");
}
} // namespace

void RequestLog::write (const juce::String& address, const juce::String& method,
                        const juce::String& requestHeaders, const juce::String& requestBody,
                        int status, const juce::String& responseHeaders, const juce::String& responseBody)
{
    juce::String details;
    details << "Request headers:\n\t" << maskTokenHeaders (requestHeaders)
            << "\nRequest body:\n\t" << shortened (maskJsonStringMembers (maskSecretFields (requestBody), { "ssn", "social_security_number" }))
            << "\nResponse status: " << juce::String (status)
            << "\nResponse headers:\n\t" << responseHeaders
            << "\nResponse body: \n\t" << (isAccountAddress (address) ? juce::String (mask) : shortened (responseBody))
            << "\n";

    AppLogger::write (status < 400 ? AppLogger::info : AppLogger::error,
                      "API Request: " + method + " " + address,
                      details);
}

juce::String RequestLog::formatPairs (const juce::StringPairArray& pairs, const juce::String& separator)
{
    juce::String text ("{ ");

    for (const auto& key : pairs.getAllKeys())
        text << key << ": " << pairs.getValue (key, {}) << separator;

    return text + " }";
}

} // namespace zarn
