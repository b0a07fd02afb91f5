/*
 * Runs one request on a curl holder made for the call and follows redirects itself, one loop turn
 * per hop, so that an address is checked before it is contacted. Each turn resets the holder, sets
 * it up again from the current address, method and body, performs the transfer and builds the
 * reply from the holder's buffers. The parsed headers then give the Location, which is made
 * absolute and becomes the next turn's address. The caller's abort check and body sink reach
 * libcurl as raw pointers through two C callbacks.
 */
namespace zarn
{
namespace
{
// A non-zero return makes libcurl abort the transfer, which perform then reports as no reply.
int askWhetherToAbort (void* check, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return (*static_cast<const std::function<bool()>*> (check))() ? 1 : 0;
}

struct SinkTarget
{
    CURL* handle;
    CurlRequest::CappedBuffer* buffer;
    const decltype (HttpExchange::bodySink)* sink;
};

// A 2xx body goes to the sink; any other body is kept within the buffer's cap.
size_t writeToSink (char* data, size_t size, size_t count, void* target)
{
    const auto& t = *static_cast<SinkTarget*> (target);
    const auto numBytes = size * count;

    // The callback isn't told the status, so it is asked for at every piece; the status line has
    // been read before the first body byte arrives.
    long code = 0;
    curl_easy_getinfo (t.handle, CURLINFO_RESPONSE_CODE, &code);

    // Returning fewer bytes than were offered makes libcurl fail the transfer, so a body past the
    // cap or a sink that returns false ends in an empty reply.
    if (code < 200 || code >= 300)
        return t.buffer->append (data, numBytes) ? numBytes : 0;

    curl_off_t length = -1;
    curl_easy_getinfo (t.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    return (*t.sink) (data, numBytes, (juce::int64) length) ? numBytes : 0;
}
} // namespace

juce::StringPairArray HttpExchange::parseResponseHeaders (const std::string& rawHeaders)
{
    juce::StringPairArray pairs;

    // As libcurl does, a header line ends at LF (with an optional CR before it); a bare CR is
    // part of the line.
    for (auto line : juce::StringArray::fromTokens (Utf8Text::fromBytes (rawHeaders.data(), rawHeaders.size()), "\n", {}))
    {
        if (line.endsWithChar ('\r'))
            line = line.dropLastCharacters (1);

        if (line.startsWith ("HTTP/"))
        {
            pairs.clear(); // a new response (after 100 Continue or a redirect) starts
            continue;
        }

        const auto colon = line.indexOfChar (':');

        // Also drops the blank line that ends a header block, and a line with nothing before its
        // colon.
        if (colon <= 0)
            continue;

        const auto key = line.substring (0, colon).trim();
        const auto value = line.substring (colon + 1).trim();
        // A repeated header is joined with a comma: "Via: a" and then "via: b" give "a,b", as the
        // pair array ignores case in keys by default.
        const auto previous = pairs.getValue (key, {});

        pairs.set (key, previous.isEmpty() ? value : previous + "," + value);
    }

    return pairs;
}

juce::String HttpExchange::resolveLocation (const juce::String& from, const juce::String& location)
{
    if (location.contains ("://"))
        return location;

    const auto schemeEnd = from.indexOf ("://");
    const auto scheme = from.substring (0, schemeEnd);

    if (location.startsWith ("//"))
        return scheme + ":" + location;

    const auto afterScheme = from.substring (schemeEnd + 3);
    // With "host:8080/a/b?q=1" after the scheme, authorityEnd is 9, so the origin keeps the port
    // and ends before the path.
    const auto authorityEnd = afterScheme.indexOfAnyOf ("/?#");
    const auto origin = scheme + "://" + (authorityEnd < 0 ? afterScheme : afterScheme.substring (0, authorityEnd));

    if (location.startsWithChar ('/'))
        return origin + location;

    auto path = authorityEnd < 0 ? juce::String ("/") : afterScheme.substring (authorityEnd);
    // The query goes before the last slash is looked for, since a slash inside it would pass for a
    // path separator. "/a/b?q=1" becomes "/a/b", then "/a/", and the location "c" gives "/a/c".
    path = path.upToFirstOccurrenceOf ("?", false, false).upToFirstOccurrenceOf ("#", false, false);

    return origin + path.upToLastOccurrenceOf ("/", true, false) + location;
}

HttpExchange::Reply HttpExchange::perform() const
{
    const auto endpoints = ApiEndpoints::current();

    std::unique_ptr<CurlRequest> curl;

    try
    {
        curl = CurlRequest::create();
    }
    catch (const std::exception&)
    {
        // Turned into a reply that was not received, since perform promises not to throw.
        return {};
    }

    // Working copies, because a redirect may change the address, method and body while this object
    // stays const.
    auto currentAddress = address;
    auto currentMethod = method;
    auto currentBody = body;
    auto currentHasBody = hasBody;

    for (int redirects = 0;; ++redirects)
    {
        if (! ApiEndpoints::isAllowedAddress (currentAddress, endpoints.allowsLoopbackHttp))
        {
            AppLogger::write (AppLogger::warn, "Address refused: " + currentAddress, {});
            return {};
        }

        // Drops the previous hop's header list and buffers; without it the header lines would pile
        // up and an old body would precede the new one.
        curl->reset();
        auto* handle = curl->handle;

        for (const auto& line : juce::StringArray::fromTokens (headerText, "\n", {}))
            if (line.isNotEmpty())
                curl->appendHeader (line.toRawUTF8());

        bool ready = curl_easy_setopt (handle, CURLOPT_URL, currentAddress.toRawUTF8()) == CURLE_OK
            && curl_easy_setopt (handle, CURLOPT_HTTPHEADER, curl->headerList) == CURLE_OK;

        if (currentHasBody)
        {
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once;
            // the copy lets currentBody change later.
            ready = ready
                && curl_easy_setopt (handle, CURLOPT_POSTFIELDSIZE, (long) currentBody.getNumBytesAsUTF8()) == CURLE_OK
                && curl_easy_setopt (handle, CURLOPT_COPYPOSTFIELDS, currentBody.toRawUTF8()) == CURLE_OK;
        }
        else
        {
            ready = ready && curl_easy_setopt (handle, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        }

        if (shouldAbort)
        {
            // NOPROGRESS must be 0 or libcurl never calls the function. The const cast only
            // satisfies the option's void pointer; the callback casts back to const.
            ready = ready
                && curl_easy_setopt (handle, CURLOPT_NOPROGRESS, 0L) == CURLE_OK
                && curl_easy_setopt (handle, CURLOPT_XFERINFOFUNCTION, &askWhetherToAbort) == CURLE_OK
                && curl_easy_setopt (handle, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*> (&shouldAbort)) == CURLE_OK;
        }

        // Declared outside the if below, so that it is still alive when the transfer uses its
        // address.
        SinkTarget sinkTarget { handle, &curl->replyBody, &bodySink };

        if (bodySink)
        {
            ready = ready
                && curl_easy_setopt (handle, CURLOPT_WRITEFUNCTION, &writeToSink) == CURLE_OK
                && curl_easy_setopt (handle, CURLOPT_WRITEDATA, &sinkTarget) == CURLE_OK;
        }

        // The options above already imply POST or GET; another method, such as PUT with a body,
        // only replaces the name in the request line.
        if (currentMethod != (currentHasBody ? "POST" : "GET"))
            ready = ready && curl_easy_setopt (handle, CURLOPT_CUSTOMREQUEST, currentMethod.toRawUTF8()) == CURLE_OK;

        if (! ready || curl->perform() != CURLE_OK)
            return {};

        long code = 0;
        curl_easy_getinfo (handle, CURLINFO_RESPONSE_CODE, &code);

        Reply reply;
        reply.received = true;
        reply.status = (int) code;
        if (keepsBytes)
            reply.bytes = std::move (curl->replyBody.text);
        else
            reply.body = Utf8Text::fromBytes (curl->replyBody.text.data(), curl->replyBody.text.size());

        reply.headers = parseResponseHeaders (curl->replyHeaders.text);

        const bool isRedirect = code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
        const auto location = reply.headers.getValue ("Location", {});

        // The count is of redirects already followed, so after five the sixth redirect response is
        // itself returned.
        if (! isRedirect || location.isEmpty() || redirects >= maxRedirects)
            return reply;

        const auto target = resolveLocation (currentAddress, location);

        if (! ApiEndpoints::isAllowedAddress (target, endpoints.allowsLoopbackHttp)
            || (carriesIdentity && ! ApiEndpoints::haveSameOrigin (currentAddress, target)))
        {
            AppLogger::write (AppLogger::warn, "Redirect not followed: " + currentAddress + " to " + target, {});
            return reply;
        }

        // As browsers and libcurl do: 303 turns every method into GET, 301 and 302 turn POST into GET.
        if (code == 303 || ((code == 301 || code == 302) && currentMethod == "POST"))
        {
            currentMethod = "GET";
            currentHasBody = false;
            currentBody = {};
        }

        currentAddress = target;
    }
}

} // namespace zarn
