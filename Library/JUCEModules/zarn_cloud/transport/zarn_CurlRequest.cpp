namespace zarn
{
namespace
{
// libcurl's global state is set up before any thread runs and torn down at exit.
struct CurlGlobal
{
    CurlGlobal() { curl_global_init (CURL_GLOBAL_ALL); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

const CurlGlobal curlGlobal;

size_t appendToString (char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*> (target)->append (data, size * count);
    return size * count;
}
} // namespace

std::unique_ptr<CurlRequest> CurlRequest::create()
{
    std::unique_ptr<CurlRequest> request (new CurlRequest());
    request->handle = curl_easy_init();

    if (request->handle == nullptr)
        throw std::runtime_error ("Curl initialization failed.");

    request->setDefaultOptions();
    return request;
}

CurlRequest::~CurlRequest()
{
    curl_formfree (formFirst);
    curl_slist_free_all (headerList);

    for (auto& secret : secrets)
        sodium_memzero (secret.data(), secret.size());

    if (handle != nullptr)
        curl_easy_cleanup (handle);
}

void CurlRequest::setDefaultOptions()
{
    const auto endpoints = ApiEndpoints::current();

    curl_easy_setopt (handle, CURLOPT_WRITEFUNCTION, appendToString);
    curl_easy_setopt (handle, CURLOPT_HEADERDATA, &headers);
    curl_easy_setopt (handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt (handle, CURLOPT_ACCEPT_ENCODING, "");

    curl_easy_setopt (handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt (handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt (handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt (handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt (handle, CURLOPT_PROTOCOLS_STR, endpoints.allowsLoopbackHttp ? "http,https" : "https");
    curl_easy_setopt (handle, CURLOPT_CONNECTTIMEOUT, (long) endpoints.connectTimeoutSeconds);
    curl_easy_setopt (handle, CURLOPT_LOW_SPEED_LIMIT, (long) endpoints.lowSpeedLimitBytesPerSecond);
    curl_easy_setopt (handle, CURLOPT_LOW_SPEED_TIME, (long) endpoints.lowSpeedTimeSeconds);
}

void CurlRequest::appendHeader (const char* line)
{
    std::string text (line);
    const auto colon = text.find (':');

    if (colon != std::string::npos && text.find_first_not_of (" \t", colon + 1) == std::string::npos)
        text = text.substr (0, colon) + ";";

    headerList = curl_slist_append (headerList, text.c_str());
}

const char* CurlRequest::keepSecret (const char* text, size_t numBytes)
{
    secrets.emplace_back (text, text + numBytes);
    secrets.back().push_back (0);
    return secrets.back().data();
}

void CurlRequest::reset()
{
    curl_formfree (formFirst);
    curl_slist_free_all (headerList);
    formFirst = nullptr;
    formLast = nullptr;
    headerList = nullptr;

    for (auto& secret : secrets)
        sodium_memzero (secret.data(), secret.size());

    secrets.clear();
    body.clear();
    headers.clear();

    curl_easy_reset (handle);
    setDefaultOptions();
}

} // namespace zarn
