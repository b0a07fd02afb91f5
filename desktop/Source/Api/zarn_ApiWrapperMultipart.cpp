/*
 * Sends the service's form-based requests, with sign-in, invitations and file uploads among them,
 * as multipart posts. The named operations only choose a path, the fields and whether the stored
 * session identifies the caller; postMultipartFormData then builds the address and passes
 * everything to the shared transport. The three account operations carry their credentials as form
 * fields and do not read the stored session, while the others send it in the header. The caller
 * owns the request holder and must fill it before each call, because it is reset afterwards.
 */
#include "zarn_ApiWrapper.h"

namespace
{
// Lets a call site write its fields as a braced list, kept in the order given. It also builds the
// file lists, which relies on TextField and FileField being the same pair type.
juce::Array<ApiWrapper::TextField> fields (std::initializer_list<ApiWrapper::TextField> list)
{
    juce::Array<ApiWrapper::TextField> array;

    for (const auto& field : list)
        array.add (field);

    return array;
}
} // namespace

juce::String ApiWrapper::postMultipartFormData (std::unique_ptr<CurlRequest>& request, const juce::String& path,
                                                bool withAuth, const juce::Array<TextField>& textFields,
                                                const juce::Array<FileField>& fileFields,
                                                const juce::StringPairArray& query, int* status)
{
    // Checked first because the holder is dereferenced below; an empty one ends the call before
    // any address is built or the session is read.
    if (request == nullptr)
        return {};

    juce::URL url (zarn::ApiEndpoints::current().apiBaseUrl() + path);

    // withParameter returns a changed copy, so the result must be assigned back or the parameter
    // is lost. The parameters enter the address when toString (true) is called below.
    for (const auto& key : query.getAllKeys())
        url = url.withParameter (key, query.getValue (key, {}));

    // Left empty when withAuth is false, which tells the transport that there is no identity to
    // send. This differs from passing credentials whose id and token are blank.
    std::optional<zarn::ServiceCredentials> credentials;

    if (withAuth)
        credentials = getStoredCredentials();

    return zarn::MultipartPost::post (*request, url.toString (true), credentials, textFields, fileFields, status);
}

juce::String ApiWrapper::login (std::unique_ptr<CurlRequest>& request, const juce::String& email,
                                const juce::String& password, int* status)
{
    return postMultipartFormData (request, "account/login", false, fields ({ { "email", email }, { "password", password } }),
                                  {}, {}, status);
}

// Checks the pair passed in, which need not be the stored one, so a session can be tested before
// it is saved.
juce::String ApiWrapper::checkSession (std::unique_ptr<CurlRequest>& request, const juce::String& userId,
                                       const juce::String& token, int* status)
{
    return postMultipartFormData (request, "account/check", false, fields ({ { "user_id", userId }, { "token", token } }),
                                  {}, {}, status);
}

// The session to end is named by the arguments, so the call does not depend on what the
// configuration file holds at that moment.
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

juce::String ApiWrapper::sendLabelAdminInvite (std::unique_ptr<CurlRequest>& request, const juce::String& name,
                                               const juce::String& email, const juce::String& label, int* status)
{
    return postMultipartFormData (request, "label-admin/send-invite", true,
                                  fields ({ { "name", name }, { "email", email }, { "label", label } }), {}, {}, status);
}

juce::String ApiWrapper::uploadLog (std::unique_ptr<CurlRequest>& request, const juce::String& logFilePath, int* status)
{
    return postMultipartFormData (request, "log", true, {}, fields ({ { "log", logFilePath } }), {}, status);
}

// The caller chooses the name of the text field as well as its value, while the file always goes
// under "rin".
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

    // An empty hash is left out altogether, so the service sees no "path_hash" field instead of a
    // blank one.
    if (pathHash.isNotEmpty())
        textFields.add ({ "path_hash", pathHash });

    // The attribution travels in the address's query, not in the form. Only its text and link are
    // used; the image that is sent comes from imagePath, not from the path inside the attribution.
    return postMultipartFormData (request, "images", true, textFields, fields ({ { "image", imagePath } }),
                                  attributionParameters (attribution.text, attribution.link), status);
}

juce::StringPairArray ApiWrapper::attributionParameters (const juce::String& attributionText,
                                                         const juce::String& attributionLink)
{
    juce::StringPairArray parameters;

    // The text decides for both parameters. Text "Photo: A" with an empty link gives two
    // parameters, the second blank; a link without text gives none.
    if (attributionText.isNotEmpty())
    {
        parameters.set ("attribution", attributionText);
        parameters.set ("attribution_link", attributionLink);
    }

    return parameters;
}
