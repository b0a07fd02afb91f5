#pragma once

namespace zarn
{

/**
    One libcurl easy handle with the form, header list and response buffers of a multipart
    request. A request thread creates one and passes it to every multipart post it makes
    (MultipartPost); each post leaves it reset for the next. Never shared between threads.
*/
struct CurlRequest
{
    /** Creates the handle with the default options.
        Throws std::runtime_error("Curl initialization failed.") when libcurl gives no handle. */
    static std::unique_ptr<CurlRequest> create();

    ~CurlRequest();

    /** Response writing into body and headers within the endpoints' size caps, every encoding
        libcurl can decode offered, TLS verification on, no signals, the connection, low-speed
        and total time limits of the endpoints in force, and the transfer aborted as soon as the
        calling juce::Thread is asked to stop. */
    void setDefaultOptions();

    /** Frees the form and header list, wipes the secret field copies, empties the buffers and
        resets the handle to the default options. */
    void reset();

    /** Appends one header line. A line whose value is empty ("Name: ") is sent as a header with
        an empty value (libcurl would otherwise drop it). */
    void appendHeader (const char* line);

    /** Sets the part's data to a copy of a secret form value that is wiped at the next reset;
        libcurl reads the copy as it sends the part and keeps none of its own. */
    CURLcode setSecretData (curl_mimepart* part, const char* text, size_t numBytes);

    /** Performs the transfer set up on the handle; a reply past its cap and a cancelled
        transfer are logged as such. The progress function (the abort check) is asked at least
        every abortCheckMilliseconds, and at once when the calling juce::Thread is asked to stop. */
    CURLcode perform();

    static constexpr int abortCheckMilliseconds = 100;

    /** A response buffer that refuses to grow past its cap. */
    struct CappedBuffer
    {
        std::string text;
        size_t cap = 0;
        bool overflowed = false;

        /** Appends the bytes when they fit within the cap; otherwise marks the buffer overflowed
            and returns false. */
        bool append (const char* data, size_t numBytes);
    };

    CURL* handle = nullptr;
    CURLM* multi = nullptr; ///< drives the handle's transfers, and keeps its connections
    curl_mime* form = nullptr;
    curl_slist* headerList = nullptr;
    CappedBuffer replyBody;
    CappedBuffer replyHeaders;

private:
    CurlRequest() = default;

    struct Secret
    {
        std::vector<char> bytes;
        size_t position = 0;
    };

    std::vector<std::unique_ptr<Secret>> secrets;

    CURLcode transfer();

    static size_t readSecret (char* buffer, size_t size, size_t count, void* secret);
    static int seekSecret (void* secret, curl_off_t offset, int origin);
    void wipeSecrets();

    CurlRequest (const CurlRequest&) = delete;
    CurlRequest& operator= (const CurlRequest&) = delete;
};

} // namespace zarn
