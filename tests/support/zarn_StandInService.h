#pragma once

#include <zarn_cloud/zarn_cloud.h>

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zarn::test
{
/** One request as it reached the stand-in service. */
struct StandInRequest
{
    /** One part of a multipart/form-data body. */
    struct Part
    {
        std::string name;
        std::string content; ///< the field's value or the file's bytes
        std::string fileName; ///< empty for a plain field
        std::string contentType;

        bool isFile() const { return ! fileName.empty(); }
    };

    std::string method;
    std::string target; ///< the raw request target: path and query as sent
    std::string path; ///< the raw path, without the query
    std::string query; ///< the raw query, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; ///< the raw body (empty for a multipart body, see parts)
    std::vector<Part> parts; ///< multipart fields and files, in the order they were sent
    bool answeredBeforeBody = false; ///< refused at "Expect: 100-continue"; the body was never read

    /** The first value of a header (name ignoring case), or the empty text. */
    std::string header (const std::string& name) const;
    bool hasHeader (const std::string& name) const;
    size_t headerCount (const std::string& name) const;

    /** The first part of that name, or nullptr. */
    const Part* part (const std::string& name) const;
    size_t partCount (const std::string& name) const;

    /** The names of the parts in order. */
    std::vector<std::string> partNames() const;
};

/** What the stand-in answers to a request. */
struct StandInReply
{
    enum class Kind
    {
        answer, ///< status, headers and body
        stall, ///< hold the request without answering
        closeConnection, ///< send the status line and headers, then drop the connection
        drip, ///< send the body one byte per interval
        endless, ///< send a body that never ends
        truncate ///< announce the whole body, send its start, then drop the connection
    };

    Kind kind = Kind::answer;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    int stallMilliseconds = 0; ///< the stall's length, or the interval of a drip
    size_t bytesBeforeCut = 0; ///< how much of the body a truncated reply sends

    static StandInReply json (int status, std::string body);
    static StandInReply text (int status, std::string body);

    /** A redirect with the given status and Location. */
    static StandInReply redirect (int status, std::string location);

    /** No answer for the given time (or until the service stops). */
    static StandInReply stall (int milliseconds = 120000);

    /** The connection is dropped before the body promised by the headers is sent. */
    static StandInReply closeConnection();

    /** Status 200 and the body, one byte every interval (until the service stops). */
    static StandInReply drip (std::string body, int millisecondsPerByte = 1000);

    /** Status 200 and a chunked body of "[" that never ends (until the client goes). */
    static StandInReply endless();

    /** Status 200 announcing the whole body's length, of which only the first bytesSent bytes
        are sent before the connection is dropped. */
    static StandInReply truncated (std::string body, size_t bytesSent, std::string contentType = "application/octet-stream");

    StandInReply& withHeader (std::string name, std::string value);
};

/**
    A stand-in of the Orvane service for tests: an HTTP server on 127.0.0.1 on a free port that
    records every request and answers what the test scripted.

    Scripted replies are looked up by method and exact raw path (without the query): first the
    handler, then the replies set with reply(), then the default reply (404 with "{}").
    The site, API, storage and split-sheet addresses all live under baseUrl(); see
    ScopedStandInEndpoints for pointing the program at it.
*/
class StandInService
{
public:
    StandInService();
    ~StandInService();

    int port() const noexcept { return listeningPort; }

    /** "http://127.0.0.1:<port>/". */
    std::string baseUrl() const;

    /** Scripts the reply to every request with this method ("*" for any) and raw path. */
    void reply (const std::string& method, const std::string& path, StandInReply answer);

    /** Scripts a reply computed from each request; return nothing to fall through. */
    void setHandler (std::function<std::optional<StandInReply> (const StandInRequest&)> handler);

    void setDefaultReply (StandInReply answer);

    /** The status answered to "Expect: 100-continue": 100 (go on) by default; any other status
        is the final answer, sent without reading the body. */
    void setExpectContinueStatus (int status);

    std::vector<StandInRequest> requests() const;
    size_t requestCount() const;

    /** The latest request; an empty one when there is none. */
    StandInRequest lastRequest() const;

    void clearRequests();

    /** A port on 127.0.0.1 on which nothing listens. */
    static int unusedPort();

private:
    struct Server;

    StandInReply answerFor (const StandInRequest& request);
    void record (const StandInRequest& request);
    void waitForStall (int milliseconds);
    bool isStopping() const;

    std::unique_ptr<Server> server;
    std::thread listener;
    int listeningPort = 0;

    mutable std::mutex lock;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<StandInRequest> recorded;
    std::vector<std::pair<std::pair<std::string, std::string>, StandInReply>> scripted;
    std::function<std::optional<StandInReply> (const StandInRequest&)> handler;
    StandInReply defaultReply;
    int expectContinueStatus = 100;
};

/**
    Points the program's service addresses at a stand-in for its lifetime: site = baseUrl(),
    API = baseUrl() + "api/", storage = baseUrl() + "storage/", split-sheet gateway =
    baseUrl() + "split-sheets/". The transfer limits can be shortened for stall tests.
    Nested scopes restore the addresses of the enclosing one.
*/
class ScopedStandInEndpoints
{
public:
    explicit ScopedStandInEndpoints (const StandInService& service,
                                     int connectTimeoutSeconds = 30,
                                     int lowSpeedTimeSeconds = 60);
    ~ScopedStandInEndpoints();

    /** Points at an arbitrary loopback base address instead (e.g. one where nothing listens). */
    explicit ScopedStandInEndpoints (const std::string& baseUrl,
                                     int connectTimeoutSeconds = 30,
                                     int lowSpeedTimeSeconds = 60);

private:
    std::optional<zarn::ApiEndpoints> previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedStandInEndpoints)
};

//==============================================================================
// Published entries: the raw paths of their requests and the entries the list holds.
namespace StandInEntries
{
/** "/api/recordings/users/<user id>", the list of a user's published recordings. */
std::string listPath (const std::string& userId);

/** "/api/<model>/<id>", where a recording or album ("recordings", "albums") is changed or
    deleted. */
std::string entryPath (const std::string& model, const std::string& id);

/** "/api/rin/recording/<id>" or "/api/rin/album/<hashid>", where a download link is asked for. */
std::string downloadLinkPath (bool wholeAlbum, const std::string& id);

/** One published recording as the list holds it; albumTitle empty gives an entry without an
    album. Flags are written as JSON strings. */
struct Entry
{
    std::string id, hashid, title, artistName, createdAt, isPublic = "0", isLocked = "0";
    std::string albumTitle, albumId, albumHashid;
};

/** The entries as the JSON array the list answers with. */
std::string listJson (const std::vector<Entry>& entries);

/** Scripts the list of the user's recordings (and every search of it) to answer with the
    entries. */
void replyWithEntries (StandInService& service, const std::string& userId, const std::vector<Entry>& entries);
} // namespace StandInEntries
} // namespace zarn::test

//==============================================================================
// Upload routes
//==============================================================================
namespace zarn::test
{
/**
    The service's upload endpoints on a stand-in: GET api/batch/ gives batch id 42; each POST
    api/surge/recordings answers id n, hashid "rec-n" and the posted album's artist and title
    with hashid "album-n" (or the album's own hashid when it was sent with one), and one
    "professionals" element per posted professional with hashid "pro-<name>"; api/rin,
    api/images and api/log answer 200. Any request can be made to answer something else.

    Installs itself as the service's handler; other routes fall through to the scripted replies.
*/
class UploadStandIn
{
public:
    explicit UploadStandIn (StandInService& service);
    ~UploadStandIn();

    /** The occurrence-th request (from 1) to the path answers this reply instead. */
    void answerAt (const std::string& path, int occurrence, StandInReply answer);

    static constexpr const char* batchPath = "/api/batch/";
    static constexpr const char* recordingsPath = "/api/surge/recordings";
    static constexpr const char* rinPath = "/api/rin";
    static constexpr const char* imagesPath = "/api/images";
    static constexpr const char* logPath = "/api/log";

private:
    std::optional<StandInReply> answer (const StandInRequest& request);

    StandInService& service;
    std::mutex lock;
    std::vector<std::pair<std::string, int>> counts;
    std::vector<std::pair<std::pair<std::string, int>, StandInReply>> scripted;
};

//==============================================================================
// Cloud projects

/**
    The service's cloud-project routes over projects kept in memory, installed as the stand-in's
    handler for its lifetime (other requests fall through to the scripted replies):
    - POST api/quenbrook/trellisk/send answers the statuses set with setSendStatuses in turn
      (200 once they are used up) and, on 200, adds the project to the sent list;
    - GET api/quenbrook/trellisk/list answers {"sent": [...], "received": [...]};
    - GET storage/<path> answers the content of the project with that path;
    - PUT api/quenbrook/trellisk/delete-sent and delete-received remove the project whose id is
      the form field transfer_id from that list (200), or answer 404.
*/
class StandInCloudProjects
{
public:
    struct Project
    {
        int id = 0;
        std::string title, artistName, albumTitle, path, createdAt;
        std::string content; ///< what the storage path answers
    };

    explicit StandInCloudProjects (StandInService& service);
    ~StandInCloudProjects();

    /** Adds a project sent to the user; returns its id. */
    int addReceived (Project project);

    /** Adds a project the user sent; returns its id. */
    int addSent (Project project);

    /** An element written as it stands at the end of the "received" array (JSON text). */
    void addReceivedElement (std::string json);

    std::vector<Project> received() const;
    std::vector<Project> sent() const;

    /** The bodies of the send requests, in order. */
    std::vector<std::string> sendBodies() const;

    /** The transfer_id fields of the delete requests, with "sent:" or "received:" before them. */
    std::vector<std::string> deletes() const;

    void setSendStatuses (std::vector<int> statuses);

    /** The list route answers this status and body instead while set. */
    void setListReply (std::optional<StandInReply> reply);

private:
    std::optional<StandInReply> answer (const StandInRequest& request);
    std::string listJson() const;

    StandInService& service;
    mutable std::mutex lock;
    std::vector<Project> receivedProjects, sentProjects;
    std::vector<std::string> extraReceived, bodies, deleteRequests;
    std::vector<int> sendStatuses;
    size_t sendsCounted = 0;
    std::optional<StandInReply> listReply;
    int nextId = 1;
};
} // namespace zarn::test
