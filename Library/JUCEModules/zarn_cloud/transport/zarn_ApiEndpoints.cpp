/*
 * Holds the addresses that requests use and decides which addresses are acceptable. Two
 * process-wide values, the defaults and an optional test override, are guarded by one lock and
 * handed out as copies, so a caller keeps a consistent set while another thread changes them. The
 * address checks all rest on one small parser that reduces an address to scheme, host and port.
 */
namespace zarn
{
namespace
{
juce::CriticalSection& overrideLock()
{
    static juce::CriticalSection lock;
    return lock;
}

std::optional<ApiEndpoints>& overrideEndpoints()
{
    static std::optional<ApiEndpoints> endpoints;
    return endpoints;
}

ApiEndpoints& defaultEndpoints()
{
    static ApiEndpoints endpoints = [] {
        ApiEndpoints service;
        service.siteBaseUrl = "https://orvane.com/";
        service.storageBaseUrl = "https://storage.orvane.com/";
        service.splitSheetGatewayUrl = "https://splitsheets.orvane.com/";
        return service;
    }();

    return endpoints;
}

struct Origin
{
    juce::String scheme, host;
    int port = 0;
    bool valid = false;
};

Origin parseOrigin (const juce::String& address)
{
    Origin origin;
    const auto schemeEnd = address.indexOf ("://");

    if (schemeEnd <= 0)
        return origin;

    origin.scheme = address.substring (0, schemeEnd).toLowerCase();
    auto rest = address.substring (schemeEnd + 3);
    const auto authorityEnd = rest.indexOfAnyOf ("/?#");
    const auto authority = authorityEnd < 0 ? rest : rest.substring (0, authorityEnd);

    // "@" is refused because the text before it is user information: in "localhost@other" the real
    // host is "other".
    if (authority.isEmpty() || authority.containsAnyOf ("@\\ \t\r\n"))
        return origin;

    juce::String host = authority;
    juce::String port;

    if (authority.startsWithChar ('['))
    {
        // The colons inside the brackets belong to the IPv6 address, so a port is looked for only
        // after "]". The brackets stay in the host, which is why isLoopbackHost() compares with
        // "[::1]".
        const auto close = authority.indexOfChar (']');

        if (close < 0)
            return origin;

        host = authority.substring (0, close + 1);
        const auto after = authority.substring (close + 1);

        if (after.isNotEmpty())
        {
            if (! after.startsWithChar (':'))
                return origin;

            port = after.substring (1);
        }
    }
    else if (authority.containsChar (':'))
    {
        host = authority.upToFirstOccurrenceOf (":", false, false);
        // Splitting at the first colon leaves "1:2" as the port of "a:1:2", which the digit test
        // then refuses.
        port = authority.fromFirstOccurrenceOf (":", false, false);
    }

    if (host.isEmpty() || (port.isNotEmpty() && ! port.containsOnly ("0123456789")))
        return origin;

    origin.host = host.toLowerCase();
    // The usual port is filled in so that an https address with ":443" and one without it count as
    // the same origin. Other schemes get 0.
    origin.port = port.isNotEmpty() ? port.getIntValue()
                                    : (origin.scheme == "https" ? 443 : origin.scheme == "http" ? 80
                                                                                                : 0);
    origin.valid = true;
    return origin;
}

bool isLoopbackHost (const juce::String& host)
{
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}
} // namespace

ApiEndpoints ApiEndpoints::serviceDefaults()
{
    const juce::ScopedLock sl (overrideLock());
    return defaultEndpoints();
}

void ApiEndpoints::setServiceDefaults (ApiEndpoints endpoints)
{
    // Cleared whatever the caller passed; only setTestOverride() may turn it on.
    endpoints.allowsLoopbackHttp = false;

    const juce::ScopedLock sl (overrideLock());
    defaultEndpoints() = std::move (endpoints);
}

ApiEndpoints ApiEndpoints::current()
{
    const juce::ScopedLock sl (overrideLock());

    if (const auto& endpoints = overrideEndpoints())
        return *endpoints;

    return defaultEndpoints();
}

bool ApiEndpoints::setTestOverride (ApiEndpoints endpoints)
{
    // All three addresses are checked before anything is stored. The loopback test stands on its
    // own because isAllowedAddress() accepts https on any host, and the closing "/" is needed
    // because apiBaseUrl() simply appends "api/".
    for (const auto& address : { endpoints.siteBaseUrl, endpoints.storageBaseUrl, endpoints.splitSheetGatewayUrl })
        if (! address.endsWithChar ('/') || ! isAllowedAddress (address, true) || ! isLoopbackHost (parseOrigin (address).host))
            return false;

    endpoints.allowsLoopbackHttp = true;

    const juce::ScopedLock sl (overrideLock());
    overrideEndpoints() = std::move (endpoints);
    return true;
}

void ApiEndpoints::clearTestOverride()
{
    const juce::ScopedLock sl (overrideLock());
    overrideEndpoints().reset();
}

bool ApiEndpoints::isAllowedAddress (const juce::String& address, bool allowLoopbackHttp)
{
    const auto origin = parseOrigin (address);

    if (! origin.valid)
        return false;

    if (origin.scheme == "https")
        return true;

    return allowLoopbackHttp && origin.scheme == "http" && isLoopbackHost (origin.host);
}

bool ApiEndpoints::haveSameOrigin (const juce::String& first, const juce::String& second)
{
    const auto a = parseOrigin (first);
    const auto b = parseOrigin (second);

    // Both must be valid, or two texts without a scheme would match through their equal empty
    // fields.
    return a.valid && b.valid && a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

} // namespace zarn
