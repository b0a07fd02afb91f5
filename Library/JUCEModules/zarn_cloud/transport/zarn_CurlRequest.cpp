/*
 * Runs one HTTP transfer at a time on a libcurl easy handle, driven through a multi handle so that
 * a stopping thread can interrupt the wait. Replies are gathered in capped buffers, and secret
 * form fields are fed to libcurl from memory that is wiped afterwards. create() applies the
 * default options; the caller adds its own, calls perform(), and calls reset() before building a
 * different request on the same handles.
 */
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

// Appends to the buffer while it stays within its cap; past the cap the transfer fails.
size_t appendWithinCap (char* data, size_t size, size_t count, void* target)
{
    // Returning fewer bytes than were offered is how a write callback tells libcurl to fail the
    // transfer.
    const auto numBytes = size * count;
    return static_cast<CurlRequest::CappedBuffer*> (target)->append (data, numBytes) ? numBytes : 0;
}

// A request made on a thread that is asked to stop ends at once.
int abortWhenThreadShouldExit (void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which perform() logs as
    // "cancelled". On a thread that JUCE did not start the answer is 0.
    return juce::Thread::currentThreadShouldExit() ? 1 : 0;
}

// Wakes the transfer's wait when the thread running it is asked to stop, so that the abort check
// runs at once rather than at the end of the wait.
class WakeOnExitSignal final : private juce::Thread::Listener
{
public:
    explicit WakeOnExitSignal (CURLM* multiToWake)
        : multi (multiToWake), thread (juce::Thread::getCurrentThread())
    {
        if (thread != nullptr)
            thread->addListener (this);
    }

    ~WakeOnExitSignal() override
    {
        if (thread != nullptr)
            thread->removeListener (this);
    }

private:
    // Called on the thread that asks for the stop, not the one in transfer(). curl_multi_wakeup()
    // is made for such calls from another thread.
    void exitSignalSent() override { curl_multi_wakeup (multi); }

    CURLM* multi;
    juce::Thread* thread;
};
} // namespace

bool CurlRequest::CappedBuffer::append (const char* data, size_t numBytes)
{
    // Compares with the room left, so no sum can overflow. With a cap of 10 and 8 bytes held, 3
    // more are refused whole and nothing is appended.
    if (numBytes > cap - juce::jmin (cap, text.size()))
    {
        overflowed = true;
        return false;
    }

    text.append (data, numBytes);
    return true;
}

std::unique_ptr<CurlRequest> CurlRequest::create()
{
    std::unique_ptr<CurlRequest> request (new CurlRequest());
    request->handle = curl_easy_init();
    request->multi = curl_multi_init();

    if (request->handle == nullptr || request->multi == nullptr)
        throw std::runtime_error ("Curl initialization failed.");

    request->setDefaultOptions();
    return request;
}

CurlRequest::~CurlRequest()
{
    // The form's parts point at the secrets, so the form goes before they are wiped and freed.
    curl_mime_free (form);
    curl_slist_free_all (headerList);
    wipeSecrets();

    if (handle != nullptr)
        curl_easy_cleanup (handle);

    if (multi != nullptr)
        curl_multi_cleanup (multi);
}

void CurlRequest::setDefaultOptions()
{
    // The addresses and limits are read here, on creation and on reset(), so later changes to them
    // don't reach a request already set up.
    const auto endpoints = ApiEndpoints::current();

    replyBody.cap = endpoints.maxReplyBytes;
    replyHeaders.cap = endpoints.maxHeaderBytes;

    curl_easy_setopt (handle, CURLOPT_WRITEFUNCTION, appendWithinCap);
    curl_easy_setopt (handle, CURLOPT_HEADERFUNCTION, appendWithinCap);
    curl_easy_setopt (handle, CURLOPT_HEADERDATA, &replyHeaders);
    curl_easy_setopt (handle, CURLOPT_WRITEDATA, &replyBody);
    curl_easy_setopt (handle, CURLOPT_XFERINFOFUNCTION, abortWhenThreadShouldExit);
    curl_easy_setopt (handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt (handle, CURLOPT_TIMEOUT, (long) endpoints.totalTimeoutSeconds);
    curl_easy_setopt (handle, CURLOPT_ACCEPT_ENCODING, "");

    // Keeps libcurl from using signals for timeouts, which would not be safe with several threads.
    curl_easy_setopt (handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt (handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt (handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect comes back as the reply, so headers and form data are not carried on to an
    // address the caller did not choose.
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

    // libcurl takes "Name:" without a value as an order to drop that header; "Name;" sends it
    // empty. So "X-Note: " becomes "X-Note;".
    if (colon != std::string::npos && text.find_first_not_of (" \t", colon + 1) == std::string::npos)
        text = text.substr (0, colon) + ";";

    headerList = curl_slist_append (headerList, text.c_str());
}

CURLcode CurlRequest::setSecretData (curl_mimepart* part, const char* text, size_t numBytes)
{
    // Each secret has its own allocation because the form part keeps its address, which must stay
    // the same when the vector grows.
    auto secret = std::make_unique<Secret>();
    secret->bytes.assign (text, text + numBytes);
    secrets.push_back (std::move (secret));
    return curl_mime_data_cb (part, (curl_off_t) numBytes, readSecret, seekSecret, nullptr, secrets.back().get());
}

size_t CurlRequest::readSecret (char* buffer, size_t size, size_t count, void* secretPointer)
{
    auto& secret = *static_cast<Secret*> (secretPointer);
    // With 8 bytes, position 5 and room for 16, this gives 3; the next call gives 0, which marks
    // the end of the data.
    const auto numBytes = std::min (size * count, secret.bytes.size() - secret.position);
    std::memcpy (buffer, secret.bytes.data() + secret.position, numBytes);
    secret.position += numBytes;
    return numBytes;
}

// Lets libcurl rewind the data when it has to send the form again.
int CurlRequest::seekSecret (void* secretPointer, curl_off_t offset, int origin)
{
    auto& secret = *static_cast<Secret*> (secretPointer);
    const auto size = (curl_off_t) secret.bytes.size();
    const auto target = origin == SEEK_SET ? offset : origin == SEEK_CUR ? (curl_off_t) secret.position + offset
                                                                         : size + offset;

    // A target equal to the size is allowed: the next read just reports the end.
    if (target < 0 || target > size)
        return CURL_SEEKFUNC_FAIL;

    secret.position = (size_t) target;
    return CURL_SEEKFUNC_OK;
}

void CurlRequest::wipeSecrets()
{
    // Call this only once the form is freed, since its parts still hold pointers to these objects.
    for (auto& secret : secrets)
        sodium_memzero (secret->bytes.data(), secret->bytes.size());

    secrets.clear();
}

CURLcode CurlRequest::transfer()
{
    if (curl_multi_add_handle (multi, handle) != CURLM_OK)
        return CURLE_FAILED_INIT;

    auto result = CURLE_OK;

    {
        // Lives only as long as the loop, so no wake-up comes in once the waiting is over.
        const WakeOnExitSignal wake (multi);

        // libcurl asks the progress function at each turn, so a turn at least every
        // abortCheckMilliseconds bounds how long an abort waits, even while the server is silent.
        for (;;)
        {
            int running = 0;

            if (curl_multi_perform (multi, &running) != CURLM_OK)
            {
                result = CURLE_FAILED_INIT;
                break;
            }

            // No running transfer means finished, not successful; the outcome is in the message
            // read below.
            if (running == 0)
                break;

            if (curl_multi_poll (multi, nullptr, 0, abortCheckMilliseconds, nullptr) != CURLM_OK)
            {
                result = CURLE_FAILED_INIT;
                break;
            }
        }
    }

    int messagesLeft = 0;

    // Must come before the handle is removed, because removal discards its messages.
    while (auto* message = curl_multi_info_read (multi, &messagesLeft))
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
            result = message->data.result;

    // Detached after every transfer, so the next perform() can add the same handle again.
    curl_multi_remove_handle (multi, handle);
    return result;
}

CURLcode CurlRequest::perform()
{
    const auto result = transfer();

    if (result == CURLE_OK)
        return result;

    juce::String why;

    // Tested first because an overflow reaches this point only as a general write error.
    if (replyBody.overflowed || replyHeaders.overflowed)
        why = "the reply is larger than the limit";
    else if (result == CURLE_ABORTED_BY_CALLBACK)
        why = "cancelled";
    else
        return result; // the callers tell of the other failures

    char* address = nullptr;
    curl_easy_getinfo (handle, CURLINFO_EFFECTIVE_URL, &address);
    AppLogger::write (AppLogger::warn, "Request failed (" + why + "): " + juce::String (address != nullptr ? address : ""), {});
    return result;
}

void CurlRequest::reset()
{
    curl_mime_free (form);
    curl_slist_free_all (headerList);
    // Cleared so that the destructor or another reset() doesn't free them twice.
    form = nullptr;
    headerList = nullptr;
    wipeSecrets();
    replyBody = {};
    replyHeaders = {};

    // Drops all options, including the pointers to the freed form and headers, but keeps open
    // connections for reuse. The defaults, with the caps of the new buffers, must therefore be set
    // again.
    curl_easy_reset (handle);
    setDefaultOptions();
}

} // namespace zarn
