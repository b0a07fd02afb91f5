#pragma once

#include "zarn_ImageAttribution.h"

#include <zarn_cloud/zarn_cloud.h>

#include <functional>
#include <memory>
#include <utility>

/**
    The desktop program's client of the Orvane service: one static operation per kind of
    request, each synchronous, so call them from worker threads only. It reads the session's
    user id and token from the configuration file and hands them to the shared transport
    (zarn::HttpExchange, zarn::MultipartPost).

    Every operation returns the response body (empty when no response could be read) and writes
    the HTTP status to the optional out-parameter (0 when no response arrived). Every exchange is
    written to the request log of the current zarn::AppLogger with tokens and passwords masked.

    Requests reach only https addresses (plain http only on loopback hosts in tests), TLS
    certificates are always verified, and requests that carry the user's id and token follow
    redirects only to the same scheme, host and port. Ids that go into an address are checked
    and percent-encoded; a request with an unsafe id is not sent.
*/
class ApiWrapper
{
public:
    using TextField = zarn::MultipartPost::TextField; ///< (name, value)
    using FileField = zarn::MultipartPost::FileField; ///< (name, file path)
    using CurlRequest = zarn::CurlRequest;

    //==============================================================================
    /** "Vellomar-User-Id: <id>" LF "Vellomar-User-Token: <token>", from the stored session. */
    static juce::String getAuthHeaders();

    /** The service addresses this build names: ZARN_WEBSITE_BASE_URL, ZARN_STORAGE_BASE_URL and
        ZARN_SPLIT_SHEET_GATEWAY_URL, each with the service's own address when not defined. The
        program hands them to zarn::ApiEndpoints::setServiceDefaults() when it starts. */
    static zarn::ApiEndpoints buildSettingsEndpoints();

    /** The stored session's user id and token. */
    static zarn::ServiceCredentials getStoredCredentials();

    /** True exactly when GET <site>api/maintenance answers with status 500. */
    static bool isUndergoingMaintenance();

    /** GET <api><model>/<id>, or <api><model>/users/<id> when userScoped, followed by
        "/search/<encoded term>" when the search term is not empty. Logged only when
        logExchange is set; a failed connection is always logged as a warning. */
    static juce::String getFromModel (const juce::String& model, const juce::String& id, bool userScoped,
                                      const juce::String& searchTerm, int* status, bool logExchange);

    /** The sent and received cloud projects: GET <api>quenbrook/trellisk/list. */
    static juce::String getCloudProjectList (int* status, bool logExchange);

    /** DELETE <api><model>/<id>. An empty or unsafe id sends nothing (status 0). */
    static juce::String deleteFromModel (const juce::String& model, const juce::String& id, int* status);

    /** POST (or PUT when usePut) of the JSON text to <api><model>; a non-zero batch id adds the
        "Vellomar-Batch-Id" header. */
    static juce::String sendJson (const juce::String& model, const juce::String& json, bool usePut,
                                  int* status, int batchId);

    /** What a request thread hands a call instead of the stored session: the credentials it
        read on the message thread, and a check that ends the exchange early (no reply, status
        0) once it returns true, asked at least once a second. */
    struct Session
    {
        zarn::ServiceCredentials credentials;
        std::function<bool()> shouldAbort;
    };

    /** sendJson with the session's credentials; the configuration file is not read. */
    static juce::String sendJson (const juce::String& model, const juce::String& json, bool usePut,
                                  int* status, int batchId, const Session& session);

    /** getFromModel with the session's credentials; the configuration file is not read. */
    static juce::String getFromModel (const juce::String& model, const juce::String& id, bool userScoped,
                                      const juce::String& searchTerm, int* status, bool logExchange,
                                      const Session& session);

    /** POST of a cloud project's JSON to <api>quenbrook/trellisk/send. */
    static juce::String sendCloudProjectJson (const juce::String& json, int* status);

    /** PUT <api>quenbrook/trellisk/delete-sent (or delete-received) with the form field
        transfer_id. */
    static juce::String deleteCloudProject (const juce::String& transferId, bool sentProject, int* status);

    /** GET <storage><path>. The path must be relative: no scheme, no leading "/", no "..",
        "?" or "#"; any other path is not requested. */
    static juce::String getFullCloudProjectJson (const juce::String& path, int* status);

    /** POST of a report request to <api>report-generator/request. */
    static juce::String sendReportGeneratorJson (const juce::String& json, int* status);

    /** POST of a split-sheet request to <gateway>split-sheet-agreement-generator, identified by
        the signed-in user's record. */
    static juce::String sendSplitSheetJson (const juce::String& json, int* status);

    //==============================================================================
    /** Posts a multipart form to <api><path>: the text fields in order, then the files, with
        the query added to the address. With withAuth the stored session's id and token go in
        the header. The holder is reset afterwards; with no holder nothing is sent. */
    static juce::String postMultipartFormData (std::unique_ptr<CurlRequest>& request, const juce::String& path,
                                               bool withAuth, const juce::Array<TextField>& textFields,
                                               const juce::Array<FileField>& fileFields,
                                               const juce::StringPairArray& query, int* status);

    static juce::String login (std::unique_ptr<CurlRequest>& request, const juce::String& email,
                               const juce::String& password, int* status);
    static juce::String checkSession (std::unique_ptr<CurlRequest>& request, const juce::String& userId,
                                      const juce::String& token, int* status);
    static juce::String logout (std::unique_ptr<CurlRequest>& request, const juce::String& userId,
                                const juce::String& token, int* status);
    static juce::String lookupProfile (std::unique_ptr<CurlRequest>& request, const juce::String& lookup, int* status);
    static juce::String inviteProfile (std::unique_ptr<CurlRequest>& request, const juce::String& email,
                                       const juce::String& artistName, int* status);
    static juce::String lookupLabelAdmin (std::unique_ptr<CurlRequest>& request, const juce::String& name,
                                          const juce::String& email, const juce::String& label, int* status);
    static juce::String sendLabelAdminInvite (std::unique_ptr<CurlRequest>& request, const juce::String& name,
                                              const juce::String& email, const juce::String& label, int* status);
    static juce::String uploadLog (std::unique_ptr<CurlRequest>& request, const juce::String& logFilePath, int* status);
    static juce::String uploadRin (std::unique_ptr<CurlRequest>& request, const juce::String& rinFilePath,
                                   const juce::String& key, const juce::String& value, int* status);
    static juce::String uploadImage (std::unique_ptr<CurlRequest>& request, const juce::String& imagePath,
                                     const juce::String& key, const juce::String& value,
                                     const juce::String& pathHash, const ImageAttribution& attribution, int* status);

    /** The query of an image upload: empty without attribution text, otherwise "attribution"
        and "attribution_link" (the latter also when the link is empty). */
    static juce::StringPairArray attributionParameters (const juce::String& attributionText,
                                                        const juce::String& attributionLink);

private:
    ApiWrapper() = delete;
};
