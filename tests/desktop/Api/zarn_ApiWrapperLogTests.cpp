#include "zarn_ApiWrapperTestFixture.h"

#include <regex>

TEST_F (ApiWrapperTest, RequestRecordsHaveTheirExactFormAndLevel)
{
    // The three statuses mark the level boundary: 399 is logged as INFO and 400 as ERROR, while 0
    // counts as INFO.
    zarn::RequestLog::write ("https://h/api/x?q=1", "GET", "A: 1\nB: 2", "body", 399, "{ H: v,  }", "reply");
    zarn::RequestLog::write ("https://h/api/y", "POST", "", "", 400, "", "");
    zarn::RequestLog::write ("https://h/api/z", "PUT", "", "", 0, "", "");

    // The time is the only part that varies, so it is matched by pattern and the rest literally.
    // The line ending is also fixed: "\r\n" follows the address, plain "\n" the other lines.
    const std::string time ("[0-9-]+ [0-9.]+");
    const std::string expected =
        "\\[INFO\\] " + time + " - API Request: GET https://h/api/x\\?q=1\r\n\t"
                               "Request headers:\n\tA: 1\nB: 2\nRequest body:\n\tbody\nResponse status: 399\n"
                               "Response headers:\n\t\\{ H: v,  \\}\nResponse body: \n\treply\n"
                               "\\[ERROR\\] "
        + time + " - API Request: POST https://h/api/y\r\n\t"
                 "Request headers:\n\t\nRequest body:\n\t\nResponse status: 400\nResponse headers:\n\t\nResponse body: \n\t\n"
                 "\\[INFO\\] "
        + time + " - API Request: PUT https://h/api/z\r\n\t"
                 "Request headers:\n\t\nRequest body:\n\t\nResponse status: 0\nResponse headers:\n\t\nResponse body: \n\t\n";

    // regex_match has to cover the whole log, so an extra record or stray character fails the
    // test.
    EXPECT_TRUE (std::regex_match (sessionLog().toStdString(), std::regex (expected))) << sessionLog();
}

TEST_F (ApiWrapperTest, MasksCoverTokenHeadersSecretFieldsAndAccountReplies)
{
    // The token contains a space, so masking must run to the end of the line; stopping at the
    // space would leave "def" behind. The header after it has to survive.
    zarn::RequestLog::write ("https://h/api/a", "GET",
                             "Content-Type: application/json\nVellomar-User-Id: 17\nVellomar-User-Token: abc def\nX: 1",
                             "{}", 200, "", "plain reply");
    zarn::RequestLog::write ("https://h/api/account/check", "POST",
                             "Content-Type: multipart/form-data\n\tVellomar-User-Token: zzz",
                             "user_id : 17 ;\ntoken : zzz ;\npassword : p ;\nemail : e ;\n", 200, "", "{\"token\":\"zzz\"}");

    const auto log = sessionLog();
    // The user id is not treated as a secret and stays readable beside the masked token.
    EXPECT_TRUE (log.contains ("Vellomar-User-Id: 17\nVellomar-User-Token: ********\nX: 1"));
    EXPECT_TRUE (log.contains ("\tVellomar-User-Token: ********\nRequest body:"));
    // Form bodies are logged as "name : value ;" lines, and only the values of token and password
    // are replaced.
    EXPECT_TRUE (log.contains ("user_id : 17 ;\ntoken : ******** ;\npassword : ******** ;\nemail : e ;\n"));
    // The reply to an account address is masked as a whole, whereas the plain reply to the other
    // address is kept.
    EXPECT_TRUE (log.contains ("Response body: \n\t********\n"));
    EXPECT_TRUE (log.contains ("Response body: \n\tplain reply\n"));
    EXPECT_FALSE (log.contains ("abc def"));
    EXPECT_FALSE (log.contains ("zzz"));
}

TEST_F (ApiWrapperTest, SocialSecurityNumbersInJsonBodiesAreMaskedWhereverTheyAreNested)
{
    // The second number contains an escaped quote. Masking that ended at the first quote character
    // would leave 654321 in the log. The final "ssn" is a value, not a member name, so it must
    // stay.
    zarn::RequestLog::write ("https://h/api/forms", "POST", "Content-Type: application/json",
                             "{\"ssn\": \"123-45-6789\", \"professionals\": [ { \"social_security_number\" : \"987\\\"654321\", "
                             "\"name\": \"ssn\" } ], \"count\": 2}",
                             200, "", "{}");

    const auto log = sessionLog();
    // The spacing around the colons is kept as well, so masking replaces values without rewriting
    // the JSON.
    EXPECT_TRUE (log.contains ("{\"ssn\": \"********\", \"professionals\": [ { \"social_security_number\" : \"********\", "
                               "\"name\": \"ssn\" } ], \"count\": 2}"))
        << log;
    EXPECT_FALSE (log.contains ("6789"));
    EXPECT_FALSE (log.contains ("654321"));
}

TEST_F (ApiWrapperTest, SecretsTheDevelopersRecordHidesAreHiddenHereToo)
{
    // A token header of another name, secrets as JSON members of the request, and a reply
    // that is not an account reply holding a token.
    zarn::RequestLog::write ("https://h/api/b", "POST", "Content-Type: application/json\nX-Service-Token: hv-3",
                             "{\"password\": \"pw-1\", \"session\": {\"refresh_token\": \"rt-2\"}, \"name\": \"Ann\"}", 200, "",
                             "{\"token\": \"reply-4\", \"id\": 5}");

    const auto log = sessionLog();

    // A different secret in each place lets a failure show which one got through: header,
    // top-level member, nested member or reply.
    for (const auto* secret : { "hv-3", "pw-1", "rt-2", "reply-4" })
        EXPECT_FALSE (log.contains (secret)) << secret;

    EXPECT_TRUE (log.contains ("X-Service-Token: ********\nRequest body:\n\t{\"password\": \"********\", "
                               "\"session\": {\"refresh_token\": \"********\"}, \"name\": \"Ann\"}"))
        << log;
    // Outside the account addresses only the token member is masked, and the rest of the reply
    // stays readable.
    EXPECT_TRUE (log.contains ("Response body: \n\t{\"token\": \"********\", \"id\": 5}\n")) << log;
}

TEST_F (ApiWrapperTest, TheSessionLogNeverHoldsPasswordsOrTokens)
{
    const juce::String password ("p4ss-W0rd!");
    const juce::String replyToken ("reply-token-8d7f");

    // The login token sits one level down, under "key", so masking only a string member named
    // "token" would miss it.
    service.reply ("POST", "/api/account/login", zarn::test::StandInReply::json (200, R"({"response_code":200,"user":{"id":"17"},"token":{"key":")" + replyToken.toStdString() + R"("}})"));
    service.reply ("POST", "/api/account/check", zarn::test::StandInReply::json (200, R"({"token":")" + replyToken.toStdString() + R"("})"));
    service.setDefaultReply (zarn::test::StandInReply::json (200, R"({"message":"ok"})"));

    zarn::test::TemporaryFolder folder;
    const auto rin = folder.getChildFile ("a.rin");
    ASSERT_TRUE (rin.replaceWithText ("<rin/>"));

    auto request = zarn::CurlRequest::create();
    int status = 0;

    const auto reply = ApiWrapper::login (request, "me@example.com", password, &status);
    // Masking must affect the log alone; the caller still receives the real token.
    EXPECT_TRUE (reply.contains (replyToken));
    // Stored before the remaining calls so that those which send identity headers carry this
    // token, giving the log more chances to expose it.
    storeSession ("17", replyToken);

    ApiWrapper::checkSession (request, "17", replyToken, &status);
    ApiWrapper::uploadRin (request, rin.getFullPathName(), "recording", "5", &status);
    ApiWrapper::getFromModel ("users", "first-time", false, {}, nullptr, true);
    ApiWrapper::sendJson ("codes/isrc/batch", "{}", false, &status, 0);
    ApiWrapper::deleteCloudProject ("9", false, &status);
    ApiWrapper::logout (request, "17", replyToken, &status);

    const auto log = sessionLog();
    EXPECT_FALSE (log.contains (password));
    EXPECT_FALSE (log.contains (replyToken));
    EXPECT_FALSE (log.contains (storedToken));

    // The expected texts show two header layouts: multipart records indent each header with a tab,
    // JSON records only the first.
    EXPECT_TRUE (log.contains ("API Request: POST " + juce::String (service.baseUrl()) + "api/account/login\r\n\t"));
    EXPECT_TRUE (log.contains ("Request headers:\n\tContent-Type: multipart/form-data\nRequest body:\n\t"
                               "email : me@example.com ;\npassword : ******** ;\n"));
    EXPECT_TRUE (log.contains ("Request headers:\n\tContent-Type: multipart/form-data\n\tVellomar-User-Id: 17\n\t"
                               "Vellomar-User-Token: ********\nRequest body:\n\trecording : 5 ;\nrin : "
                               + rin.getFullPathName() + " ;\n"));
    EXPECT_TRUE (log.contains ("Request headers:\n\tContent-Type: application/json\nVellomar-User-Id: 17\n"
                               "Vellomar-User-Token: ********\nRequest body:"));
    // This record has an empty header block, although other calls list the identity there. With
    // false as its second argument, the delete is sent as a PUT to the delete-received address.
    EXPECT_TRUE (log.contains ("Request headers:\n\t\nRequest body:\n\ttransfer_id: 9\n"));
    EXPECT_TRUE (log.contains ("API Request: PUT " + juce::String (service.baseUrl()) + "api/quenbrook/trellisk/delete-received\r\n"));
    // Response headers also come in two forms, the raw header text with its status line and a list
    // in braces.
    EXPECT_TRUE (log.contains ("Response status: 200\nResponse headers:\n\tHTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE (log.contains ("Response headers:\n\t{ "));

    juce::StringArray records;
    // Splits at each opening bracket, which works only while nothing but the level marks contains
    // one; a JSON array in a reply would add a piece. The empty piece before the first bracket is
    // removed.
    records.addTokens (log, "[", {});
    records.removeEmptyStrings();
    // One record for each of the seven calls, from login to logout.
    EXPECT_EQ (records.size(), 7);

    // The split consumed the opening bracket, so a piece starts with "INFO] ".
    for (const auto& record : records)
        EXPECT_TRUE (record.startsWith ("INFO] ")) << record;
}
