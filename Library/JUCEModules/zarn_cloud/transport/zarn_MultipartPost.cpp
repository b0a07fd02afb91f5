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

    curl_easy_setopt (handle, CURLOPT_HTTPHEADER, curl.headerList);

    juce::String loggedBody;

    for (const auto& field : textFields)
    {
        const auto& name = field.first;
        const auto& value = field.second;

        if (RequestLog::isSecretName (name))
        {
            // Our copy of a password or token is wiped when the holder is reset.
            const auto* secret = curl.keepSecret (value.toRawUTF8(), value.getNumBytesAsUTF8());
            curl_formadd (&curl.formFirst, &curl.formLast,
                          CURLFORM_COPYNAME, name.toRawUTF8(),
                          CURLFORM_PTRCONTENTS, secret,
                          CURLFORM_CONTENTLEN, (curl_off_t) value.getNumBytesAsUTF8(),
                          CURLFORM_END);
            loggedBody << name << " : " << RequestLog::mask << " ;\n";
        }
        else
        {
            curl_formadd (&curl.formFirst, &curl.formLast,
                          CURLFORM_COPYNAME, name.toRawUTF8(),
                          CURLFORM_COPYCONTENTS, value.toRawUTF8(),
                          CURLFORM_END);
            loggedBody << name << " : " << value << " ;\n";
        }
    }

    for (const auto& field : fileFields)
    {
        curl_formadd (&curl.formFirst, &curl.formLast,
                      CURLFORM_COPYNAME, field.first.toRawUTF8(),
                      CURLFORM_FILE, field.second.toRawUTF8(),
                      CURLFORM_END);
        loggedBody << field.first << " : " << field.second << " ;\n";
    }

    if (curl_easy_setopt (handle, CURLOPT_HTTPPOST, curl.formFirst) != CURLE_OK
        || curl.perform() != CURLE_OK)
    {
        curl.reset();
        return {};
    }

    long code = 0;
    curl_easy_getinfo (handle, CURLINFO_RESPONSE_CODE, &code);

    if (status != nullptr)
        *status = (int) code;

    const auto body = Utf8Text::fromBytes (curl.replyBody.text.data(), curl.replyBody.text.size());
    const auto responseHeaders = Utf8Text::fromBytes (curl.replyHeaders.text.data(), curl.replyHeaders.text.size());

    RequestLog::write (address, "POST", headerLines.joinIntoString ("\n\t"), loggedBody,
                       status != nullptr ? *status : 0, responseHeaders, body);

    curl.reset();
    return body;
}

} // namespace zarn
