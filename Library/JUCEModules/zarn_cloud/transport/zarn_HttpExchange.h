#pragma once

namespace zarn
{

/**
    One plain HTTP exchange over libcurl, as the stream requests of the service clients make it:
    method, address, header lines separated by LF and an optional body, with up to 5 redirects
    followed. The caller puts any credentials into the header lines.

    Redirects go only to addresses the endpoints in force allow (https, or loopback http in
    tests); an exchange that carries the user's identity follows them only to the same scheme,
    host and port, and otherwise hands back the redirect response itself.
*/
struct HttpExchange
{
    juce::String address;
    juce::String method = "GET";
    juce::String headerText;
    juce::String body;
    bool hasBody = false;
    bool carriesIdentity = false;
    bool keepsBytes = false; ///< the reply's body is kept as raw bytes rather than text

    /** When set, asked while the exchange runs (at least every
        CurlRequest::abortCheckMilliseconds, and at once when the calling juce::Thread is asked to
        stop); returning true ends the exchange at once with no reply. */
    std::function<bool()> shouldAbort;

    /** When set, the body of a 2xx response is handed here piece by piece as it arrives,
        instead of being kept in the reply, with the length the response announced (-1 when it
        announced none). Returning false ends the exchange at once with no reply. The bodies of
        other responses are kept as usual. */
    std::function<bool (const char* data, size_t numBytes, juce::int64 announcedLength)> bodySink;

    struct Reply
    {
        bool received = false; ///< false when no response could be read
        int status = 0;
        juce::String body; ///< the body as UTF-8 text, unless keepsBytes is set
        std::string bytes; ///< the body as received, when keepsBytes is set
        juce::StringPairArray headers;
    };

    /** Performs the exchange; never throws. */
    Reply perform() const;

    /** The response header pairs of the last response in libcurl's raw header text. */
    static juce::StringPairArray parseResponseHeaders (const std::string& rawHeaders);

    /** The address a Location header points to, seen from the given address. */
    static juce::String resolveLocation (const juce::String& from, const juce::String& location);

    static constexpr int maxRedirects = 5;
};

} // namespace zarn
