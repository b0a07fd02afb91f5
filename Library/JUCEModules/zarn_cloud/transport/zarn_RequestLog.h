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
        error level from 400. Secrets in the request's headers and body and in the reply's body
        are masked (maskSecrets), and the account replies are replaced by the mask whole. */
    static void write (const juce::String& address, const juce::String& method,
                       const juce::String& requestHeaders, const juce::String& requestBody,
                       int status, const juce::String& responseHeaders, const juce::String& responseBody);

    /** True for a name whose value a log never shows: "password", any name holding "token",
        "ssn" and "social_security_number" (case ignored). */
    static bool isSecretName (const juce::String& name);

    /** The text with the value of every secret name replaced by the mask, wherever it stands:
        in a header line ("Name: value"), a form line ("name : value ;") or a JSON member
        ("name": value, at any depth, whatever the value). Everything else is kept as it is. */
    static juce::String maskSecrets (const juce::String& text);

    /** "{ key: value<sep>key: value<sep> }". */
    static juce::String formatPairs (const juce::StringPairArray& pairs, const juce::String& separator);

    /** The text that stands for a secret in the log. */
    static constexpr const char* mask = "********";
};

} // namespace zarn
