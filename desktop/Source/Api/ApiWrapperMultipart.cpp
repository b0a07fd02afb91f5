// The form interface of libcurl is deprecated but still the one the requests are built with.
#define CURL_DISABLE_DEPRECATION 1

#include "ApiWrapper.h"

#include "ApiEndpoints.h"
#include "../Config/LocalConfigStore.h"

#include <zarn_widgets/zarn_widgets.h>

namespace
{
// Decides both how postMultipartFormData stores a value and whether it logs it. The comparison is
// exact, and maskSecretFields in ApiWrapperLog.cpp holds its own copy of these names, so a new
// secret field has to be added in both places.
bool isSecretField (const juce::String& name)
{
    return name == "password" || name == "token";
}

// Lets the operations below write their form as a list of pairs. It serves file lists too, where
// the second half of a pair is a path instead of a value.
juce::Array<ApiWrapper::TextField> fields (std::initializer_list<ApiWrapper::TextField> list)
{
    juce::Array<ApiWrapper::TextField> array;

    for (const auto& field : list)
        array.add (field);

    return array;
}
} // namespace

// Sends one form with the caller's CurlRequest and returns the reply body. Past the null test,
// curl.reset() is called on each way out. An empty result can mean a null request, a refused
// address, a failed transfer or an empty reply; in the first three cases status is not written, so
// the caller should give it a starting value.
juce::String ApiWrapper::postMultipartFormData (std::unique_ptr<CurlRequest>& request, const juce::String& path,
                                                bool withAuth, const juce::Array<TextField>& textFields,
                                                const juce::Array<FileField>& fileFields,
                                                const juce::StringPairArray& query, int* status)
{
    if (request == nullptr)
        return {};

    auto& curl = *request;
    auto* handle = curl.handle;

    juce::URL url (ApiEndpoints::current().apiBaseUrl() + path);

    // withParameter returns a new URL and leaves the old one as it was, so the result has to be
    // assigned back.
    for (const auto& key : query.getAllKeys())
        url = url.withParameter (key, query.getValue (key, {}));

    const auto address = url.toString (true);
    const auto endpoints = ApiEndpoints::current();

    // The address is tested in its final form, parameters included, and before any credential is
    // put into the request.
    if (! ApiEndpoints::isAllowedAddress (address, endpoints.allowsLoopbackHttp)
        || curl_easy_setopt (handle, CURLOPT_URL, address.toRawUTF8()) != CURLE_OK)
    {
        curl.reset();
        return {};
    }

    juce::StringArray headerLines ("Content-Type: multipart/form-data");

    // The account calls pass false because they carry their credentials as form fields; the other
    // operations identify the user with these headers.
    if (withAuth)
    {
        const LocalConfigStore store;
        headerLines.add ("Vellomar-User-Id: " + store.getSessionId());
        headerLines.add ("Vellomar-User-Token: " + store.getSessionToken());
    }

    for (const auto& line : headerLines)
        curl.appendHeader (line.toRawUTF8());

    // libcurl keeps the pointer and does not copy the list. It is therefore set after the last
    // header has been added, and the list has to stay alive until curl_easy_perform returns.
    curl_easy_setopt (handle, CURLOPT_HTTPHEADER, curl.headerList);

    juce::String loggedBody;

    for (const auto& field : textFields)
    {
        const auto& name = field.first;
        const auto& value = field.second;

        if (isSecretField (name))
        {
            // Our copy of a password or token is wiped when the holder is reset.
            const auto* secret = curl.keepSecret (value.toRawUTF8(), value.getNumBytesAsUTF8());
            // CURLFORM_PTRCONTENTS makes libcurl use our memory instead of a copy of its own, so
            // no second copy of the secret is left in the form. The kept secret must stay in place
            // until the transfer is over. The length is given in UTF-8 bytes, not characters, or a
            // value with "é" would be cut short.
            curl_formadd (&curl.formFirst, &curl.formLast,
                          CURLFORM_COPYNAME, name.toRawUTF8(),
                          CURLFORM_PTRCONTENTS, secret,
                          CURLFORM_CONTENTLEN, (curl_off_t) value.getNumBytesAsUTF8(),
                          CURLFORM_END);
            loggedBody << name << " : " << mask << " ;\n";
        }
        else
        {
            // An ordinary value is copied by libcurl at once, so it need not outlive this call. No
            // length is given, so it is read up to its terminating zero.
            curl_formadd (&curl.formFirst, &curl.formLast,
                          CURLFORM_COPYNAME, name.toRawUTF8(),
                          CURLFORM_COPYCONTENTS, value.toRawUTF8(),
                          CURLFORM_END);
            loggedBody << name << " : " << value << " ;\n";
        }
    }

    for (const auto& field : fileFields)
    {
        // The form holds just the path here; libcurl reads the file during the transfer, so the
        // file has to exist until then. The log shows the path, not the contents.
        curl_formadd (&curl.formFirst, &curl.formLast,
                      CURLFORM_COPYNAME, field.first.toRawUTF8(),
                      CURLFORM_FILE, field.second.toRawUTF8(),
                      CURLFORM_END);
        loggedBody << field.first << " : " << field.second << " ;\n";
    }

    // The form is attached after its last field has been added, and attaching it also makes the
    // request a POST. A file that can't be read shows up as a failure here, not when its field was
    // added.
    if (curl_easy_setopt (handle, CURLOPT_HTTPPOST, curl.formFirst) != CURLE_OK
        || curl_easy_perform (handle) != CURLE_OK)
    {
        curl.reset();
        return {};
    }

    long code = 0;
    curl_easy_getinfo (handle, CURLINFO_RESPONSE_CODE, &code);

    if (status != nullptr)
        *status = (int) code;

    // The reply is taken out of the holder before curl.reset() below, because the log and the
    // return value still need it.
    const auto body = juce::String::fromUTF8 (curl.body.data(), (int) curl.body.size());
    const auto responseHeaders = juce::String::fromUTF8 (curl.headers.data(), (int) curl.headers.size());

    // The header lines are joined with a line break and a tab, so the token still ends at a line
    // break, where maskTokenHeaders stops masking.
    logRequest (address, "POST", headerLines.joinIntoString ("\n\t"), loggedBody,
                status != nullptr ? *status : 0, responseHeaders, body);

    curl.reset();
    return body;
}

// There is no session yet, so no identity headers are sent. The field name "password" is what
// keeps the value out of the log.
juce::String ApiWrapper::login (std::unique_ptr<CurlRequest>& request, const juce::String& email,
                                const juce::String& password, int* status)
{
    return postMultipartFormData (request, "account/login", false, fields ({ { "email", email }, { "password", password } }),
                                  {}, {}, status);
}

// The session to test is passed in, not read from LocalConfigStore, so a session that has not been
// stored can be checked too.
juce::String ApiWrapper::checkSession (std::unique_ptr<CurlRequest>& request, const juce::String& userId,
                                       const juce::String& token, int* status)
{
    return postMultipartFormData (request, "account/check", false, fields ({ { "user_id", userId }, { "token", token } }),
                                  {}, {}, status);
}

juce::String ApiWrapper::logout (std::unique_ptr<CurlRequest>& request, const juce::String& userId,
                                 const juce::String& token, int* status)
{
    return postMultipartFormData (request, "account/logout", false, fields ({ { "user_id", userId }, { "token", token } }),
                                  {}, {}, status);
}

juce::String ApiWrapper::lookupProfile (std::unique_ptr<CurlRequest>& request, const juce::String& lookup, int* status)
{
    return postMultipartFormData (request, "profile/lookup", true, fields ({ { "lookup", lookup } }), {}, {}, status);
}

juce::String ApiWrapper::inviteProfile (std::unique_ptr<CurlRequest>& request, const juce::String& email,
                                        const juce::String& artistName, int* status)
{
    return postMultipartFormData (request, "profile/invite", true, fields ({ { "email", email }, { "artist_name", artistName } }),
                                  {}, {}, status);
}

juce::String ApiWrapper::lookupLabelAdmin (std::unique_ptr<CurlRequest>& request, const juce::String& name,
                                           const juce::String& email, const juce::String& label, int* status)
{
    return postMultipartFormData (request, "label-admin/lookup", true,
                                  fields ({ { "name", name }, { "email", email }, { "label", label } }), {}, {}, status);
}

// Sends the same three fields as lookupLabelAdmin; just the path differs.
juce::String ApiWrapper::sendLabelAdminInvite (std::unique_ptr<CurlRequest>& request, const juce::String& name,
                                               const juce::String& email, const juce::String& label, int* status)
{
    return postMultipartFormData (request, "label-admin/send-invite", true,
                                  fields ({ { "name", name }, { "email", email }, { "label", label } }), {}, {}, status);
}

juce::String ApiWrapper::uploadLog (std::unique_ptr<CurlRequest>& request, const juce::String& logFilePath, int* status)
{
    // The empty braces stand for the text fields, so the form consists of the file alone.
    return postMultipartFormData (request, "log", true, {}, fields ({ { "log", logFilePath } }), {}, status);
}

// The caller names the one text field sent with the file, so key has to be a field name the
// service knows. A key of "password" or "token" would be treated as a secret.
juce::String ApiWrapper::uploadRin (std::unique_ptr<CurlRequest>& request, const juce::String& rinFilePath,
                                    const juce::String& key, const juce::String& value, int* status)
{
    return postMultipartFormData (request, "rin", true, fields ({ { key, value } }), fields ({ { "rin", rinFilePath } }), {}, status);
}

juce::String ApiWrapper::uploadImage (std::unique_ptr<CurlRequest>& request, const juce::String& imagePath,
                                      const juce::String& key, const juce::String& value,
                                      const juce::String& pathHash, const ImageAttribution& attribution, int* status)
{
    auto textFields = fields ({ { key, value } });

    // An empty hash leaves the field out altogether, so the service does not receive a "path_hash"
    // without a value.
    if (pathHash.isNotEmpty())
        textFields.add ({ "path_hash", pathHash });

    // The attribution travels in the address's query, while the image and the other fields go in
    // the form.
    return postMultipartFormData (request, "images", true, textFields, fields ({ { "image", imagePath } }),
                                  attributionParameters (attribution.text, attribution.link), status);
}

juce::StringPairArray ApiWrapper::attributionParameters (const juce::String& attributionText,
                                                         const juce::String& attributionLink)
{
    juce::StringPairArray parameters;

    // The text decides for both: a link without a text is dropped, while a text without a link is
    // sent with an empty "attribution_link".
    if (attributionText.isNotEmpty())
    {
        parameters.set ("attribution", attributionText);
        parameters.set ("attribution_link", attributionLink);
    }

    return parameters;
}
