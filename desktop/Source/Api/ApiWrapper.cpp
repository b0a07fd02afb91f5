/*
 * Turns calls on service models into HTTP requests and returns the reply body as text. A typical
 * operation checks and encodes the caller's path parts, fills an HttpExchange with address,
 * method, headers and body, and hands it to performAndLog, which performs it, reports the status
 * and logs it. An empty result can mean a refused address, no reply or an empty reply, so callers
 * need the status to tell them apart. The checks must come before the address is put together,
 * because the parts can't be told apart afterwards.
 */
#include "ApiWrapper.h"

#include "ApiEndpoints.h"
#include "HttpExchange.h"
#include "../Config/LocalConfigStore.h"

#include <zarn_widgets/zarn_widgets.h>

namespace
{
const juce::String jsonContentType ("Content-Type: application/json");

// The lines are separated by "\n" with none at the end, so a caller adding a header has to begin
// it with a line break, as sendJson does.
juce::String jsonHeaders()
{
    return jsonContentType + "\n" + ApiWrapper::getAuthHeaders();
}

// Sets the status to 0, which is no HTTP status, so a refused request can't be mistaken for an
// answer from the service.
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

    // Splitting comes before encoding because percentEncode would turn the separating slashes into
    // "%2F". "a/b c" becomes "a/b%20c", while "a//b" is refused for its empty middle segment.
    for (const auto& segment : juce::StringArray::fromTokens (model, "/", {}))
    {
        if (segment.isEmpty() || ! ApiWrapper::isSafePathSegment (segment))
            return std::nullopt;

        encoded.add (ApiWrapper::percentEncode (segment));
    }

    return encoded.joinIntoString ("/");
}

/** Performs a stream request, writes the status and logs it the way most operations do. */
juce::String performAndLog (const HttpExchange& exchange, int* status, const juce::String& loggedHeaders,
                            const juce::String& loggedBody, bool logResponseHeaders, bool logExchange = true)
{
    const auto reply = exchange.perform();

    // Written before the test for a reply, so the caller's variable is updated on failure too.
    if (status != nullptr)
        *status = reply.status;

    if (! reply.received)
        return {};

    // The logged headers and body are separate arguments, so a caller can log less than it sends,
    // or a more readable form, as deleteCloudProject does. Without a status pointer the log shows
    // 0.
    if (logExchange)
        ApiWrapper::logRequest (exchange.address, exchange.method, loggedHeaders, loggedBody,
                                status != nullptr ? *status : 0,
                                logResponseHeaders ? ApiWrapper::formatPairs (reply.headers, ", ") : juce::String(),
                                reply.body);

    return reply.body;
}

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

// The token header's name must match tokenHeader in ApiWrapperLog.cpp letter for letter. If it is
// changed just here, masking no longer finds it and the session token is written to the log.
juce::String ApiWrapper::getAuthHeaders()
{
    const LocalConfigStore store;
    return "Vellomar-User-Id: " + store.getSessionId() + "\nVellomar-User-Token: " + store.getSessionToken();
}

bool ApiWrapper::isUndergoingMaintenance()
{
    HttpExchange exchange;
    exchange.address = ApiEndpoints::current().siteBaseUrl + "api/maintenance";

    int status = 0;
    const auto reply = exchange.perform();
    status = reply.status;

    // No reply counts as no maintenance, so a lost connection is not reported as a server state.
    // Of the statuses received, 500 alone means maintenance.
    if (! reply.received)
        return false;

    logRequest (exchange.address, exchange.method, {}, {}, status, formatPairs (reply.headers, ", "), reply.body);
    return status == 500;
}

juce::String ApiWrapper::getFromModel (const juce::String& model, const juce::String& id, bool userScoped,
                                       const juce::String& searchTerm, int* status, bool logExchange)
{
    const auto modelPath = encodeModelPath (model);

    if (! modelPath.has_value())
    {
        refuseUnsafeAddress ("model in address", model, status);
        return {};
    }

    if (! isSafePathSegment (id))
    {
        refuseUnsafeAddress ("id in address", id, status);
        return {};
    }

    // For id "42" the address ends in "/users/42" when userScoped is set and in "/42" otherwise. A
    // search for "a b" then adds "/search/a%20b".
    auto address = ApiEndpoints::current().apiBaseUrl() + *modelPath + (userScoped ? "/users/" : "/") + percentEncode (id);

    if (searchTerm.isNotEmpty())
        address << "/search/" << percentEncode (searchTerm);

    HttpExchange exchange;
    exchange.address = address;
    exchange.headerText = jsonHeaders();
    exchange.carriesIdentity = true;

    const auto reply = exchange.perform();

    if (status != nullptr)
        *status = reply.status;

    // This warning is written even when logExchange is false; that flag silences just the record
    // of a completed exchange.
    if (! reply.received)
    {
        zarn::AppLogger::write (zarn::AppLogger::warn, "Input stream could not be opened for " + address, {});
        return {};
    }

    if (logExchange)
        logRequest (address, exchange.method, exchange.headerText, {}, status != nullptr ? *status : 0,
                    formatPairs (reply.headers, ", "), reply.body);

    return reply.body;
}

juce::String ApiWrapper::getCloudProjectList (int* status, bool logExchange)
{
    // "list" takes the place of the id, so the address ends in "quenbrook/trellisk/list".
    return getFromModel ("quenbrook/trellisk", "list", false, {}, status, logExchange);
}

juce::String ApiWrapper::deleteFromModel (const juce::String& model, const juce::String& id, int* status)
{
    const auto modelPath = encodeModelPath (model);

    // The model and id share one test, so the warning shows both joined by a slash.
    if (! modelPath.has_value() || ! isSafePathSegment (id))
    {
        refuseUnsafeAddress ("model or id in address", model + "/" + id, status);
        return {};
    }

    HttpExchange exchange;
    exchange.address = ApiEndpoints::current().apiBaseUrl() + *modelPath + "/" + percentEncode (id);
    exchange.method = "DELETE";
    exchange.headerText = jsonHeaders();
    exchange.carriesIdentity = true;

    return performAndLog (exchange, status, exchange.headerText, {}, true);
}

juce::String ApiWrapper::sendJson (const juce::String& model, const juce::String& json, bool usePut,
                                   int* status, int batchId)
{
    const auto modelPath = encodeModelPath (model);

    if (! modelPath.has_value())
    {
        refuseUnsafeAddress ("model in address", model, status);
        return {};
    }

    auto headers = jsonHeaders();

    // A batchId of 0 means the request belongs to no batch, and the header is left out.
    if (batchId != 0)
        headers << "\nVellomar-Batch-Id: " << juce::String (batchId);

    const auto exchange = jsonExchange (ApiEndpoints::current().apiBaseUrl() + *modelPath, usePut ? "PUT" : "POST",
                                        json, headers);
    return performAndLog (exchange, status, headers, json, true);
}

juce::String ApiWrapper::sendCloudProjectJson (const juce::String& json, int* status)
{
    // The path is a constant, so the checks made on a caller's model are not needed here.
    const auto headers = jsonHeaders();
    const auto exchange = jsonExchange (ApiEndpoints::current().apiBaseUrl() + "quenbrook/trellisk/send", "POST",
                                        json, headers);
    return performAndLog (exchange, status, headers, json, true);
}

juce::String ApiWrapper::deleteCloudProject (const juce::String& transferId, bool sentProject, int* status)
{
    HttpExchange exchange;
    // The removal is a PUT whose address says which side's copy is meant; the transfer's id
    // travels in the body.
    exchange.address = ApiEndpoints::current().apiBaseUrl() + "quenbrook/trellisk/"
                     + (sentProject ? "delete-sent" : "delete-received");
    exchange.method = "PUT";
    // The body is a form field, not JSON, so the JSON content type of jsonHeaders would be wrong
    // here.
    exchange.headerText = getAuthHeaders();
    // Escaping keeps an "&" or "=" in the id from being read as the start of another field. The
    // log gets the unescaped id.
    exchange.body = "transfer_id=" + juce::URL::addEscapeChars (transferId, true);
    exchange.hasBody = true;
    exchange.carriesIdentity = true;

    return performAndLog (exchange, status, {}, "transfer_id: " + transferId, true);
}

juce::String ApiWrapper::getFullCloudProjectJson (const juce::String& path, int* status)
{
    // Has to run before the escaping below, which leaves "%" alone and relies on "?", "#" and ".."
    // having been refused.
    if (! isSafeStoragePath (path))
    {
        refuseUnsafeAddress ("storage path", path, status);
        return {};
    }

    // Blanks and other bytes that can't stand in an address are escaped; everything else,
    // escapes included, goes as the service gave it.
    juce::String escaped;

    for (auto* p = path.toRawUTF8(); *p != 0; ++p)
    {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without this cast: it
        // would pass the range test for the wrong reason and give a long hex number instead of
        // "C3".
        const auto byte = (unsigned char) *p;

        // "%" is not in the list, so an escape already in the path is not escaped twice: "a
        // b/%20c" becomes "a%20b/%20c".
        if (byte <= 0x20 || byte >= 0x7f || juce::String ("\"<>\\^`{|}").containsChar ((juce::juce_wchar) byte))
            escaped << '%' << juce::String::toHexString ((int) byte).paddedLeft ('0', 2).toUpperCase();
        else
            escaped << (char) byte;
    }

    HttpExchange exchange;
    // No identity headers are set, so the user's id and token are not sent to the storage address.
    exchange.address = ApiEndpoints::current().storageBaseUrl + escaped;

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
    // The identity comes from the signed-in user here, not from LocalConfigStore as in
    // getAuthHeaders, and the request goes to the gateway's address instead of the API's.
    const auto user = zarn::SignedInUser::getUser();
    const auto headers = jsonContentType + "\nVellomar-User-Id: " + user.id + "\nVellomar-User-Token: " + user.token + "\n";
    const auto exchange = jsonExchange (ApiEndpoints::current().splitSheetGatewayUrl + "split-sheet-agreement-generator",
                                        "POST", json, headers);
    return performAndLog (exchange, status, headers, json, true);
}
