/*
 * Builds the program's HTTP requests, performs them on the calling thread and hands back the
 * response body. An operation checks the caller-supplied parts of its address, fills an
 * HttpExchange with method, headers and body, then performs it, writes the status through the
 * optional pointer and records the exchange in the request log. Credentials come from the stored
 * session unless the caller passes a Session or the operation uses the signed-in user's record. A
 * refused address and a missing reply both return an empty string, so callers need the status to
 * tell them from a reply with an empty body.
 */
#include "zarn_ApiWrapper.h"

#include "../Config/zarn_LocalConfigStore.h"

#ifndef ZARN_WEBSITE_BASE_URL
    // The base addresses end in a slash because paths such as "api/maintenance" are appended
    // without one of their own. A build that defines its own value must keep that slash.
    #define ZARN_WEBSITE_BASE_URL "https://orvane.com/"
#endif

#ifndef ZARN_STORAGE_BASE_URL
    #define ZARN_STORAGE_BASE_URL "https://storage.orvane.com/"
#endif

#ifndef ZARN_SPLIT_SHEET_GATEWAY_URL
    #define ZARN_SPLIT_SHEET_GATEWAY_URL "https://splitsheets.orvane.com/"
#endif

namespace
{
using zarn::AddressText;
using zarn::ApiEndpoints;
using zarn::HttpExchange;
using zarn::RequestLog;

const juce::String jsonContentType ("Content-Type: application/json");

// Reads the stored session at the time of the call. The overload below takes credentials instead,
// so it can serve a thread that must not read the configuration file.
juce::String jsonHeaders()
{
    return jsonContentType + "\n" + ApiWrapper::getAuthHeaders();
}

juce::String jsonHeaders (const zarn::ServiceCredentials& credentials)
{
    return jsonContentType + "\n" + credentials.headerText();
}

// Gives a refused request the same outcome as one that got no reply: status 0, with the caller
// returning an empty string. The warning in the log is what tells the two apart.
void refuseUnsafeAddress (const juce::String& what, const juce::String& value, int* status)
{
    if (status != nullptr)
        *status = 0;

    zarn::AppLogger::write (zarn::AppLogger::warn, "Request not sent: unsafe " + what, value);
}

/** The model path with each of its segments checked and encoded; nothing when one is unsafe. */
std::optional<juce::String> encodeModelPath (const juce::String& model)
{
    juce::StringArray encoded;

    // The model may span several segments, so it is split before encoding; encoding it whole would
    // also encode its slashes. "quenbrook/trellisk" becomes two checked segments and is joined
    // again, while "a//b" yields an empty middle segment and is refused.
    for (const auto& segment : juce::StringArray::fromTokens (model, "/", {}))
    {
        if (segment.isEmpty() || ! AddressText::isSafePathSegment (segment))
            return std::nullopt;

        encoded.add (AddressText::percentEncode (segment));
    }

    return encoded.joinIntoString ("/");
}

/** Performs a stream request, writes the status and logs it the way most operations do. */
juce::String performAndLog (const HttpExchange& exchange, int* status, const juce::String& loggedHeaders,
                            const juce::String& loggedBody, bool logResponseHeaders, bool logExchange = true)
{
    // The status is written before the check for a reply, so the caller's variable is set even
    // when the function returns early. Headers and body for the log are separate arguments, which
    // lets an operation log less than it sends or a more readable form of it.
    const auto reply = exchange.perform();

    if (status != nullptr)
        *status = reply.status;

    if (! reply.received)
        return {};

    if (logExchange)
        RequestLog::write (exchange.address, exchange.method, loggedHeaders, loggedBody,
                           status != nullptr ? *status : 0,
                           logResponseHeaders ? RequestLog::formatPairs (reply.headers, ", ") : juce::String(),
                           reply.body);

    return reply.body;
}

// Marks the exchange as carrying the user's identity, so the headers passed in are expected to
// hold the credentials already; none are added here.
HttpExchange jsonExchange (const juce::String& address, const juce::String& method, const juce::String& json,
                           const juce::String& headers)
{
    HttpExchange exchange;
    exchange.address = address;
    exchange.method = method;
    exchange.headerText = headers;
    exchange.body = json;
    exchange.hasBody = true;
    exchange.carriesIdentity = true;
    return exchange;
}
} // namespace

zarn::ApiEndpoints ApiWrapper::buildSettingsEndpoints()
{
    ApiEndpoints endpoints;
    endpoints.siteBaseUrl = ZARN_WEBSITE_BASE_URL;
    endpoints.storageBaseUrl = ZARN_STORAGE_BASE_URL;
    endpoints.splitSheetGatewayUrl = ZARN_SPLIT_SHEET_GATEWAY_URL;
    return endpoints;
}

juce::String ApiWrapper::getAuthHeaders()
{
    return getStoredCredentials().headerText();
}

zarn::ServiceCredentials ApiWrapper::getStoredCredentials()
{
    // The store is opened anew for each call and nothing is kept in this class, so no copy of the
    // credentials here has to be refreshed after a sign-in.
    const LocalConfigStore store;
    return { store.getSessionId(), store.getSessionToken() };
}

bool ApiWrapper::isUndergoingMaintenance()
{
    HttpExchange exchange;
    exchange.address = ApiEndpoints::current().siteBaseUrl + "api/maintenance";

    int status = 0;
    const auto reply = exchange.perform();
    status = reply.status;

    // No reply counts as "not in maintenance", so being offline is not reported as maintenance.
    // Other error statuses, 503 for example, also give false.
    if (! reply.received)
        return false;

    RequestLog::write (exchange.address, exchange.method, {}, {}, status, RequestLog::formatPairs (reply.headers, ", "), reply.body);
    return status == 500;
}

juce::String ApiWrapper::getFromModel (const juce::String& model, const juce::String& id, bool userScoped,
                                       const juce::String& searchTerm, int* status, bool logExchange)
{
    // The empty second member means no abort check: the exchange runs until it finishes or fails
    // by itself.
    return getFromModel (model, id, userScoped, searchTerm, status, logExchange, { getStoredCredentials(), {} });
}

juce::String ApiWrapper::getFromModel (const juce::String& model, const juce::String& id, bool userScoped,
                                       const juce::String& searchTerm, int* status, bool logExchange,
                                       const Session& session)
{
    const auto modelPath = encodeModelPath (model);

    if (! modelPath.has_value())
    {
        refuseUnsafeAddress ("model in address", model, status);
        return {};
    }

    // Unlike the model, the id must be a single segment. It is checked before the address is put
    // together, so a refused id never reaches the transport.
    if (! AddressText::isSafePathSegment (id))
    {
        refuseUnsafeAddress ("id in address", id, status);
        return {};
    }

    // With model "quenbrook/trellisk", id "list" and no user scope the path is
    // "quenbrook/trellisk/list". With model "songs", id "7", user scope and the term "blue" it is
    // "songs/users/7/search/blue".
    auto address = ApiEndpoints::current().apiBaseUrl() + *modelPath + (userScoped ? "/users/" : "/") + AddressText::percentEncode (id);

    if (searchTerm.isNotEmpty())
        address << "/search/" << AddressText::percentEncode (searchTerm);

    HttpExchange exchange;
    exchange.address = address;
    exchange.headerText = jsonHeaders (session.credentials);
    exchange.carriesIdentity = true;
    exchange.shouldAbort = session.shouldAbort;

    const auto reply = exchange.perform();

    if (status != nullptr)
        *status = reply.status;

    // This warning does not depend on logExchange, so a caller that polls with logging off still
    // leaves a trace of failed connections. That is why this method does not go through
    // performAndLog.
    if (! reply.received)
    {
        zarn::AppLogger::write (zarn::AppLogger::warn, "Input stream could not be opened for " + address, {});
        return {};
    }

    if (logExchange)
        RequestLog::write (address, exchange.method, exchange.headerText, {}, status != nullptr ? *status : 0,
                           RequestLog::formatPairs (reply.headers, ", "), reply.body);

    return reply.body;
}

juce::String ApiWrapper::getCloudProjectList (int* status, bool logExchange)
{
    // "list" takes the place of the id, so the address ends in "/list" and the checks and logging
    // of getFromModel apply.
    return getFromModel ("quenbrook/trellisk", "list", false, {}, status, logExchange);
}

juce::String ApiWrapper::deleteFromModel (const juce::String& model, const juce::String& id, int* status)
{
    const auto modelPath = encodeModelPath (model);

    // An empty id would address the whole collection.
    if (! modelPath.has_value() || id.isEmpty() || ! AddressText::isSafePathSegment (id))
    {
        refuseUnsafeAddress ("model or id in address", model + "/" + id, status);
        return {};
    }

    HttpExchange exchange;
    exchange.address = ApiEndpoints::current().apiBaseUrl() + *modelPath + "/" + AddressText::percentEncode (id);
    exchange.method = "DELETE";
    exchange.headerText = jsonHeaders();
    exchange.carriesIdentity = true;

    return performAndLog (exchange, status, exchange.headerText, {}, true);
}

juce::String ApiWrapper::sendJson (const juce::String& model, const juce::String& json, bool usePut,
                                   int* status, int batchId)
{
    return sendJson (model, json, usePut, status, batchId, { getStoredCredentials(), {} });
}

juce::String ApiWrapper::sendJson (const juce::String& model, const juce::String& json, bool usePut,
                                   int* status, int batchId, const Session& session)
{
    const auto modelPath = encodeModelPath (model);

    if (! modelPath.has_value())
    {
        refuseUnsafeAddress ("model in address", model, status);
        return {};
    }

    auto headers = jsonHeaders (session.credentials);

    // Batch id 0 means "no batch" and adds no header. The line break comes first because the
    // header text so far does not end in one; batch 12 appends the line "Vellomar-Batch-Id: 12".
    if (batchId != 0)
        headers << "\nVellomar-Batch-Id: " << juce::String (batchId);

    auto exchange = jsonExchange (ApiEndpoints::current().apiBaseUrl() + *modelPath, usePut ? "PUT" : "POST",
                                  json, headers);
    // Set after jsonExchange because that helper knows nothing of sessions. Calls through the
    // shorter overload leave the check empty.
    exchange.shouldAbort = session.shouldAbort;
    return performAndLog (exchange, status, headers, json, true);
}

juce::String ApiWrapper::sendCloudProjectJson (const juce::String& json, int* status)
{
    const auto headers = jsonHeaders();
    const auto exchange = jsonExchange (ApiEndpoints::current().apiBaseUrl() + "quenbrook/trellisk/send", "POST",
                                        json, headers);
    return performAndLog (exchange, status, headers, json, true);
}

// The deletion is a PUT with a form body, so it sends getAuthHeaders() alone, without the JSON
// content type. sentProject chooses which side's entry is addressed.
juce::String ApiWrapper::deleteCloudProject (const juce::String& transferId, bool sentProject, int* status)
{
    HttpExchange exchange;
    exchange.address = ApiEndpoints::current().apiBaseUrl() + "quenbrook/trellisk/"
        + (sentProject ? "delete-sent" : "delete-received");
    exchange.method = "PUT";
    exchange.headerText = getAuthHeaders();
    // Escaping as a parameter keeps the id inside its one field: "a&b" is sent as "a%26b" instead
    // of starting a second field. The log entry gets the id unescaped.
    exchange.body = "transfer_id=" + juce::URL::addEscapeChars (transferId, true);
    exchange.hasBody = true;
    exchange.carriesIdentity = true;

    return performAndLog (exchange, status, {}, "transfer_id: " + transferId, true);
}

juce::String ApiWrapper::getFullCloudProjectJson (const juce::String& path, int* status)
{
    if (! AddressText::isSafeStoragePath (path))
    {
        refuseUnsafeAddress ("storage path", path, status);
        return {};
    }

    // No credentials are attached, so the user's id and token do not go to the storage host.
    // Response headers are left out of the log entry too.
    HttpExchange exchange;
    exchange.address = ApiEndpoints::current().storageBaseUrl + AddressText::escapeStoragePath (path);

    return performAndLog (exchange, status, {}, {}, false);
}

juce::String ApiWrapper::sendReportGeneratorJson (const juce::String& json, int* status)
{
    const auto headers = jsonHeaders();
    const auto exchange = jsonExchange (ApiEndpoints::current().apiBaseUrl() + "report-generator/request", "POST",
                                        json, headers);
    return performAndLog (exchange, status, headers, json, true);
}

juce::String ApiWrapper::sendSplitSheetJson (const juce::String& json, int* status)
{
    // The identity comes from the signed-in user's record, not from the configuration file as in
    // the other JSON operations, and the base is the gateway's address instead of the API's.
    const auto user = zarn::SignedInUser::getUser();
    const auto headers = jsonContentType + "\n" + zarn::ServiceCredentials { user.id, user.token }.headerText() + "\n";
    const auto exchange = jsonExchange (ApiEndpoints::current().splitSheetGatewayUrl + "split-sheet-agreement-generator",
                                        "POST", json, headers);
    return performAndLog (exchange, status, headers, json, true);
}
