/*
 * Checks what multipart calls put on the wire and what state they leave in the request holder.
 * SetUp writes small files, cases() turns them into a table of calls with the target, identity and
 * fields expected for each, and the main test sends them one after another through the same
 * holder. The other tests cover that holder after a failed call, a null holder, a file that can't
 * be read and an upload large enough to be refused before its body is sent.
 */
#include "zarn_ApiWrapperTestFixture.h"

namespace
{
// One expected part of a form. Parts are compared by index, so their order in the table matters.
struct Field
{
    std::string name;
    std::string content;
    std::string fileName; // empty for a text field
};

/** One multipart operation and what must reach the service. */
struct MultipartCase
{
    const char* name;
    // Takes the holder by reference, so the table can be run through one reused object.
    std::function<juce::String (std::unique_ptr<zarn::CurlRequest>&, int*)> call;
    // Path and query together, as they stand in the request line.
    std::string target;
    // False for the account calls: login has no session yet, and the other two send id and token
    // as form fields.
    bool withIdentity;
    std::vector<Field> fields;
};

/** The query as JUCE's URL class encodes parameters. */
std::string attributionQuery (const juce::String& text, const juce::String& link)
{
    // Host and path are placeholders. Cutting after "/images" leaves only the query with its
    // question mark, and letting JUCE encode it spares the test from spelling out how "&" or a
    // space is escaped.
    const auto url = juce::URL ("http://host/images").withParameter ("attribution", text).withParameter ("attribution_link", link);
    return url.toString (true).fromFirstOccurrenceOf ("/images", false, false).toStdString();
}
} // namespace

// Adds real files to the shared fixture, since the upload calls take paths and read the content
// themselves.
class ApiWrapperMultipartTest : public ApiWrapperTest
{
protected:
    void SetUp() override
    {
        // The asserts below are fatal, so if a file can't be written, GoogleTest does not run the
        // test body.
        ApiWrapperTest::SetUp();

        logFile = folder.getChildFile ("session.ovlog");
        // The space in the name checks that the file name reaches the service unaltered.
        rinFile = folder.getChildFile ("song one.rin");
        imageFile = folder.getChildFile ("cover.png");
        ASSERT_TRUE (logFile.replaceWithText ("log text"));
        ASSERT_TRUE (rinFile.replaceWithText ("<rin/>"));
        // Contains a zero byte and bytes above 0x7f, so handling the file as text would shorten or
        // change it. The array has no terminator, which makes sizeof the exact length.
        const char image[] = { '\x89', 'P', 'N', 'G', '\0', '\x01', '\xff' };
        ASSERT_TRUE (imageFile.replaceWithData (image, sizeof (image)));
    }

    std::vector<MultipartCase> cases() const
    {
        // The lambdas copy these paths, because they run after this function has returned.
        const auto logPath = logFile.getFullPathName();
        const auto rinPath = rinFile.getFullPathName();
        const auto imagePath = imageFile.getFullPathName();
        // The length is given explicitly; built from the literal alone, the string would end at
        // the zero byte.
        const std::string image ("\x89PNG\0\x01\xff", 7);

        // In the upload rows the kind is the name of the first field and the id its value, so
        // "recording" and "991" become recording=991. An empty hash adds no path_hash part.
        // Attribution travels in the query, never as a field, and an empty link leaves a bare
        // "attribution_link" without an equals sign.
        return {
            { "login", [] (auto& r, int* s) { return ApiWrapper::login (r, "me@example.com", "pa ss", s); }, "/api/account/login", false, { { "email", "me@example.com", "" }, { "password", "pa ss", "" } } },
            { "checkSession", [] (auto& r, int* s) { return ApiWrapper::checkSession (r, "17", "tok-secret", s); }, "/api/account/check", false, { { "user_id", "17", "" }, { "token", "tok-secret", "" } } },
            { "logout", [] (auto& r, int* s) { return ApiWrapper::logout (r, "17", "tok-secret", s); }, "/api/account/logout", false, { { "user_id", "17", "" }, { "token", "tok-secret", "" } } },
            { "lookupProfile", [] (auto& r, int* s) { return ApiWrapper::lookupProfile (r, "who@example.com", s); }, "/api/profile/lookup", true, { { "lookup", "who@example.com", "" } } },
            { "inviteProfile", [] (auto& r, int* s) { return ApiWrapper::inviteProfile (r, "who@example.com", "DJ Who", s); }, "/api/profile/invite", true, { { "email", "who@example.com", "" }, { "artist_name", "DJ Who", "" } } },
            { "lookupLabelAdmin", [] (auto& r, int* s) { return ApiWrapper::lookupLabelAdmin (r, "Ann", "ann@label.com", "Label", s); }, "/api/label-admin/lookup", true, { { "name", "Ann", "" }, { "email", "ann@label.com", "" }, { "label", "Label", "" } } },
            { "sendLabelAdminInvite", [] (auto& r, int* s) { return ApiWrapper::sendLabelAdminInvite (r, "Ann", "ann@label.com", "Label", s); }, "/api/label-admin/send-invite", true, { { "name", "Ann", "" }, { "email", "ann@label.com", "" }, { "label", "Label", "" } } },
            { "uploadLog", [logPath] (auto& r, int* s) { return ApiWrapper::uploadLog (r, logPath, s); }, "/api/log", true, { { "log", "log text", "session.ovlog" } } },
            { "uploadRin", [rinPath] (auto& r, int* s) { return ApiWrapper::uploadRin (r, rinPath, "recording", "991", s); }, "/api/rin", true, { { "recording", "991", "" }, { "rin", "<rin/>", "song one.rin" } } },
            { "uploadImage without hash or attribution",
              [imagePath] (auto& r, int* s) { return ApiWrapper::uploadImage (r, imagePath, "album", "5", {}, {}, s); },
              "/api/images",
              true,
              { { "album", "5", "" }, { "image", image, "cover.png" } } },
            { "uploadImage with hash and attribution",
              [imagePath] (auto& r, int* s) { return ApiWrapper::uploadImage (r, imagePath, "recording", "6", "hash-1",
                                                                              { imagePath, "Photo by A & B", "https://a.example/x?y=1" }, s); },
              "/api/images" + attributionQuery ("Photo by A & B", "https://a.example/x?y=1"),
              true,
              { { "recording", "6", "" }, { "path_hash", "hash-1", "" }, { "image", image, "cover.png" } } },
            { "uploadImage with attribution but no link",
              [imagePath] (auto& r, int* s) { return ApiWrapper::uploadImage (r, imagePath, "album", "5", {}, { imagePath, "Credit", "" }, s); },
              "/api/images?attribution=Credit&attribution_link",
              true,
              { { "album", "5", "" }, { "image", image, "cover.png" } } },
        };
    }

    zarn::test::TemporaryFolder folder;
    juce::File logFile, rinFile, imageFile;
};

TEST_F (ApiWrapperMultipartTest, EveryMultipartOperationSendsItsExactFormAndReturnsTheReply)
{
    service.setDefaultReply (zarn::test::StandInReply::json (200, R"({"message":"done"})"));
    // Created once, outside the loop, so fields or headers left over from one case would show up
    // in the next.
    auto request = zarn::CurlRequest::create();

    for (const auto& c : cases())
    {
        SCOPED_TRACE (c.name);
        // Makes the count of one below refer to this case alone.
        service.clearRequests();

        int status = -1;
        EXPECT_EQ (c.call (request, &status), R"({"message":"done"})");
        EXPECT_EQ (status, 200);

        ASSERT_EQ (service.requestCount(), 1u);
        const auto sent = service.lastRequest();
        EXPECT_EQ (sent.method, "POST");
        EXPECT_EQ (sent.target, c.target);
        // The boundary after the semicolon is not known to the test, so only the media type is
        // compared.
        EXPECT_EQ (juce::String (sent.header ("Content-Type")).upToFirstOccurrenceOf (";", false, false), "multipart/form-data");
        // A second header would mean that one was added by hand beside the one libcurl generates
        // for the form.
        EXPECT_EQ (sent.headerCount ("Content-Type"), 1u);

        if (c.withIdentity)
        {
            EXPECT_EQ (sent.header ("Vellomar-User-Id"), "17");
            EXPECT_EQ (sent.header ("Vellomar-User-Token"), "tok-secret");
        }
        else
        {
            EXPECT_FALSE (sent.hasHeader ("Vellomar-User-Id"));
            EXPECT_FALSE (sent.hasHeader ("Vellomar-User-Token"));
        }

        // Fatal on purpose: the loop below indexes both lists and would read past the end if their
        // sizes differed.
        ASSERT_EQ (sent.parts.size(), c.fields.size());

        for (size_t i = 0; i < c.fields.size(); ++i)
        {
            SCOPED_TRACE (c.fields[i].name);
            EXPECT_EQ (sent.parts[i].name, c.fields[i].name);
            EXPECT_EQ (sent.parts[i].content, c.fields[i].content);
            EXPECT_EQ (sent.parts[i].fileName, c.fields[i].fileName);
        }

        // The holder is left reset for the next call.
        EXPECT_EQ (request->form, nullptr);
        EXPECT_EQ (request->headerList, nullptr);
        EXPECT_TRUE (request->replyBody.text.empty());
        EXPECT_TRUE (request->replyHeaders.text.empty());
    }
}

TEST_F (ApiWrapperMultipartTest, AttributionParameters)
{
    // Without a credit text the link is dropped too, which leaves the query empty.
    EXPECT_EQ (ApiWrapper::attributionParameters ({}, "https://x").size(), 0);

    const auto both = ApiWrapper::attributionParameters ("Credit", {});
    // With a text, both keys are present in this order, even when the link is empty.
    EXPECT_EQ (both.getAllKeys(), juce::StringArray ({ "attribution", "attribution_link" }));
    EXPECT_EQ (both["attribution"], "Credit");
    EXPECT_EQ (both["attribution_link"], "");
}

TEST_F (ApiWrapperMultipartTest, AFailedCallLeavesNothingBehindForTheNextOne)
{
    service.setDefaultReply (zarn::test::StandInReply::json (200, "{}"));
    auto request = zarn::CurlRequest::create();

    {
        const zarn::test::ScopedStandInEndpoints nowhere ("http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/");

        // No answer arrives, so the call must leave this value as it is.
        int status = 304;
        EXPECT_EQ (ApiWrapper::login (request, "first@example.com", "one", &status), "");
        EXPECT_EQ (status, 304);
    }

    int status = 0;
    // Reuses the holder of the failed call. Had that form been kept, four parts would arrive
    // instead of two, or the first address would be sent.
    ApiWrapper::login (request, "second@example.com", "two", &status);
    EXPECT_EQ (status, 200);

    const auto sent = service.lastRequest();
    EXPECT_EQ (sent.partNames(), (std::vector<std::string> { "email", "password" }));
    EXPECT_EQ (sent.part ("email")->content, "second@example.com");
    EXPECT_EQ (sent.headerCount ("Content-Type"), 1u);
}

TEST_F (ApiWrapperMultipartTest, NoHolderSendsNothing)
{
    std::unique_ptr<zarn::CurlRequest> none;
    // An arbitrary starting value: with no holder the call returns before it touches the status,
    // the service or the log.
    int status = 77;

    EXPECT_EQ (ApiWrapper::lookupProfile (none, "x", &status), "");
    EXPECT_EQ (status, 77);
    EXPECT_EQ (service.requestCount(), 0u);
    EXPECT_EQ (sessionLog(), "");
}

TEST_F (ApiWrapperMultipartTest, AFileThatCanNotBeReadFailsTheRequest)
{
    auto request = zarn::CurlRequest::create();
    // To the caller an unreadable file looks like a missing answer: an empty body, an unchanged
    // status and no request record.
    int status = 304;

    EXPECT_EQ (ApiWrapper::uploadRin (request, folder.getChildFile ("missing.rin").getFullPathName(), "recording", "1", &status), "");
    EXPECT_EQ (status, 304);
    EXPECT_FALSE (sessionLog().contains ("API Request"));
}

TEST_F (ApiWrapperMultipartTest, AnswersGivenAtExpectContinueArriveWithoutTheBody)
{
    const auto bigFile = folder.getChildFile ("big.rin");
    // At 3 MiB the file is big enough for libcurl to send Expect: 100-continue and wait for a
    // go-ahead before the body.
    juce::MemoryBlock data (3 * 1024 * 1024);
    data.fillWith ('r');
    ASSERT_TRUE (bigFile.replaceWithData (data.getData(), data.getSize()));

    auto request = zarn::CurlRequest::create();

    // Going on after 100 Continue: the whole file arrives.
    service.setDefaultReply (zarn::test::StandInReply::json (200, "{}"));
    int status = 0;
    ApiWrapper::uploadRin (request, bigFile.getFullPathName(), "recording", "1", &status);
    EXPECT_EQ (status, 200);
    // Fatal because the next line dereferences the pointer.
    ASSERT_NE (service.lastRequest().part ("rin"), nullptr);
    EXPECT_EQ (service.lastRequest().part ("rin")->content.size(), data.getSize());

    // Refused before the body.
    service.setExpectContinueStatus (401);
    service.clearRequests();
    const auto body = ApiWrapper::uploadRin (request, bigFile.getFullPathName(), "recording", "1", &status);
    EXPECT_EQ (status, 401);
    // The refusal is final: the upload is not tried again without the Expect step.
    EXPECT_EQ (service.requestCount(), 1u);
    EXPECT_TRUE (service.lastRequest().answeredBeforeBody);
    EXPECT_TRUE (sessionLog().contains ("[ERROR]"));
    // The text returned with the refusal is deliberately not checked; only the status, the request
    // and the log entry matter here.
    juce::ignoreUnused (body);
}
