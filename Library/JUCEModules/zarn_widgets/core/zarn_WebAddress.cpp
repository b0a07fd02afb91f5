/*
 * Keeps one website base address for the whole program behind a lock, and opens web addresses
 * through xdg-open.
 */
namespace zarn
{
namespace
{
juce::String defaultWebsiteBaseUrl()
{
   #ifdef ZARN_WEBSITE_BASE_URL
    return ZARN_WEBSITE_BASE_URL;
   #else
    return "https://orvane.com/";
   #endif
}

juce::CriticalSection& websiteLock()
{
    static juce::CriticalSection lock;
    return lock;
}

juce::String& websiteBaseUrl()
{
    static juce::String address = defaultWebsiteBaseUrl();
    return address;
}
} // namespace

juce::String getWebsiteBaseUrl()
{
    const juce::ScopedLock sl (websiteLock());
    // The returned copy is made while the lock is still held, so a concurrent set cannot change
    // the string halfway through.
    return websiteBaseUrl();
}

void setWebsiteBaseUrl (const juce::String& baseAddress)
{
    const juce::ScopedLock sl (websiteLock());
    // The stored address ends with a slash, so a path can be appended directly: "shop" becomes
    // "shop/", and "shop/" stays as it is.
    websiteBaseUrl() = baseAddress.endsWith ("/") ? baseAddress : baseAddress + "/";
}

// True means only that xdg-open was started, not that a page opened.
bool openWebAddress (const juce::URL& address)
{
    const auto text = address.toString (true);
    const auto scheme = text.upToFirstOccurrenceOf (":", false, false).toLowerCase();

    if ((scheme != "http" && scheme != "https") || ! text.contains ("://") || address.getDomain().isEmpty())
        return false;

    // Shared with the waiting thread below, which keeps the process object alive after this
    // function returns.
    auto process = std::make_shared<juce::ChildProcess>();

    if (! process->start (juce::StringArray { "xdg-open", text }, 0))
        return false;

    // Wait for xdg-open on a thread of its own, so it does not linger as a zombie.
    juce::Thread::launch ([process] { process->waitForProcessToFinish (60000); });
    return true;
}
} // namespace zarn
