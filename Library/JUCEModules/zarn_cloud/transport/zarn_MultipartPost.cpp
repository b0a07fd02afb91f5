/*
 * Builds a multipart form on the caller's curl holder, sends it, logs the exchange and returns the
 * reply's text. One flag, formIsMade, carries any failure through the building steps, so that a
 * form with a missing part is not sent. The checked ways out reset the holder, which frees the
 * form and header list and leaves it ready for the next post.
 */
namespace zarn
{
juce::String MultipartPost::post (CurlRequest& curl, const juce::String& address,
                                  const std::optional<ServiceCredentials>& credentials,
                                  const juce::Array<TextField>& textFields, const juce::Array<FileField>& fileFields,
                                  int* status)
{
    auto* handle = curl.handle;
    const auto endpoints = ApiEndpoints::current();

    if (! ApiEndpoints::isAllowedAddress (address, endpoints.allowsLoopbackHttp)
        || curl_easy_setopt (handle, CURLOPT_URL, address.toRawUTF8()) != CURLE_OK)
    {
        curl.reset();
        return {};
    }

    juce::StringArray headerLines ("Content-Type: multipart/form-data");

    if (credentials.has_value())
        headerLines.addArray (credentials->headerLines());

    for (const auto& line : headerLines)
        curl.appendHeader (line.toRawUTF8());

    // Set only after the lines are appended, since the list's head is null until the first one is
    // added.
    curl_easy_setopt (handle, CURLOPT_HTTPHEADER, curl.headerList);

    juce::String loggedBody;
    curl.form = curl_mime_init (handle);
    auto formIsMade = curl.form != nullptr;

    for (const auto& field : textFields)
    {
        const auto& name = field.first;
        const auto& value = field.second;
        auto* part = curl_mime_addpart (curl.form);
        // The order of the tests matters: a null form gives a null part, and neither may be named.
        formIsMade = formIsMade && part != nullptr && curl_mime_name (part, name.toRawUTF8()) == CURLE_OK;

        if (! formIsMade)
            break;

        if (RequestLog::isSecretName (name))
        {
            // Sent from our copy of a password or token, wiped when the holder is reset.
            formIsMade = curl.setSecretData (part, value.toRawUTF8(), value.getNumBytesAsUTF8()) == CURLE_OK;
            // Masked here already, so the plain value doesn't enter the text handed to the log.
            loggedBody << name << " : " << RequestLog::mask << " ;\n";
        }
        else
        {
            formIsMade = curl_mime_data (part, value.toRawUTF8(), CURL_ZERO_TERMINATED) == CURLE_OK;
            loggedBody << name << " : " << value << " ;\n";
        }
    }

    for (const auto& field : fileFields)
    {
        // A file that can't be read fails the request before anything is sent.
        auto* part = formIsMade ? curl_mime_addpart (curl.form) : nullptr;
        // Once a step fails, part is null for the remaining files and the flag stays false.
        formIsMade = part != nullptr
            && curl_mime_name (part, field.first.toRawUTF8()) == CURLE_OK
            && curl_mime_filedata (part, field.second.toRawUTF8()) == CURLE_OK;
        loggedBody << field.first << " : " << field.second << " ;\n";
    }

    if (! formIsMade
        || curl_easy_setopt (handle, CURLOPT_MIMEPOST, curl.form) != CURLE_OK
        || curl.perform() != CURLE_OK)
    {
        curl.reset();
        return {};
    }

    long code = 0;
    curl_easy_getinfo (handle, CURLINFO_RESPONSE_CODE, &code);

    // Written only when a response came, so after a failure the caller's variable keeps its
    // earlier value.
    if (status != nullptr)
        *status = (int) code;

    // Both texts are copied out before the reset below empties the buffers they come from.
    const auto body = Utf8Text::fromBytes (curl.replyBody.text.data(), curl.replyBody.text.size());
    const auto responseHeaders = Utf8Text::fromBytes (curl.replyHeaders.text.data(), curl.replyHeaders.text.size());

    RequestLog::write (address, "POST", headerLines.joinIntoString ("\n\t"), loggedBody,
                       status != nullptr ? *status : 0, responseHeaders, body);

    curl.reset();
    return body;
}

} // namespace zarn
