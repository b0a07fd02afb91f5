/*
 * Runs the ApiWrapper calls against a local service and compares what arrived with what each call
 * must send. The first test loops over a table of cases, each a callable with its expected method,
 * target, headers and body; later tests cover the maintenance check, an empty session, a session
 * replaced between two calls and session values that no header line can hold. Where an empty
 * header has to be seen, the raw bytes are caught on a plain socket, with the endpoints redirected
 * to it for the length of a scope. Tests start from the fixture's stored session, so one that
 * needs another session stores it before calling.
 */
#include "zarn_ApiWrapperTestFixture.h"

#include <zarn_cloud/zarn_cloud.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace
{
const std::string json = R"({"title":"Song \u00e9","n":1})";

/** One stream operation and what must reach the service. Header values: nullptr means the
    header must be absent. */
struct StreamCase
{
    const char* name;
    // Runs only when the loop reaches the case; the argument is where the call writes the HTTP
    // status.
    std::function<juce::String (int*)> call;
    std::string method;
    std::string target;
    // Only the headers listed here are checked. One that is neither listed with a value nor marked
    // absent may be sent or not without failing the case.
    std::vector<std::pair<std::string, const char*>> headers;
    std::string body;
};

const char* const absent = nullptr;

/** Accepts one connection on 127.0.0.1, keeps the raw request head, answers 200 "{}" and
    closes. The stand-in's parser drops headers with empty values, so they are checked here. */
class RawRequestCatcher
{
public:
    // The zeroed sin_port makes the system pick a free port, which getsockname reads back.
    // Listening starts before the worker thread does, so a client may connect as soon as the
    // constructor returns: the connection waits in the queue until accept takes it.
    RawRequestCatcher()
    {
        socketHandle = ::socket (AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        socklen_t length = sizeof (address);
        ::bind (socketHandle, reinterpret_cast<sockaddr*> (&address), sizeof (address));
        ::getsockname (socketHandle, reinterpret_cast<sockaddr*> (&address), &length);
        ::listen (socketHandle, 1);
        port = ntohs (address.sin_port);

        worker = std::thread ([this] {
            const int connection = ::accept (socketHandle, nullptr, nullptr);
            char buffer[4096];

            // The blank line that ends the head can be split between two reads, so the search
            // covers everything gathered so far and not just the latest piece.
            while (head.find ("\r\n\r\n") == std::string::npos)
            {
                const auto n = ::recv (connection, buffer, sizeof (buffer), 0);

                // 0 means the client closed and a negative value an error. Both end the loop,
                // which would otherwise spin without ever finding the blank line.
                if (n <= 0)
                    break;

                head.append (buffer, (size_t) n);
            }

            // Content-Length matches the two bytes of "{}". Connection: close tells the client not
            // to reuse a connection that is closed right after the reply.
            const std::string reply ("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            ::send (connection, reply.data(), reply.size(), 0);
            ::close (connection);
        });
    }

    // Waits for the worker, which itself waits in accept without a time limit, so a catcher must
    // receive a connection before it goes out of scope.
    ~RawRequestCatcher()
    {
        // After takeHead the thread is no longer joinable and a second join would throw; without
        // that call, destroying a running thread would end the process.
        if (worker.joinable())
            worker.join();

        ::close (socketHandle);
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string (port) + "/"; }

    // The worker writes head without a lock, so it may be read only after the join. Call this once
    // per catcher, after the request has been made.
    std::string takeHead()
    {
        worker.join();
        return head;
    }

private:
    int socketHandle = -1;
    int port = 0;
    std::thread worker;
    std::string head;
};

// The lambdas that send a body hold their own copy of jsonText, because the returned list outlives
// this function.
std::vector<StreamCase> streamCases()
{
    const auto jsonText = juce::String::fromUTF8 (json.c_str());
    // Expected wherever a call identifies itself with the stored session and sends no batch. Cases
    // that differ spell out their own list.
    const std::vector<std::pair<std::string, const char*>> jsonHeaders {
        { "Content-Type", "application/json" },
        { "Vellomar-User-Id", "17" },
        { "Vellomar-User-Token", "tok-secret" },
        { "Vellomar-Batch-Id", absent }
    };

    // Search terms and ids are encoded as one path segment, so "a b/c" arrives as a%20b%2Fc, while
    // the model "professionals/public" and the storage path keep their slashes. A batch of 0 sends
    // no batch header, whereas -3 is sent as "-3".
    return {
        { "getFromModel user-scoped",
          [] (int* s) { return ApiWrapper::getFromModel ("recordings", "42", true, {}, s, true); },
          "GET", "/api/recordings/users/42", jsonHeaders, "" },
        { "getFromModel with search term",
          [] (int* s) { return ApiWrapper::getFromModel ("recordings", "42", true, "a b/c", s, true); },
          "GET", "/api/recordings/users/42/search/a%20b%2Fc", jsonHeaders, "" },
        { "getFromModel with empty id",
          [] (int* s) { return ApiWrapper::getFromModel ("batch", "", false, {}, s, false); },
          "GET", "/api/batch/", jsonHeaders, "" },
        { "getFromModel encodes the id",
          [] (int* s) { return ApiWrapper::getFromModel ("professionals/public", "ab c?d", false, {}, s, true); },
          "GET", "/api/professionals/public/ab%20c%3Fd", jsonHeaders, "" },
        { "getCloudProjectList",
          [] (int* s) { return ApiWrapper::getCloudProjectList (s, true); },
          "GET", "/api/quenbrook/trellisk/list", jsonHeaders, "" },
        { "deleteFromModel",
          [] (int* s) { return ApiWrapper::deleteFromModel ("albums", "7", s); },
          "DELETE", "/api/albums/7", jsonHeaders, "" },
        { "sendJson PUT without batch",
          [jsonText] (int* s) { return ApiWrapper::sendJson ("recordings/42", jsonText, true, s, 0); },
          "PUT", "/api/recordings/42", jsonHeaders, json },
        { "sendJson POST with batch",
          [jsonText] (int* s) { return ApiWrapper::sendJson ("surge/recordings", jsonText, false, s, -3); },
          "POST",
          "/api/surge/recordings",
          { { "Content-Type", "application/json" }, { "Vellomar-User-Id", "17" }, { "Vellomar-User-Token", "tok-secret" }, { "Vellomar-Batch-Id", "-3" } },
          json },
        { "sendCloudProjectJson",
          [jsonText] (int* s) { return ApiWrapper::sendCloudProjectJson (jsonText, s); },
          "POST", "/api/quenbrook/trellisk/send", jsonHeaders, json },
        { "deleteCloudProject sent",
          [] (int* s) { return ApiWrapper::deleteCloudProject ("55", true, s); },
          "PUT",
          "/api/quenbrook/trellisk/delete-sent",
          { { "Content-Type", "application/x-www-form-urlencoded" }, { "Vellomar-User-Id", "17" }, { "Vellomar-User-Token", "tok-secret" } },
          "transfer_id=55" },
        { "deleteCloudProject received",
          [] (int* s) { return ApiWrapper::deleteCloudProject ("56", false, s); },
          "PUT",
          "/api/quenbrook/trellisk/delete-received",
          { { "Vellomar-User-Id", "17" }, { "Vellomar-User-Token", "tok-secret" } },
          "transfer_id=56" },
        { "getFullCloudProjectJson",
          [] (int* s) { return ApiWrapper::getFullCloudProjectJson ("projects/9/project file.json", s); },
          "GET",
          "/storage/projects/9/project%20file.json",
          { { "Vellomar-User-Id", absent }, { "Vellomar-User-Token", absent } },
          "" },
        { "sendReportGeneratorJson",
          [jsonText] (int* s) { return ApiWrapper::sendReportGeneratorJson (jsonText, s); },
          "POST", "/api/report-generator/request", jsonHeaders, json },
        { "sendSplitSheetJson",
          [jsonText] (int* s) { return ApiWrapper::sendSplitSheetJson (jsonText, s); },
          "POST",
          "/split-sheets/split-sheet-agreement-generator",
          { { "Content-Type", "application/json" }, { "Vellomar-User-Id", "u9" }, { "Vellomar-User-Token", "user-token" } },
          json },
    };
}
} // namespace

TEST_F (ApiWrapperTest, EveryStreamOperationSendsItsExactRequestAndReturnsTheReply)
{
    // The signed-in user differs from the stored session, which shows whose identity a call sends:
    // sendSplitSheetJson must send "u9", the other calls that identify themselves "17".
    zarn::UserRecord user;
    user.id = "u9";
    user.token = "user-token";
    zarn::SignedInUser::setUser (std::move (user));

    // 201 instead of the usual 200 exposes a status that was assumed and not read from the reply.
    // The escape in the text must come back as the same six characters.
    const std::string replyBody = R"({"ok":true,"text":"caf\u00e9"})";
    service.setDefaultReply (zarn::test::StandInReply::json (201, replyBody));

    for (const auto& c : streamCases())
    {
        SCOPED_TRACE (c.name);
        // Without this the count below would include the requests of earlier cases.
        service.clearRequests();

        // -1 is no HTTP status, so a call that leaves it untouched fails the comparison.
        int status = -1;
        const auto body = c.call (&status);

        EXPECT_EQ (status, 201);
        EXPECT_EQ (body.toStdString(), replyBody);

        // Exactly one request: a repeated or additional one fails as well. ASSERT leaves the whole
        // test, so the remaining cases do not run after it.
        ASSERT_EQ (service.requestCount(), 1u);
        const auto request = service.lastRequest();
        EXPECT_EQ (request.method, c.method);
        EXPECT_EQ (request.target, c.target);
        EXPECT_EQ (request.body, c.body);

        for (const auto& [name, value] : c.headers)
        {
            SCOPED_TRACE (name);

            if (value == nullptr)
            {
                EXPECT_FALSE (request.hasHeader (name));
            }
            else
            {
                // The count catches a header that is sent twice, which comparing a single value
                // could miss.
                EXPECT_EQ (request.headerCount (name), 1u);
                EXPECT_EQ (request.header (name), value);
            }
        }
    }
}

TEST_F (ApiWrapperTest, TheMaintenanceCheckIsTrueOnlyForStatus500)
{
    // 503 is here because it is the standard code for an unavailable service, yet it must not
    // count as maintenance.
    for (const int status : { 500, 503, 200, 404 })
    {
        SCOPED_TRACE (status);
        service.reply ("GET", "/api/maintenance", zarn::test::StandInReply::text (status, "maintenance"));
        service.clearRequests();

        EXPECT_EQ (ApiWrapper::isUndergoingMaintenance(), status == 500);

        const auto request = service.lastRequest();
        EXPECT_EQ (request.target, "/api/maintenance");
        EXPECT_FALSE (request.hasHeader ("Vellomar-User-Id"));
        EXPECT_FALSE (request.hasHeader ("Vellomar-User-Token"));
    }

    // Nothing listens on this port, so the connection fails. A service that can't be reached must
    // not be reported as under maintenance.
    const zarn::test::ScopedStandInEndpoints nowhere ("http://127.0.0.1:" + std::to_string (zarn::test::StandInService::unusedPort()) + "/");
    EXPECT_FALSE (ApiWrapper::isUndergoingMaintenance());
}

TEST_F (ApiWrapperTest, AnEmptySessionStillSendsBothIdentityLines)
{
    storeSession ({}, {});
    // The body of an error reply must still reach the caller, along with its status.
    service.setDefaultReply (zarn::test::StandInReply::json (401, R"({"message":"no"})"));

    int status = 0;
    EXPECT_EQ (ApiWrapper::getFromModel ("codes/isrc", "", false, {}, &status, true), R"({"message":"no"})");
    EXPECT_EQ (status, 401);

    EXPECT_EQ (service.lastRequest().target, "/api/codes/isrc/");

    // The catcher is declared before the redirection to it, so the endpoints are restored before
    // the socket closes.
    RawRequestCatcher catcher;
    const zarn::test::ScopedStandInEndpoints toCatcher (catcher.baseUrl());
    ApiWrapper::getFromModel ("codes/isrc", "", false, {}, &status, true);

    const auto head = catcher.takeHead();
    // On the wire an empty header has nothing between the colon and the line end. The text from
    // getAuthHeaders, checked last, keeps a space after the colon and parts the two lines with a
    // bare newline.
    EXPECT_NE (head.find ("\r\nVellomar-User-Id:\r\n"), std::string::npos) << head;
    EXPECT_NE (head.find ("\r\nVellomar-User-Token:\r\n"), std::string::npos) << head;

    EXPECT_EQ (ApiWrapper::getAuthHeaders(), "Vellomar-User-Id: \nVellomar-User-Token: ");
}

TEST_F (ApiWrapperTest, ASessionStoredAMomentEarlierIsUsedAtOnce)
{
    service.setDefaultReply (zarn::test::StandInReply::json (200, "{}"));

    // This call goes out with the fixture's session first, so an identity kept from it would show
    // up as "17" in the next request. It also passes no status pointer, which the call must
    // accept.
    ApiWrapper::getFromModel ("users", "first-time", false, {}, nullptr, true);
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Id"), "17");

    storeSession ("18", "tok-new");
    ApiWrapper::getFromModel ("users", "first-time", false, {}, nullptr, true);
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Id"), "18");
    EXPECT_EQ (service.lastRequest().header ("Vellomar-User-Token"), "tok-new");
    EXPECT_EQ (ApiWrapper::getAuthHeaders(), "Vellomar-User-Id: 18\nVellomar-User-Token: tok-new");
}

TEST_F (ApiWrapperTest, AStoredSessionNoHeaderCanCarryIsSentAsSignedOut)
{
    // Three of these hold a CR, an LF or both, which would split the header line; the fourth is
    // the form JUCE gives an object var turned into text. In each pair just one of the two values
    // is unusable.
    const std::pair<juce::String, juce::String> sessions[] = {
        { "17", "tok\r\nX-Injected: 1" },
        { "17\nX-Injected: 1", "tok-secret" },
        { "17", "tok\rX-Injected: 1" },
        { "17", "Object 0x1f2e3d" },
    };

    // JSON calls and multipart calls are both tried, so the rule is checked for each kind of
    // request.
    const std::pair<const char*, std::function<void()>> requests[] = {
        { "json", [] { ApiWrapper::getFromModel ("codes/isrc", "", false, {}, nullptr, true); } },
        { "multipart",
          [] {
              auto curl = zarn::CurlRequest::create();
              int status = 0;
              ApiWrapper::lookupProfile (curl, "who@example.com", &status);
          } },
    };

    for (const auto& [id, token] : sessions)
    {
        for (const auto& [kind, send] : requests)
        {
            SCOPED_TRACE (str (id + " / " + token + " / " + kind));
            storeSession (id, token);

            // A catcher serves one connection, so each of the eight rounds (four sessions, two
            // kinds) needs a new one.
            RawRequestCatcher catcher;
            const zarn::test::ScopedStandInEndpoints toCatcher (catcher.baseUrl());
            send();

            const auto head = catcher.takeHead();
            EXPECT_EQ (head.find ("X-Injected"), std::string::npos) << head;
            EXPECT_EQ (head.find ("Object"), std::string::npos) << head;
            // Both values must be empty although one was usable: id "17" beside a broken token is
            // dropped too, so half an identity is never sent.
            EXPECT_NE (head.find ("\r\nVellomar-User-Id:\r\n"), std::string::npos) << head;
            EXPECT_NE (head.find ("\r\nVellomar-User-Token:\r\n"), std::string::npos) << head;
        }
    }
}
