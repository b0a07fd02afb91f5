#pragma once

namespace zarn
{

/**
    The request log: one record per exchange with the service, written to the current AppLogger
    with every secret masked.
*/
struct RequestLog
{
    /** Writes one request record to the current AppLogger: information level below status 400,
        error level from 400. The token header value, password and token form fields and the
        account replies are replaced by the mask. */
    static void write (const juce::String& address, const juce::String& method,
                       const juce::String& requestHeaders, const juce::String& requestBody,
                       int status, const juce::String& responseHeaders, const juce::String& responseBody);

    /** "{ key: value<sep>key: value<sep> }". */
    static juce::String formatPairs (const juce::StringPairArray& pairs, const juce::String& separator);

    /** The text that stands for a secret in the log. */
    static constexpr const char* mask = "********";
};

} // namespace zarn
