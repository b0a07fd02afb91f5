#pragma once

namespace zarn
{

/**
    The service's base addresses and the transfer limits of every request.

    The addresses are each an https address ending in "/"; the API base is always the site
    address followed by "api/". They start as the service's own addresses; a program whose build
    names others hands them over once with setServiceDefaults() before its first request. Tests
    point them at a local stand-in through setTestOverride(), which accepts loopback hosts only.
*/
struct ApiEndpoints
{
    juce::String siteBaseUrl;
    juce::String storageBaseUrl;
    juce::String splitSheetGatewayUrl;

    /** Seconds allowed for making a connection. */
    int connectTimeoutSeconds = 30;

    /** A transfer slower than this many bytes per second ... */
    int lowSpeedLimitBytesPerSecond = 1;

    /** ... for this many seconds is aborted. */
    int lowSpeedTimeSeconds = 60;

    /** Seconds a whole transfer may take, however steadily data arrives. */
    int totalTimeoutSeconds = 600;

    /** A reply body larger than this many bytes fails the request (far above any real reply). */
    size_t maxReplyBytes = 64 * 1024 * 1024;

    /** Response header text larger than this many bytes fails the request. */
    size_t maxHeaderBytes = 256 * 1024;

    /** siteBaseUrl + "api/". */
    juce::String apiBaseUrl() const { return siteBaseUrl + "api/"; }

    /** True when these are test addresses that may use plain http on a loopback host. */
    bool allowsLoopbackHttp = false;

    /** The addresses in force: the test override when one is set, else the service defaults. */
    static ApiEndpoints current();

    /** The addresses requests go to when no test override is set: the ones last handed to
        setServiceDefaults(), else "https://orvane.com/", "https://storage.orvane.com/" and
        "https://splitsheets.orvane.com/". */
    static ApiEndpoints serviceDefaults();

    /** Replaces the service defaults, e.g. with the addresses a program's build names. They
        never allow plain http; addresses that are not https are refused per request. */
    static void setServiceDefaults (ApiEndpoints endpoints);

    /** Points every request at other addresses. Each address must be http or https on
        127.0.0.1, ::1 or localhost; returns false and changes nothing otherwise. */
    static bool setTestOverride (ApiEndpoints endpoints);

    /** Returns to the service defaults. */
    static void clearTestOverride();

    /** True when the address is https, or http on a loopback host and loopback is allowed. */
    static bool isAllowedAddress (const juce::String& address, bool allowLoopbackHttp);

    /** True when both addresses have the same scheme, host and port. */
    static bool haveSameOrigin (const juce::String& first, const juce::String& second);
};

} // namespace zarn
