/*
 * Runs an HTTP server on a loopback port, so that client code can be tested against scripted
 * replies, including stalled, cut and endless ones. A request is described, recorded and matched
 * to a reply by the handler, then the script, then the default; the reply's kind decides how it is
 * sent. Server threads and the test share this state under one mutex. ScopedStandInEndpoints
 * points the client at the server. UploadStandIn and StandInCloudProjects each take the service's
 * single handler slot, so one replaces the other.
 */
#include "zarn_StandInService.h"

#include <httplib.h>

#include <algorithm>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zarn::test
{
namespace
{
// HTTP header names ignore case, so the header lookups go through here. Names of form parts are
// compared exactly instead.
bool sameName (const std::string& a, const std::string& b)
{
    return juce::String (a).equalsIgnoreCase (juce::String (b));
}

// Leaves body and parts empty; the handler for requests with a body fills them in afterwards.
StandInRequest describe (const httplib::Request& request)
{
    StandInRequest result;
    result.method = request.method;
    result.target = request.target;

    // "/a?b=1" gives the path "/a" and the query "b=1". Without a question mark, find returns
    // npos, and substr then takes the whole target as the path.
    const auto question = request.target.find ('?');
    result.path = request.target.substr (0, question);
    result.query = question == std::string::npos ? std::string() : request.target.substr (question + 1);

    // httplib adds these four entries to the headers itself. Dropping them leaves what the client
    // sent, which keeps the header counts meaningful.
    for (const auto& [name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            result.headers.emplace_back (name, value);

    return result;
}
} // namespace

//==============================================================================
std::string StandInRequest::header (const std::string& name) const
{
    // The first match wins. An absent header and one with an empty value both give empty text;
    // hasHeader tells them apart.
    for (const auto& [key, value] : headers)
        if (sameName (key, name))
            return value;

    return {};
}

bool StandInRequest::hasHeader (const std::string& name) const
{
    return headerCount (name) > 0;
}

size_t StandInRequest::headerCount (const std::string& name) const
{
    size_t count = 0;

    for (const auto& entry : headers)
        count += sameName (entry.first, name) ? 1 : 0;

    return count;
}

const StandInRequest::Part* StandInRequest::part (const std::string& name) const
{
    // The pointer refers into this request's own list, so the request has to outlive it. Keep the
    // result of lastRequest() in a variable before asking it for a part.
    for (const auto& p : parts)
        if (p.name == name)
            return &p;

    return nullptr;
}

size_t StandInRequest::partCount (const std::string& name) const
{
    size_t count = 0;

    for (const auto& p : parts)
        count += p.name == name ? 1 : 0;

    return count;
}

std::vector<std::string> StandInRequest::partNames() const
{
    std::vector<std::string> names;

    for (const auto& p : parts)
        names.push_back (p.name);

    return names;
}

//==============================================================================
StandInReply StandInReply::json (int status, std::string body)
{
    StandInReply reply;
    reply.status = status;
    reply.body = std::move (body);
    return reply;
}

StandInReply StandInReply::text (int status, std::string body)
{
    auto reply = json (status, std::move (body));
    reply.contentType = "text/plain";
    return reply;
}

StandInReply StandInReply::redirect (int status, std::string location)
{
    auto reply = text (status, {});
    reply.headers.emplace_back ("Location", std::move (location));
    return reply;
}

StandInReply StandInReply::stall (int milliseconds)
{
    // No status is set, because the responder sends 504 once the wait is over.
    StandInReply reply;
    reply.kind = Kind::stall;
    reply.stallMilliseconds = milliseconds;
    return reply;
}

StandInReply StandInReply::closeConnection()
{
    StandInReply reply;
    reply.kind = Kind::closeConnection;
    return reply;
}

StandInReply StandInReply::drip (std::string body, int millisecondsPerByte)
{
    // The stall time serves as the pause before each byte: 100 bytes at 20 ms take about two
    // seconds.
    auto reply = json (200, std::move (body));
    reply.kind = Kind::drip;
    reply.stallMilliseconds = millisecondsPerByte;
    return reply;
}

StandInReply StandInReply::endless()
{
    auto reply = json (200, {});
    reply.kind = Kind::endless;
    return reply;
}

StandInReply StandInReply::truncated (std::string body, size_t bytesSent, std::string contentType)
{
    auto reply = json (200, std::move (body));
    reply.kind = Kind::truncate;
    reply.contentType = std::move (contentType);
    // Measures reply.body, since the parameter has been moved from. With a body of 10 bytes, a
    // request to send 50 is lowered to 10, and the reply then arrives whole.
    reply.bytesBeforeCut = std::min (bytesSent, reply.body.size());
    return reply;
}

StandInReply& StandInReply::withHeader (std::string name, std::string value)
{
    // Appends without looking for the name, so a header can be sent twice. The result refers to
    // this reply; when called on a temporary, copy it within the same expression.
    headers.emplace_back (std::move (name), std::move (value));
    return *this;
}

//==============================================================================
struct StandInService::Server
{
    // httplib's server sets SIGPIPE to be ignored by the whole process. The disposition goes back
    // to what the program has, so a write of the program's own to a peer that left still ends a
    // test; only the service's threads block the signal (see the listener).
    struct SigpipeDisposition
    {
        // With no new action given, sigaction just reads the current disposition.
        SigpipeDisposition() { ::sigaction (SIGPIPE, nullptr, &saved); }
        void restore() const { ::sigaction (SIGPIPE, &saved, nullptr); }

        struct sigaction saved
        {};
    } sigpipe;

    // Must stay declared after sigpipe. Members are built in order of declaration, so the
    // disposition is saved before httplib's constructor changes it.
    httplib::Server http;

    // The body runs once both members exist, which is after httplib has made its change.
    Server() { sigpipe.restore(); }
};

StandInService::StandInService()
    : server (std::make_unique<Server>())
{
    defaultReply = StandInReply::json (404, "{}");

    auto& http = server->http;
    // A short keep-alive stops an idle client connection from occupying a server thread for long.
    http.set_keep_alive_timeout (1);
    http.set_read_timeout (5);

    // Recording comes before answering, so a test that has its reply also finds the request in
    // requests(), and a stalled request is visible while it still waits.
    auto respond = [this] (const StandInRequest& request, httplib::Response& response) {
        record (request);
        const auto answer = answerFor (request);

        if (answer.kind == StandInReply::Kind::stall)
        {
            waitForStall (answer.stallMilliseconds);
            response.status = 504;
            return;
        }

        response.status = answer.status;

        for (const auto& [name, value] : answer.headers)
            response.set_header (name, value);

        if (answer.kind == StandInReply::Kind::closeConnection)
        {
            // Promise a body, then fail to provide it: the connection is dropped.
            response.set_content_provider (1024, answer.contentType,
                                           [] (size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }

        if (answer.kind == StandInReply::Kind::truncate)
        {
            // httplib calls the provider after this function has returned, so the reply is
            // captured by copy. With a body of 10 bytes and a cut at 4, the first call writes
            // bytes 0 to 3; the next has offset 4 and fails, although a length of 10 was
            // announced.
            response.set_content_provider (answer.body.size(), answer.contentType, [answer] (size_t offset, size_t, httplib::DataSink& sink) {
                // Once the start is out, failing drops the connection.
                return offset < answer.bytesBeforeCut && sink.write (answer.body.data() + offset, answer.bytesBeforeCut - offset);
            });
            return;
        }

        if (answer.kind == StandInReply::Kind::drip)
        {
            response.set_chunked_content_provider (answer.contentType, [this, answer] (size_t offset, httplib::DataSink& sink) {
                // The offset counts the bytes sent so far. The body "ab" takes a wait and "a", a
                // wait and "b", and at offset 2 done() ends the chunked reply properly. An empty
                // body ends at once.
                if (offset >= answer.body.size())
                {
                    sink.done();
                    return true;
                }

                waitForStall (answer.stallMilliseconds);
                // The wait also returns early on shutdown, so the flag is checked before writing.
                // Failing here lets the server thread finish instead of dripping out the rest.
                return ! isStopping() && sink.write (answer.body.data() + offset, 1);
            });
            return;
        }

        if (answer.kind == StandInReply::Kind::endless)
        {
            response.set_chunked_content_provider (answer.contentType, [this] (size_t, httplib::DataSink& sink) {
                // One block of 65,536 opening brackets shared by all endless replies. It goes out
                // again and again until the client leaves or the service stops, so the JSON never
                // closes.
                static const std::string chunk (64 * 1024, '[');
                return ! isStopping() && sink.write (chunk.data(), chunk.size());
            });
            return;
        }

        response.set_content (answer.body, answer.contentType.c_str());
    };

    auto withoutBody = [respond] (const httplib::Request& request, httplib::Response& response) {
        respond (describe (request), response);
    };

    auto withBody = [respond] (const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        auto described = describe (request);

        if (request.is_multipart_form_data())
        {
            // The first callback runs at the start of a part and adds it with empty content. The
            // second may run several times for one part and appends to the last one added, so it
            // depends on that order. Returning true asks for more.
            reader (
                [&described] (const httplib::MultipartFormData& file) {
                    described.parts.push_back ({ file.name, {}, file.filename, file.content_type });
                    return true;
                },
                [&described] (const char* data, size_t length) {
                    described.parts.back().content.append (data, length);
                    return true;
                });
        }
        else
        {
            reader ([&described] (const char* data, size_t length) {
                described.body.append (data, length);
                return true;
            });
        }

        respond (described, response);
    };

    http.Get (".*", withoutBody);
    http.Options (".*", withoutBody);
    // The content reader form hands the unread body to withBody, which has to collect it itself;
    // httplib does not fill request.body in this case.
    http.Post (".*", httplib::Server::HandlerWithContentReader (withBody));
    http.Put (".*", httplib::Server::HandlerWithContentReader (withBody));
    http.Patch (".*", httplib::Server::HandlerWithContentReader (withBody));
    http.Delete (".*", httplib::Server::HandlerWithContentReader (withBody));

    http.set_expect_100_continue_handler ([this] (const httplib::Request& request, httplib::Response& response) {
        int status = 100;

        {
            // The lock covers just this read. record() below takes the same mutex, which is not
            // recursive, so holding it any longer would deadlock.
            const std::lock_guard<std::mutex> guard (lock);
            status = expectContinueStatus;
        }

        if (status != 100)
        {
            // The request is recorded here with its body and parts empty, and answeredBeforeBody
            // tells a test why. Closing the connection keeps a body that is still on its way from
            // being taken for the next request.
            auto described = describe (request);
            described.answeredBeforeBody = true;
            record (described);
            response.status = status;
            response.set_header ("Connection", "close");
        }

        return status;
    });

    // Binding happens before the thread starts, so the port is known and a failure can be thrown
    // while there is no thread to join.
    listeningPort = http.bind_to_any_port ("127.0.0.1");

    if (listeningPort <= 0)
        throw std::runtime_error ("The stand-in service could not listen on 127.0.0.1");

    listener = std::thread ([this] {
        // The threads answering requests start from this one and take its mask: a write to a
        // client that left fails there instead of raising SIGPIPE.
        sigset_t blocked;
        ::sigemptyset (&blocked);
        ::sigaddset (&blocked, SIGPIPE);
        ::pthread_sigmask (SIG_BLOCK, &blocked, nullptr);
        server->http.listen_after_bind();
    });
    // Waits up to about five seconds, in steps of 1 ms, for the server to run. httplib's stop()
    // has no effect on a server that is not running yet, so a quick destruction could otherwise
    // hang in join().
    for (int i = 0; i < 5000 && ! server->http.is_running(); ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
}

StandInService::~StandInService()
{
    {
        // The flag is set first, so that stalled and dripping replies give up and stop() can
        // complete. The lock is released before the join, because server threads need it to
        // finish.
        const std::lock_guard<std::mutex> guard (lock);
        stopping = true;
    }

    stopped.notify_all();
    server->http.stop();

    if (listener.joinable())
        listener.join();
}

std::string StandInService::baseUrl() const
{
    // The trailing slash matters: ScopedStandInEndpoints appends "storage/" and similar directly
    // to this text.
    return "http://127.0.0.1:" + std::to_string (listeningPort) + "/";
}

void StandInService::reply (const std::string& method, const std::string& path, StandInReply answer)
{
    const std::lock_guard<std::mutex> guard (lock);

    for (auto& entry : scripted)
    {
        // The method is compared as written, so "*" and "GET" for the same path are two entries.
        // answerFor takes whichever was added first.
        if (entry.first.first == method && entry.first.second == path)
        {
            entry.second = std::move (answer);
            return;
        }
    }

    scripted.push_back ({ { method, path }, std::move (answer) });
}

void StandInService::setHandler (std::function<std::optional<StandInReply> (const StandInRequest&)> newHandler)
{
    const std::lock_guard<std::mutex> guard (lock);
    // An empty function removes the handler. A request being answered at this moment keeps the
    // copy it has already taken.
    handler = std::move (newHandler);
}

void StandInService::setDefaultReply (StandInReply answer)
{
    const std::lock_guard<std::mutex> guard (lock);
    defaultReply = std::move (answer);
}

void StandInService::setExpectContinueStatus (int status)
{
    const std::lock_guard<std::mutex> guard (lock);
    expectContinueStatus = status;
}

StandInReply StandInService::answerFor (const StandInRequest& request)
{
    std::function<std::optional<StandInReply> (const StandInRequest&)> currentHandler;

    {
        // The handler is copied under the lock and called without it, so it may call back into the
        // service, for instance to count requests, without a deadlock.
        const std::lock_guard<std::mutex> guard (lock);
        currentHandler = handler;
    }

    // A handler that returns nothing passes the request on to the script and then to the default
    // reply.
    if (currentHandler)
        if (auto answer = currentHandler (request))
            return *answer;

    const std::lock_guard<std::mutex> guard (lock);

    // The path is matched without its query, so "/a?b=1" finds a reply scripted for "/a".
    for (const auto& entry : scripted)
        if ((entry.first.first == "*" || entry.first.first == request.method) && entry.first.second == request.path)
            return entry.second;

    return defaultReply;
}

void StandInService::record (const StandInRequest& request)
{
    const std::lock_guard<std::mutex> guard (lock);
    recorded.push_back (request);
}

bool StandInService::isStopping() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return stopping;
}

void StandInService::waitForStall (int milliseconds)
{
    std::unique_lock<std::mutex> guard (lock);
    // The mutex is released while waiting, so other requests go on. The condition also covers a
    // stop that came before the wait began.
    stopped.wait_for (guard, std::chrono::milliseconds (milliseconds), [this] { return stopping; });
}

std::vector<StandInRequest> StandInService::requests() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return recorded;
}

size_t StandInService::requestCount() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return recorded.size();
}

StandInRequest StandInService::lastRequest() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return recorded.empty() ? StandInRequest() : recorded.back();
}

void StandInService::clearRequests()
{
    const std::lock_guard<std::mutex> guard (lock);
    recorded.clear();
}

int StandInService::unusedPort()
{
    const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free port, and getsockname then reads which one it was. If
    // either call fails the result is 0.
    address.sin_port = 0;

    socklen_t length = sizeof (address);
    int port = 0;

    if (::bind (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0
        && ::getsockname (fd, reinterpret_cast<sockaddr*> (&address), &length) == 0)
        port = ntohs (address.sin_port);

    ::close (fd); // bound but never listening: connections are refused
    return port;
}

//==============================================================================
ScopedStandInEndpoints::ScopedStandInEndpoints (const StandInService& service,
                                                int connectTimeoutSeconds,
                                                int lowSpeedTimeSeconds)
    : ScopedStandInEndpoints (service.baseUrl(), connectTimeoutSeconds, lowSpeedTimeSeconds)
{
}

ScopedStandInEndpoints::ScopedStandInEndpoints (const std::string& baseUrl,
                                                int connectTimeoutSeconds,
                                                int lowSpeedTimeSeconds)
{
    // Has to run before the override below replaces what current() returns. Endpoints that allow
    // loopback HTTP are kept for the destructor, so scopes can be nested.
    if (const auto current = ApiEndpoints::current(); current.allowsLoopbackHttp)
        previous = current;

    ApiEndpoints endpoints;
    endpoints.siteBaseUrl = baseUrl;
    endpoints.storageBaseUrl = baseUrl + "storage/";
    endpoints.splitSheetGatewayUrl = baseUrl + "split-sheets/";
    endpoints.connectTimeoutSeconds = connectTimeoutSeconds;
    endpoints.lowSpeedTimeSeconds = lowSpeedTimeSeconds;

    if (! ApiEndpoints::setTestOverride (endpoints))
        throw std::runtime_error ("The stand-in's address was refused: " + baseUrl);
}

ScopedStandInEndpoints::~ScopedStandInEndpoints()
{
    // Puts back what was in force when this scope began, so nested scopes have to end in reverse
    // order.
    if (previous.has_value())
        ApiEndpoints::setTestOverride (*previous);
    else
        ApiEndpoints::clearTestOverride();
}
//==============================================================================
// Published entries
namespace StandInEntries
{
std::string listPath (const std::string& userId)
{
    return "/api/recordings/users/" + userId;
}

std::string entryPath (const std::string& model, const std::string& id)
{
    return "/api/" + model + "/" + id;
}

std::string downloadLinkPath (bool wholeAlbum, const std::string& id)
{
    return std::string ("/api/rin/") + (wholeAlbum ? "album/" : "recording/") + id;
}

std::string listJson (const std::vector<Entry>& entries)
{
    juce::Array<juce::var> list;

    for (const auto& entry : entries)
    {
        // The object is reference counted; wrapping it in a var at the end of the loop hands over
        // its ownership.
        auto* object = new juce::DynamicObject();
        object->setProperty ("id", juce::String (entry.id));
        object->setProperty ("hashid", juce::String (entry.hashid));
        object->setProperty ("title", juce::String (entry.title));
        object->setProperty ("artist_name", juce::String (entry.artistName));
        object->setProperty ("created_at", juce::String (entry.createdAt));
        object->setProperty ("is_public", juce::String (entry.isPublic));
        object->setProperty ("is_locked", juce::String (entry.isLocked));

        // An entry without an album title gets no "albums" key at all, rather than an empty list.
        if (! entry.albumTitle.empty())
        {
            auto* album = new juce::DynamicObject();
            album->setProperty ("album_title", juce::String (entry.albumTitle));
            album->setProperty ("artist_name", juce::String (entry.artistName));
            album->setProperty ("id", juce::String (entry.albumId));
            album->setProperty ("hashid", juce::String (entry.albumHashid));
            object->setProperty ("albums", juce::Array<juce::var> { juce::var (album) });
        }

        list.add (juce::var (object));
    }

    return juce::JSON::toString (juce::var (list), true).toStdString();
}

void replyWithEntries (StandInService& service, const std::string& userId, const std::vector<Entry>& entries)
{
    const auto prefix = listPath (userId);
    const auto body = listJson (entries);

    // The path and body are captured by value because the handler outlives this call. It replaces
    // any handler set before.
    service.setHandler ([prefix, body] (const StandInRequest& request) -> std::optional<StandInReply> {
        // rfind with position 0 tests for a prefix. A search such as
        // "/api/recordings/users/5/search/abc" gets the full list, unfiltered.
        if (request.method == "GET" && (request.path == prefix || request.path.rfind (prefix + "/search/", 0) == 0))
            return StandInReply::json (200, body);

        return std::nullopt;
    });
}
} // namespace StandInEntries

} // namespace zarn::test

//==============================================================================
// Upload routes
//==============================================================================
namespace zarn::test
{
namespace
{
StandInReply recordingReply (const std::string& body, int id)
{
    const auto posted = juce::JSON::parse (juce::String::fromUTF8 (body.data(), (int) body.size()));
    // The posted body needs an "albums" array with at least one element, since indexing a var
    // expects both.
    const auto album = posted.getProperty ("albums", {})[0];
    const auto albumHashid = album.getProperty ("hashid", {}).toString();

    auto albumReply = std::make_unique<juce::DynamicObject>();
    albumReply->setProperty ("album_title", album.getProperty ("album_title", {}));
    // A hash id that was sent is echoed. Without one, an id is made from the upload's number, such
    // as "album-2", so new and known albums can be told apart.
    albumReply->setProperty ("hashid", albumHashid.isNotEmpty() ? albumHashid : "album-" + juce::String (id));

    juce::Array<juce::var> professionals;

    // getArray gives null when the key is absent, and the reply then has an empty list.
    if (auto* posted_ = posted.getProperty ("professionals", {}).getArray())
    {
        for (const auto& professional : *posted_)
        {
            auto element = std::make_unique<juce::DynamicObject>();
            const auto name = professional.getProperty ("name", {}).toString();
            const auto sentHashid = professional.getProperty ("hashid", {}).toString();
            element->setProperty ("name", name);
            element->setProperty ("hashid", sentHashid.isNotEmpty() ? sentHashid : "pro-" + name);
            professionals.add (element.release());
        }
    }

    auto reply = std::make_unique<juce::DynamicObject>();
    reply->setProperty ("id", juce::String (id));
    reply->setProperty ("hashid", "rec-" + juce::String (id));
    reply->setProperty ("artist_name", album.getProperty ("artist_name", {}));
    reply->setProperty ("albums", juce::Array<juce::var> { juce::var (albumReply.release()) });
    reply->setProperty ("professionals", professionals);

    return StandInReply::json (200, juce::JSON::toString (juce::var (reply.release()), true).toStdString());
}
} // namespace

UploadStandIn::UploadStandIn (StandInService& serviceToUse) : service (serviceToUse)
{
    // The handler keeps a pointer to this object, so the destructor has to take it out again.
    service.setHandler ([this] (const StandInRequest& request) { return answer (request); });
}

UploadStandIn::~UploadStandIn()
{
    service.setHandler ({});
}

void UploadStandIn::answerAt (const std::string& path, int occurrence, StandInReply reply)
{
    const std::lock_guard<std::mutex> guard (lock);
    // Occurrences count from 1. Of two replies for the same path and occurrence, the one added
    // first is used.
    scripted.push_back ({ { path, occurrence }, std::move (reply) });
}

std::optional<StandInReply> UploadStandIn::answer (const StandInRequest& request)
{
    int occurrence = 1;

    {
        const std::lock_guard<std::mutex> guard (lock);
        // Requests are counted by path alone, whatever their method.
        auto found = std::find_if (counts.begin(), counts.end(), [&] (const auto& c) { return c.first == request.path; });

        if (found == counts.end())
            counts.push_back ({ request.path, 1 });
        else
            occurrence = ++found->second;

        // Scripted replies come first, but the count has already moved on. If the first recording
        // upload is scripted to fail, the second is answered with the id 2 and "rec-2".
        for (const auto& [key, reply] : scripted)
            if (key.first == request.path && key.second == occurrence)
                return reply;
    }

    if (request.method == "GET" && request.path == batchPath)
        return StandInReply::json (200, R"({"batch_id": "42"})");

    if (request.method != "POST")
        return std::nullopt;

    if (request.path == recordingsPath)
        return recordingReply (request.body, occurrence);

    if (request.path == rinPath)
        return StandInReply::json (200, R"({"message": "RIN stored"})");

    if (request.path == imagesPath)
        return StandInReply::json (200, R"({"message": "Image stored"})");

    if (request.path == logPath)
        return StandInReply::json (200, R"({"message": "Log received"})");

    return std::nullopt;
}

//==============================================================================
// Cloud projects

namespace
{
const std::string cloudRoutes = "/api/quenbrook/trellisk/";

std::string projectJson (const StandInCloudProjects::Project& project)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("id", project.id);
    object->setProperty ("title", juce::String (project.title));
    object->setProperty ("artist_name", juce::String (project.artistName));
    object->setProperty ("album_title", juce::String (project.albumTitle));
    object->setProperty ("path", juce::String (project.path));
    object->setProperty ("created_at", juce::String (project.createdAt));
    return juce::JSON::toString (juce::var (object.release()), true).toStdString();
}

std::string arrayJson (const std::vector<StandInCloudProjects::Project>& projects, const std::vector<std::string>& extra)
{
    std::string text = "[";

    for (const auto& project : projects)
        text += (text.size() > 1 ? "," : "") + projectJson (project);

    // These elements are inserted as they are, without parsing, so a test can put malformed or
    // unusual entries into the list.
    for (const auto& element : extra)
        text += (text.size() > 1 ? "," : "") + element;

    return text + "]";
}
} // namespace

StandInCloudProjects::StandInCloudProjects (StandInService& serviceToServe) : service (serviceToServe)
{
    service.setHandler ([this] (const StandInRequest& request) { return answer (request); });
}

StandInCloudProjects::~StandInCloudProjects()
{
    service.setHandler ({});
}

int StandInCloudProjects::addReceived (Project project)
{
    const std::lock_guard<std::mutex> sl (lock);
    // An id of 0 means none was chosen and takes the next number. A chosen id does not advance
    // nextId.
    project.id = project.id != 0 ? project.id : nextId++;
    receivedProjects.push_back (project);
    return project.id;
}

int StandInCloudProjects::addSent (Project project)
{
    const std::lock_guard<std::mutex> sl (lock);
    project.id = project.id != 0 ? project.id : nextId++;
    sentProjects.push_back (project);
    return project.id;
}

void StandInCloudProjects::addReceivedElement (std::string json)
{
    const std::lock_guard<std::mutex> sl (lock);
    extraReceived.push_back (std::move (json));
}

std::vector<StandInCloudProjects::Project> StandInCloudProjects::received() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return receivedProjects;
}

std::vector<StandInCloudProjects::Project> StandInCloudProjects::sent() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return sentProjects;
}

std::vector<std::string> StandInCloudProjects::sendBodies() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return bodies;
}

std::vector<std::string> StandInCloudProjects::deletes() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return deleteRequests;
}

void StandInCloudProjects::setSendStatuses (std::vector<int> statuses)
{
    const std::lock_guard<std::mutex> sl (lock);
    sendStatuses = std::move (statuses);
    // Starting again at 0 makes the new statuses apply from the next send, however many came
    // before.
    sendsCounted = 0;
}

void StandInCloudProjects::setListReply (std::optional<StandInReply> reply)
{
    const std::lock_guard<std::mutex> sl (lock);
    listReply = std::move (reply);
}

std::string StandInCloudProjects::listJson() const
{
    // Takes no lock itself: answer() calls it while holding the mutex, and locking again would
    // deadlock.
    return R"({"sent":)" + arrayJson (sentProjects, {}) + R"(,"received":)" + arrayJson (receivedProjects, extraReceived) + "}";
}

std::optional<StandInReply> StandInCloudProjects::answer (const StandInRequest& request)
{
    const std::lock_guard<std::mutex> sl (lock);

    if (request.method == "GET" && request.path == cloudRoutes + "list")
        return listReply.has_value() ? *listReply : StandInReply::json (200, listJson());

    if (request.method == "POST" && request.path == cloudRoutes + "send")
    {
        bodies.push_back (request.body);
        // One status is used per send, and 200 once they run out. With {500}, the first send is
        // refused and the second stored. The body is kept in both cases.
        const auto status = sendsCounted < sendStatuses.size() ? sendStatuses[sendsCounted] : 200;
        ++sendsCounted;

        if (status == 200)
        {
            juce::var json;
            zarn::JsonText::parse (juce::String (request.body), json);
            Project project;
            project.id = nextId++;
            project.title = json["title"].toString().toStdString();
            project.artistName = json["artist_name"].toString().toStdString();
            project.albumTitle = json["album_title"].toString().toStdString();
            // The path is what a later download asks for below "/storage/", where the content set
            // on the next line is returned.
            project.path = "projects/" + std::to_string (project.id) + ".json";
            project.content = json["recording"].toString().toStdString();
            sentProjects.push_back (project);
        }

        return StandInReply::json (status, status == 200 ? R"({"message":"sent"})" : R"({"message":"refused"})");
    }

    if (request.method == "PUT" && (request.path == cloudRoutes + "delete-sent" || request.path == cloudRoutes + "delete-received"))
    {
        const auto fromSent = request.path == cloudRoutes + "delete-sent";
        // A body of "a=1&transfer_id=12&b=2" gives "12". Without the key the text is empty and no
        // project matches.
        const auto transferId = juce::String (request.body).fromFirstOccurrenceOf ("transfer_id=", false, false).upToFirstOccurrenceOf ("&", false, false);
        // Logged before the search, so a delete that ends in 404 is listed too, as in "sent:12".
        deleteRequests.push_back ((fromSent ? "sent:" : "received:") + transferId.toStdString());

        auto& projects = fromSent ? sentProjects : receivedProjects;

        for (auto it = projects.begin(); it != projects.end(); ++it)
        {
            // The digit check is needed because getIntValue stops at the first other character and
            // would read "12abc" as 12.
            if (transferId.isNotEmpty() && transferId.containsOnly ("0123456789") && it->id == transferId.getIntValue())
            {
                // Erasing invalidates the iterator, so the loop is left at once.
                projects.erase (it);
                return StandInReply::json (200, R"({"message":"deleted"})");
            }
        }

        return StandInReply::json (404, R"({"message":"not found"})");
    }

    if (request.method == "GET" && request.path.rfind ("/storage/", 0) == 0)
    {
        const auto path = request.path.substr (std::string ("/storage/").size());

        // Received projects are searched before sent ones, so a path found in both lists gives the
        // received content. A deleted project can no longer be downloaded.
        for (const auto* projects : { &receivedProjects, &sentProjects })
            for (const auto& project : *projects)
                if (project.path == path)
                    return StandInReply::json (200, project.content);
    }

    // Other requests, and downloads with an unknown path, fall back to the service's script and
    // default reply.
    return std::nullopt;
}
} // namespace zarn::test
