/*
 * Writes finished requests to the log and prepares text for use in addresses. logRequest passes
 * the request headers and body through the masking functions, hides the reply of account requests
 * and picks the log level from the status. The masking looks for exact text, so it depends on the
 * header names and the "name : value ;" lines the request functions produce. For addresses the raw
 * segment is checked first and percentEncode applied after, since encoding would hide the slash
 * the check looks for.
 */
#include "ApiWrapper.h"

#include <zarn_widgets/zarn_widgets.h>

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

        // The copy runs through the header's name, the mask replaces the value, and the search
        // goes on from the line break, which is kept. Later headers therefore survive, and a
        // second token header is masked too.
        const auto valueStart = found + tokenHeader.length();
        auto lineEnd = headers.indexOfChar (valueStart, '\n');

        if (lineEnd < 0)
            lineEnd = headers.length();

        result << headers.substring (position, valueStart) << ApiWrapper::mask;
        position = lineEnd;
    }
}

juce::String maskSecretFields (const juce::String& body)
{
    juce::StringArray lines;
    lines.addTokens (body, "\n", {});

    // Matches the line layout postMultipartFormData logs; a JSON body with a "token" member is not
    // touched.
    for (auto& line : lines)
        for (const auto* name : { "password", "token" })
            if (line.startsWith (juce::String (name) + " : "))
                line = juce::String (name) + " : " + ApiWrapper::mask + " ;";

    return lines.joinIntoString ("\n");
}

bool isAccountAddress (const juce::String& address)
{
    // The query is cut off first, or an address ending in "account/login?x=1" would not be
    // recognised and its reply would be logged.
    const auto path = address.upToFirstOccurrenceOf ("?", false, false);

    return path.endsWith ("account/login") || path.endsWith ("account/check") || path.endsWith ("account/logout");
}
} // namespace

void ApiWrapper::logRequest (const juce::String& address, const juce::String& method,
                             const juce::String& requestHeaders, const juce::String& requestBody,
                             int status, const juce::String& responseHeaders, const juce::String& responseBody)
{
    juce::String details;
    details << "Request headers:\n\t" << maskTokenHeaders (requestHeaders)
            << "\nRequest body:\n\t" << maskSecretFields (requestBody)
            << "\nResponse status: " << juce::String (status)
            << "\nResponse headers:\n\t" << responseHeaders
            << "\nResponse body: \n\t" << (isAccountAddress (address) ? juce::String (mask) : responseBody)
            << "\n";

    // A status of 0, passed when the caller gave no status pointer, is logged as info.
    zarn::AppLogger::write (status < 400 ? zarn::AppLogger::info : zarn::AppLogger::error,
                            "API Request: " + method + " " + address,
                            details);
}

juce::String ApiWrapper::formatPairs (const juce::StringPairArray& pairs, const juce::String& separator)
{
    juce::String text ("{ ");

    // The separator also follows the last pair: one pair A with value 1 and ", " gives "{ A: 1,
    // }".
    for (const auto& key : pairs.getAllKeys())
        text << key << ": " << pairs.getValue (key, {}) << separator;

    return text + " }";
}

juce::String ApiWrapper::percentEncode (const juce::String& text)
{
    static const char* hexDigits = "0123456789ABCDEF";
    juce::String encoded;

    // Works on UTF-8 bytes, so a character outside ASCII becomes several escapes: "é" gives
    // "%C3%A9". A "%" is escaped as well, so text that is already encoded must not be passed in.
    for (auto* p = text.toRawUTF8(); *p != 0; ++p)
    {
        const auto byte = (unsigned char) *p;

        if (juce::CharacterFunctions::isLetterOrDigit ((char) byte) && byte < 0x80)
            encoded << (char) byte;
        else if (byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded << (char) byte;
        else
            encoded << '%' << hexDigits[byte >> 4] << hexDigits[byte & 0x0f];
    }

    return encoded;
}

// An empty segment passes, which is why encodeModelPath tests for that itself.
bool ApiWrapper::isSafePathSegment (const juce::String& segment)
{
    if (segment == "." || segment == ".." || segment.containsAnyOf ("/\\"))
        return false;

    for (auto p = segment.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7f)
            return false;

    return true;
}

bool ApiWrapper::isSafeStoragePath (const juce::String& path)
{
    if (path.isEmpty() || path.startsWithChar ('/') || path.containsAnyOf ("\\?#"))
        return false;

    // A scheme is letters, digits, "+", "-" or "." before the first ":".
    const auto colon = path.indexOfChar (':');

    // "scheme:x" is refused, but "folder/a:b" passes because the slash before the colon can't be
    // part of a scheme.
    if (colon >= 0 && path.substring (0, colon).containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-."))
        return false;

    // The tests are repeated on the decoded text, or "%2e%2e/x" would get through as "../x".
    const auto decoded = juce::URL::removeEscapeChars (path);

    if (path.contains ("..") || decoded.contains ("..") || decoded.startsWithChar ('/') || decoded.containsAnyOf ("\\?#"))
        return false;

    for (auto p = decoded.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7f)
            return false;

    return true;
}
