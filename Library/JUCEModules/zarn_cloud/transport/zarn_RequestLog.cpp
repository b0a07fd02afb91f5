/*
 * Turns one exchange into a log record whose secret values are replaced by the mask. Masking makes
 * two passes over a text: the first goes line by line through header and form lines, the second
 * scans for JSON members. Both ask isSecretName, so a name added there takes effect in each. The
 * scanners work on UTF-8 bytes and look only for ASCII characters, which never occur inside a
 * multi-byte character.
 */
namespace zarn
{
namespace
{
// Only the start of a long reply is logged.
juce::String shortened (const juce::String& text)
{
    constexpr size_t maxLoggedBytes = 64 * 1024;
    const auto numBytes = text.getNumBytesAsUTF8();

    if (numBytes <= maxLoggedBytes)
        return text;

    const auto* raw = text.toRawUTF8();
    auto end = maxLoggedBytes;

    // Steps back to the start of a character so that the cut doesn't split one. If a three-byte
    // character starts at byte 65535, end moves from 65536 to 65535 and the whole character is
    // left out.
    while (end > 0 && (static_cast<unsigned char> (raw[end]) & 0xc0) == 0x80)
        --end;

    return juce::String::fromUTF8 (raw, (int) end) + "... (" + juce::String ((juce::int64) (numBytes - end)) + " more bytes)";
}

bool isNameCharacter (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isBlank (char c)
{
    return c == ' ' || c == '\t';
}

// A header line ("Name: value") or a form line ("name : value ;") with its value masked when
// its name is secret; any other line as it is.
std::string maskedLine (std::string_view line)
{
    size_t nameStart = 0;

    while (nameStart < line.size() && isBlank (line[nameStart]))
        ++nameStart;

    auto nameEnd = nameStart;

    while (nameEnd < line.size() && isNameCharacter (line[nameEnd]))
        ++nameEnd;

    const auto rest = line.substr (nameEnd);
    const auto isHeader = rest.substr (0, 1) == ":";
    const auto isFormField = rest.substr (0, 3) == " : ";

    // A JSON line starts with a quote or bracket, so it has no name here and is left to the member
    // pass.
    if (nameEnd == nameStart || ! (isHeader || isFormField)
        || ! RequestLog::isSecretName (juce::String::fromUTF8 (line.data() + nameStart, (int) (nameEnd - nameStart))))
        return std::string (line);

    // Everything after the name is dropped, so a value that itself holds " ;" leaves nothing
    // behind.
    if (isFormField)
        return std::string (line.substr (0, nameEnd)) + " : " + RequestLog::mask + " ;";

    auto valueStart = nameEnd + 1;

    while (valueStart < line.size() && isBlank (line[valueStart]))
        ++valueStart;

    return std::string (line.substr (0, valueStart)) + RequestLog::mask;
}

std::string maskSecretLines (const std::string& text)
{
    std::string result;
    result.reserve (text.size());

    for (size_t lineStart = 0;;)
    {
        // The last line has no LF; find then gives npos, which min turns into the text's end. The
        // line feeds are put back as they were, so "a\n" stays "a\n".
        const auto lineEnd = std::min (text.find ('\n', lineStart), text.size());
        result += maskedLine (std::string_view (text).substr (lineStart, lineEnd - lineStart));

        if (lineEnd == text.size())
            return result;

        result += '\n';
        lineStart = lineEnd + 1;
    }
}

// One past the closing quote of the JSON string whose opening quote is at start (the end of the
// text when it is not closed).
size_t stringEnd (const std::string& text, size_t start)
{
    auto p = start + 1;

    // A backslash takes the next character with it, so an escaped quote doesn't end the string. A
    // backslash at the very end moves p past the text, which the min below corrects.
    while (p < text.size() && text[p] != '"')
        p += text[p] == '\\' ? 2 : 1;

    return std::min (p + 1, text.size());
}

// One past the JSON value that starts at start: a string, an object or array (brackets inside
// strings skipped), or a bare word up to the next delimiter.
size_t valueEnd (const std::string& text, size_t start)
{
    // The caller makes sure that start lies within the text.
    const auto first = text[start];

    if (first == '"')
        return stringEnd (text, start);

    if (first == '{' || first == '[')
    {
        int depth = 0;

        for (auto p = start; p < text.size();)
        {
            const auto c = text[p];

            if (c == '"')
            {
                p = stringEnd (text, p);
                continue;
            }

            // Braces and brackets share one depth count; the value ends where it returns to 0. For
            // {"a":["}"]} the quoted brace is skipped and the last brace closes it.
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return p + 1;

            ++p;
        }

        // A value cut off before its closing bracket counts to the end of the text, so the whole
        // remainder is masked.
        return text.size();
    }

    auto p = start;

    while (p < text.size() && text[p] != ',' && text[p] != '}' && text[p] != ']' && text[p] != '\n' && text[p] != '\r')
        ++p;

    // Blanks after a bare word stay outside the value: in "12 }" only "12" is replaced.
    while (p > start && isBlank (text[p - 1]))
        --p;

    return p;
}

// Every JSON member whose key is secret, at any depth, with its value (of any type) masked.
std::string maskSecretMembers (const std::string& text)
{
    const std::string maskedValue = "\"" + std::string (RequestLog::mask) + "\"";
    std::string result;
    result.reserve (text.size());

    for (size_t p = 0; p < text.size();)
    {
        // Text outside strings is copied byte by byte, which also leads the scan into nested
        // objects and arrays.
        if (text[p] != '"')
        {
            result += text[p++];
            continue;
        }

        const auto keyEnd = stringEnd (text, p);
        result.append (text, p, keyEnd - p);

        auto colon = keyEnd;

        while (colon < text.size() && juce::CharacterFunctions::isWhitespace (text[colon]))
            ++colon;

        // A key needs a colon after it and a closing quote of its own. The length test stops a
        // lone quote at the end of the text from counting as both quotes, which would make the
        // name's length underflow.
        if (colon < text.size() && text[colon] == ':' && text[keyEnd - 1] == '"' && keyEnd - p >= 2
            && RequestLog::isSecretName (juce::String::fromUTF8 (text.data() + p + 1, (int) (keyEnd - p - 2))))
        {
            auto value = colon + 1;

            while (value < text.size() && juce::CharacterFunctions::isWhitespace (text[value]))
                ++value;

            if (value < text.size())
            {
                result.append (text, keyEnd, value - keyEnd);
                result += maskedValue;
                // Jumps over the original value, so nothing inside a secret object or array is
                // copied.
                p = valueEnd (text, value);
                continue;
            }
        }

        p = keyEnd;
    }

    return result;
}

bool isAccountAddress (const juce::String& address)
{
    // The query is cut first, so that "account/login?x=1" still matches.
    const auto path = address.upToFirstOccurrenceOf ("?", false, false);

    return path.endsWith ("account/login") || path.endsWith ("account/check") || path.endsWith ("account/logout");
}
} // namespace

void RequestLog::write (const juce::String& address, const juce::String& method,
                        const juce::String& requestHeaders, const juce::String& requestBody,
                        int status, const juce::String& responseHeaders, const juce::String& responseBody)
{
    juce::String details;
    details << "Request headers:\n\t" << maskSecrets (requestHeaders)
            << "\nRequest body:\n\t" << shortened (maskSecrets (requestBody))
            << "\nResponse status: " << juce::String (status)
            << "\nResponse headers:\n\t" << responseHeaders
            << "\nResponse body: \n\t" << (isAccountAddress (address) ? juce::String (mask) : shortened (maskSecrets (responseBody)))
            << "\n";

    AppLogger::write (status < 400 ? AppLogger::info : AppLogger::error,
                      "API Request: " + method + " " + address,
                      details);
}

bool RequestLog::isSecretName (const juce::String& name)
{
    return name.equalsIgnoreCase ("password") || name.containsIgnoreCase ("token")
        || name.equalsIgnoreCase ("ssn") || name.equalsIgnoreCase ("social_security_number");
}

juce::String RequestLog::maskSecrets (const juce::String& text)
{
    // The mask holds no quote, so the line pass adds nothing that the member pass could take for
    // the start of a string.
    const auto masked = maskSecretMembers (maskSecretLines (text.toStdString()));
    return juce::String::fromUTF8 (masked.data(), (int) masked.size());
}

juce::String RequestLog::formatPairs (const juce::StringPairArray& pairs, const juce::String& separator)
{
    juce::String text ("{ ");

    // The separator follows the last pair too: one pair a, 1 with ";" gives "{ a: 1; }", and no
    // pairs give "{  }".
    for (const auto& key : pairs.getAllKeys())
        text << key << ": " << pairs.getValue (key, {}) << separator;

    return text + " }";
}

} // namespace zarn
