#pragma once

namespace zarn
{

/**
    A multipart form post over a CurlRequest: the text fields in order, then the files. Password
    and token fields are sent from copies that are wiped when the holder is reset, and written
    to the request log masked.
*/
struct MultipartPost
{
    using TextField = std::pair<juce::String, juce::String>; ///< (name, value)
    using FileField = std::pair<juce::String, juce::String>; ///< (name, file path)

    /** Posts the form to the address, which must be one the endpoints in force allow. With
        credentials, their id and token go in the header. Returns the response body (empty when
        no response could be read), writes the HTTP status to the optional out-parameter and
        logs the exchange. The holder is reset afterwards. */
    static juce::String post (CurlRequest& request, const juce::String& address,
                              const std::optional<ServiceCredentials>& credentials,
                              const juce::Array<TextField>& textFields, const juce::Array<FileField>& fileFields,
                              int* status);
};

} // namespace zarn
