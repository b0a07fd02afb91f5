/*
 * Checks the text and value handling of the cloud transport code without sending a request: which
 * addresses may stand in for the service defaults, how raw response headers are split, which
 * credentials may become header lines, how pairs are laid out for a log and how text is
 * percent-encoded. Where a test runs through a table, SCOPED_TRACE names the failing row. The
 * tests are independent of each other, but the endpoint override is static state, so the test that
 * sets it also clears it.
 */
#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

TEST (ApiEndpoints, TestAddressesAreAcceptedOnlyOnLoopbackHosts)
{
    // Taken before any override is set, so the loop can compare a refused row with these defaults.
    const auto built = zarn::ApiEndpoints::serviceDefaults();
    EXPECT_TRUE (built.siteBaseUrl.startsWith ("https://"));
    EXPECT_TRUE (built.storageBaseUrl.startsWith ("https://"));
    EXPECT_TRUE (built.splitSheetGatewayUrl.startsWith ("https://"));
    EXPECT_EQ (built.apiBaseUrl(), built.siteBaseUrl + "api/");
    EXPECT_FALSE (built.allowsLoopbackHttp);

    const struct
    {
        const char* address;
        bool accepted;
    } cases[] = {
        { "http://127.0.0.1:8080/", true },
        { "http://localhost:1/", true },
        { "http://[::1]:5/", true },
        { "https://127.0.0.1:8443/", true },
        { "https://orvane.example/", false },
        { "http://orvane.example/", false },
        { "http://127.0.0.1.evil.example/", false },
        { "http://user@127.0.0.1/", false },
        { "ftp://127.0.0.1/", false },
        { "http://127.0.0.1:8080", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.address);
        zarn::ApiEndpoints endpoints;
        // All three addresses are set, so the row's address alone decides the outcome, not what a
        // default-constructed field holds.
        endpoints.siteBaseUrl = endpoints.storageBaseUrl = endpoints.splitSheetGatewayUrl = c.address;
        EXPECT_EQ (zarn::ApiEndpoints::setTestOverride (endpoints), c.accepted);
        EXPECT_EQ (zarn::ApiEndpoints::current().siteBaseUrl, c.accepted ? juce::String (c.address) : built.siteBaseUrl);
        // The override is static and would otherwise reach the next row and later tests.
        zarn::ApiEndpoints::clearTestOverride();
    }

    EXPECT_FALSE (zarn::ApiEndpoints::isAllowedAddress ("http://127.0.0.1/", false));
    // Scheme, host and effective port are compared, the path is not: host case is ignored, and 443
    // is what https uses when no port is given.
    EXPECT_TRUE (zarn::ApiEndpoints::haveSameOrigin ("https://a.example/x", "https://A.example:443/y"));
    EXPECT_FALSE (zarn::ApiEndpoints::haveSameOrigin ("https://a.example/x", "http://a.example/x"));
    EXPECT_FALSE (zarn::ApiEndpoints::haveSameOrigin ("http://127.0.0.1:1/", "http://127.0.0.1:2/"));
}

TEST (CurlRequest, CreateGivesAResetHolder)
{
    const auto request = zarn::CurlRequest::create();
    ASSERT_NE (request, nullptr);
    EXPECT_NE (request->handle, nullptr);
    EXPECT_EQ (request->form, nullptr);
    EXPECT_EQ (request->headerList, nullptr);
}

TEST (HttpExchange, HeaderLinesEndAtLineFeedsOnly)
{
    // The lone \r after "A: 1" stays inside the value, so B never becomes a header. A bare \n does
    // end a line, and D shows that the space after the colon is optional.
    const auto pairs = zarn::HttpExchange::parseResponseHeaders ("HTTP/1.1 200 OK\r\nA: 1\rB: 2\r\nC: 3\nD:4\r\n\r\n");

    EXPECT_EQ (pairs.getValue ("A", {}), "1\rB: 2");
    EXPECT_FALSE (pairs.containsKey ("B"));
    EXPECT_EQ (pairs.getValue ("C", {}), "3");
    EXPECT_EQ (pairs.getValue ("D", {}), "4");
}

TEST (ServiceCredentials, IdentityLinesCarryOnlyValuesNoHeaderLineCanBeMadeFrom)
{
    const zarn::ServiceCredentials plain { "17", "tok-1.A_b=" };
    EXPECT_EQ (plain.headerLines(), juce::StringArray ("Vellomar-User-Id: 17", "Vellomar-User-Token: tok-1.A_b="));
    EXPECT_EQ (zarn::ServiceCredentials::identityLines ({ { "E", juce::String::fromUTF8 ("j\xc3\xb6rg@example.com") }, { "T", "" } }),
               juce::StringArray ("E: " + juce::String::fromUTF8 ("j\xc3\xb6rg@example.com"), "T: "));

    // Any value that is refused empties them all, as for a signed-out user.
    for (const auto& bad : { juce::String ("tok\r\nX-Injected: 1"), juce::String ("tok\nX"), juce::String ("tok\rX"),
                             juce::String ("a\tb"), juce::String ("Object 0x1f2e3d"), juce::String ("a\x7f"),
                             juce::String::fromUTF8 ("a\xc2\x85"
                                                     "b"),
                             juce::String::fromUTF8 ("a\xe2\x80\xa8"
                                                     "b"),
                             juce::String::repeatedString ("t", zarn::ServiceCredentials::maxValueBytes + 1) })
    {
        // C2 85 is U+0085 and E2 80 A8 is U+2028, line breaks beyond CR and LF. Their literals are
        // split before "b" because b is a hex digit and would join the escape.
        SCOPED_TRACE (bad.substring (0, 40));
        EXPECT_EQ ((zarn::ServiceCredentials { "17", bad }.headerLines()), juce::StringArray ("Vellomar-User-Id: ", "Vellomar-User-Token: "));
        EXPECT_EQ ((zarn::ServiceCredentials { bad, "tok" }.headerLines()), juce::StringArray ("Vellomar-User-Id: ", "Vellomar-User-Token: "));
    }
}

TEST (RequestLog, FormatPairs)
{
    juce::StringPairArray pairs;
    EXPECT_EQ (zarn::RequestLog::formatPairs (pairs, ", "), "{  }");

    pairs.set ("Date", "X");
    pairs.set ("Server", "Y");
    // The separator follows each pair, the last one included, and the closing " }" adds its own
    // space. That is also why the empty case has two spaces.
    EXPECT_EQ (zarn::RequestLog::formatPairs (pairs, ", "), "{ Date: X, Server: Y,  }");
    EXPECT_EQ (zarn::RequestLog::formatPairs (pairs, ";"), "{ Date: X;Server: Y; }");
}

TEST (AddressText, PercentEncode)
{
    // Encoding goes byte by byte over UTF-8 with uppercase hex, so the three bytes E2 82 AC become
    // %E2%82%AC. A space gives %20, not a plus sign, and "%" is itself encoded, so text must be
    // encoded only once.
    const struct
    {
        juce::String text;
        const char* encoded;
    } cases[] = {
        { "AZaz09-._~", "AZaz09-._~" },
        { juce::String::fromUTF8 ("\xc3\x9c"), "%C3%9C" },
        { " ", "%20" },
        { "&", "%26" },
        { "/", "%2F" },
        { "a b/c", "a%20b%2Fc" },
        { "100%+?#=", "100%25%2B%3F%23%3D" },
        { juce::String::fromUTF8 ("\xe2\x82\xac"), "%E2%82%AC" },
        { "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.encoded);
        EXPECT_EQ (zarn::AddressText::percentEncode (c.text), c.encoded);
    }
}
