#include "zarn_ApiWrapperTestFixture.h"

namespace
{
std::string unusedBase()
{
    // The port has no listener, so the connection is refused instead of answered. The base ends in
    // a slash because paths are joined to it without a leading one.
    return "http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/";
}
} // namespace

TEST_F (ApiWrapperTest, ErrorStatusesReturnTheirBodyAndAreLoggedAsErrors)
{
    auto request = zarn::CurlRequest::create();

    // One client error and one server error, each tried with a JSON call and a multipart call. The
    // body must come back unchanged, so callers tell failure from success by the status.
    for (const int code : { 401, 500 })
    {
        SCOPED_TRACE (code);
        // The code is part of the body, for example {"message":"status 401"}, so a reply left over
        // from the previous pass would not match.
        const auto body = R"({"message":"status )" + std::to_string (code) + "\"}";
        service.setDefaultReply (zarn::test::StandInReply::json (code, body));

        int status = 0;
        EXPECT_EQ (str (ApiWrapper::sendReportGeneratorJson ("{}", &status)), body);
        EXPECT_EQ (status, code);

        // Cleared so that the next check can't pass on the value the first call wrote.
        status = 0;
        EXPECT_EQ (str (ApiWrapper::lookupProfile (request, "x@example.com", &status)), body);
        EXPECT_EQ (status, code);
    }

    EXPECT_TRUE (sessionLog().contains ("[ERROR] "));
    EXPECT_TRUE (sessionLog().contains ("Response status: 401"));
    // With no INFO entry at all, the four exchanges above must have been logged as errors.
    EXPECT_FALSE (sessionLog().contains ("[INFO] "));
}

TEST_F (ApiWrapperTest, ARefusedConnectionIsAnEmptyBodyWithStatusZero)
{
    const zarn::test::ScopedStandInEndpoints nowhere (unusedBase());

    // Starting from -1 shows that the 0 checked below was written by the call.
    int status = -1;
    EXPECT_EQ (ApiWrapper::sendJson ("codes/grid", "{}", false, &status, 0), "");
    EXPECT_EQ (status, 0);
    // A refused JSON send leaves no record, while the read that follows does write a warning.
    EXPECT_EQ (sessionLog(), "");

    status = -1;
    EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, false), "");
    EXPECT_EQ (status, 0);
    EXPECT_TRUE (sessionLog().contains ("[WARN] "));
    EXPECT_TRUE (sessionLog().contains (" - Input stream could not be opened for http://127.0.0.1:"));
    // Ending here means the warning is the last entry. The address also shows how the arguments
    // form the path: model, then "users", then the id.
    EXPECT_TRUE (sessionLog().endsWith ("/api/recordings/users/1\r\n\t"));

    auto request = zarn::CurlRequest::create();
    // Multipart calls behave differently: with no answer they leave the status alone, so 304
    // survives where the calls above wrote 0. A caller has to set a starting value before relying
    // on it.
    status = 304;
    EXPECT_EQ (ApiWrapper::checkSession (request, "1", "t", &status), "");
    EXPECT_EQ (status, 304);
}

TEST_F (ApiWrapperTest, AnExchangeThatIsNotLoggedLeavesNoRecord)
{
    service.setDefaultReply (zarn::test::StandInReply::json (200, R"({"received":[]})"));

    // The reply still arrives in full, so passing false affects only the record. A null status
    // pointer is accepted here.
    EXPECT_EQ (ApiWrapper::getCloudProjectList (nullptr, false), R"({"received":[]})");
    EXPECT_EQ (sessionLog(), "");
}

TEST_F (ApiWrapperTest, StalledAndDroppedAnswersAreFailures)
{
    // Tight limits end the wait for the stalled answer early; with longer ones each of the three
    // calls in the loop could hang on it.
    const zarn::test::ScopedStandInEndpoints shortLimits (service, 2, 1);
    auto request = zarn::CurlRequest::create();

    // Both kinds of failure must look the same to the caller: an empty body, with status 0 from
    // the first two calls and an untouched status from the multipart one.
    for (const auto& reply : { zarn::test::StandInReply::stall (30000), zarn::test::StandInReply::closeConnection() })
    {
        SCOPED_TRACE (reply.kind == zarn::test::StandInReply::Kind::stall ? "stall" : "closed connection");
        service.setDefaultReply (reply);

        int status = -1;
        EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "1", true, {}, &status, true), "");
        EXPECT_EQ (status, 0);

        status = -1;
        EXPECT_EQ (ApiWrapper::sendCloudProjectJson ("{}", &status), "");
        EXPECT_EQ (status, 0);

        status = 304;
        EXPECT_EQ (ApiWrapper::lookupProfile (request, "x", &status), "");
        EXPECT_EQ (status, 304);
    }

    EXPECT_FALSE (sessionLog().contains ("API Request"));
}

TEST_F (ApiWrapperTest, IdentityIsNeverSentToAnotherHostByARedirect)
{
    // A second service plays the foreign host, so a request that reaches it can be counted.
    zarn::test::StandInService elsewhere;
    elsewhere.setDefaultReply (zarn::test::StandInReply::json (200, R"({"stolen":true})"));

    service.setDefaultReply (zarn::test::StandInReply::redirect (302, elsewhere.baseUrl() + "collect"));

    int status = 0;
    const auto body = ApiWrapper::getFromModel ("recordings", "42", true, {}, &status, true);
    EXPECT_EQ (status, 302);
    // Only the foreign body is ruled out, as the text of the redirect answer itself is not fixed
    // here.
    EXPECT_NE (body, R"({"stolen":true})");

    ApiWrapper::sendSplitSheetJson ("{}", &status);
    EXPECT_EQ (status, 302);

    ApiWrapper::deleteCloudProject ("5", true, &status);
    EXPECT_EQ (status, 302);

    // This is the decisive check: a request that arrived would already have carried the identity
    // headers, even if its reply were thrown away.
    EXPECT_EQ (elsewhere.requestCount(), 0u);
    EXPECT_TRUE (sessionLog().contains ("Redirect not followed: "));

    // Multipart requests follow no redirect at all.
    auto request = zarn::CurlRequest::create();
    ApiWrapper::lookupProfile (request, "x", &status);
    EXPECT_EQ (status, 302);
    EXPECT_EQ (elsewhere.requestCount(), 0u);
}

TEST_F (ApiWrapperTest, RedirectsWithinTheServiceAreFollowed)
{
    // The first redirect names an absolute path. The second is relative, so "request-2" resolves
    // against /api/report-generator/request to /api/report-generator/request-2.
    service.reply ("GET", "/api/recordings/users/42", zarn::test::StandInReply::redirect (301, "/api/recordings/users/43"));
    service.reply ("GET", "/api/recordings/users/43", zarn::test::StandInReply::json (200, R"({"id":43})"));
    service.reply ("POST", "/api/report-generator/request", zarn::test::StandInReply::redirect (307, "request-2"));
    service.reply ("POST", "/api/report-generator/request-2", zarn::test::StandInReply::json (200, R"({"report_download_link":"x"})"));

    int status = 0;
    EXPECT_EQ (ApiWrapper::getFromModel ("recordings", "42", true, {}, &status, true), R"({"id":43})");
    EXPECT_EQ (status, 200);
    // The last request is the one the redirect led to, so the token stays with the call inside the
    // same service.
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Token"), "tok-secret");

    EXPECT_EQ (ApiWrapper::sendReportGeneratorJson (R"({"a":1})", &status), R"({"report_download_link":"x"})");
    // A 307 redirect requires method and body to be repeated unchanged, unlike the older codes,
    // after which clients may switch to GET.
    EXPECT_EQ (service.lastRequest().method, "POST");
    EXPECT_EQ (service.lastRequest().body, R"({"a":1})");

    // A loop ends after five redirects with the last redirect answer.
    service.reply ("GET", "/api/loop/", zarn::test::StandInReply::redirect (302, "/api/loop/"));
    // Drops the four requests made above, so the count below is the first loop request plus the
    // five followed ones.
    service.clearRequests();
    ApiWrapper::getFromModel ("loop", "", false, {}, &status, true);
    EXPECT_EQ (status, 302);
    EXPECT_EQ (service.requestCount(), 6u);
}

TEST_F (ApiWrapperTest, StorageDownloadsFollowRedirectsToOtherHostsWithoutIdentity)
{
    // Storage downloads have the opposite rule to the identity calls: another host may be reached,
    // but the token must stay behind.
    zarn::test::StandInService files;
    files.setDefaultReply (zarn::test::StandInReply::json (200, R"({"project":1})"));
    service.setDefaultReply (zarn::test::StandInReply::redirect (302, files.baseUrl() + "blob/7"));

    int status = 0;
    EXPECT_EQ (ApiWrapper::getFullCloudProjectJson ("projects/7.json", &status), R"({"project":1})");
    EXPECT_EQ (status, 200);
    EXPECT_EQ (files.lastRequest().target, "/blob/7");
    EXPECT_FALSE (files.lastRequest().hasHeader ("Vellomar-User-Token"));

    // Never to a plain http address outside the machine.
    service.setDefaultReply (zarn::test::StandInReply::redirect (302, "http://example.com/blob/7"));
    // The caller sees the status of the redirect that was not followed, together with an empty
    // body.
    EXPECT_EQ (ApiWrapper::getFullCloudProjectJson ("projects/7.json", &status), "");
    EXPECT_EQ (status, 302);
}

TEST_F (ApiWrapperTest, UnsafeIdsAndStoragePathsAreNeverRequested)
{
    service.setDefaultReply (zarn::test::StandInReply::json (200, "{}"));

    // Covers parent segments, a slash inside an id, a line break that would start a new header, a
    // doubled slash and an empty id. The empty id is refused for a delete, although the redirect
    // loop test reads a model with one.
    const std::vector<std::function<juce::String (int*)>> unsafeCalls {
        [] (int* s) { return ApiWrapper::getFromModel ("recordings", "../admin", true, {}, s, true); },
        [] (int* s) { return ApiWrapper::getFromModel ("recordings", "..", false, {}, s, true); },
        [] (int* s) { return ApiWrapper::getFromModel ("professionals/public", "a/b", false, {}, s, true); },
        [] (int* s) { return ApiWrapper::getFromModel ("rin/recording", "1\r\nX-Evil: 1", false, {}, s, true); },
        [] (int* s) { return ApiWrapper::deleteFromModel ("recordings", "../../users/1", s); },
        [] (int* s) { return ApiWrapper::deleteFromModel ("recordings/..", "1", s); },
        [] (int* s) { return ApiWrapper::deleteFromModel ("recordings", "", s); },
        [] (int* s) { return ApiWrapper::sendJson ("recordings/../../x", "{}", true, s, 0); },
        [] (int* s) { return ApiWrapper::sendJson ("recordings//1", "{}", true, s, 0); },
    };

    for (size_t i = 0; i < unsafeCalls.size(); ++i)
    {
        SCOPED_TRACE (i);
        int status = -1;
        EXPECT_EQ (unsafeCalls[i](&status), "");
        // Refused calls report the same as a missing connection: an empty body and status 0.
        EXPECT_EQ (status, 0);
    }

    for (const auto& path : juce::StringArray { "", "/etc/passwd", "../secret.json", "a/../../b.json", "a/..", "%2e%2e/x",
                                                "http://evil.example/x", "https:x", "javascript:alert(1)", "a?b=1",
                                                "a#b", "a\\b", "a\nb" })
    {
        SCOPED_TRACE (path);
        // The path is checked twice, by the rule itself and through the download, so the test also
        // fails if the download stops applying the rule.
        EXPECT_FALSE (zarn::AddressText::isSafeStoragePath (path));
        int status = -1;
        EXPECT_EQ (ApiWrapper::getFullCloudProjectJson (path, &status), "");
        EXPECT_EQ (status, 0);
    }

    // Covers both loops above; an empty reply alone would not show that nothing was sent.
    EXPECT_EQ (service.requestCount(), 0u);

    for (const auto& path : juce::StringArray { "projects/1/file.json", "a.b/c..json.x", "x:y/../z" })
    {
        SCOPED_TRACE (path);
        // The expected result is worked out from the path: the first has no ".." and passes, the
        // other two fail. "a.b/c..json.x" is refused although its dots lie inside a name and do
        // not form a parent segment.
        EXPECT_EQ (zarn::AddressText::isSafeStoragePath (path), ! path.contains (".."));
    }

    EXPECT_TRUE (zarn::AddressText::isSafeStoragePath ("projects/1/file.json"));
    // A colon is accepted after a slash, where it can't end a scheme; "https:x" in the list above
    // is refused.
    EXPECT_TRUE (zarn::AddressText::isSafeStoragePath ("dir/x:y.json"));
}
