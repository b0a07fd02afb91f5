#include <unistd.h>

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

// A started child process reports success as soon as it forks, even when the program can't be
// run, so a program is looked up first: without it, the caller can say so.
juce::File findProgramOnPath (const juce::String& programName)
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});

    for (auto& folder : juce::StringArray::fromTokens (path, ":", {}))
    {
        if (! juce::File::isAbsolutePath (folder))
            continue;

        const auto candidate = juce::File (folder).getChildFile (programName);

        if (candidate.existsAsFile() && candidate.hasReadAccess() && ::access (candidate.getFullPathName().toRawUTF8(), X_OK) == 0)
            return candidate;
    }

    return {};
}

namespace
{
// Starts xdg-open with the one argument and reaps it on a thread of its own.
bool startOpener (const juce::String& argument)
{
    const auto opener = findProgramOnPath ("xdg-open");

    if (opener == juce::File())
        return false;

    auto process = std::make_shared<juce::ChildProcess>();

    if (! process->start (juce::StringArray { opener.getFullPathName(), argument }, 0))
        return false;

    // Wait for xdg-open on a thread of its own, so it does not linger as a zombie.
    juce::Thread::launch ([process] { process->waitForProcessToFinish (60000); });
    return true;
}
} // namespace

juce::String getWebsiteBaseUrl()
{
    const juce::ScopedLock sl (websiteLock());
    return websiteBaseUrl();
}

void setWebsiteBaseUrl (const juce::String& baseAddress)
{
    const juce::ScopedLock sl (websiteLock());
    websiteBaseUrl() = baseAddress.endsWith ("/") ? baseAddress : baseAddress + "/";
}

bool openWebAddress (const juce::URL& address)
{
    const auto text = address.toString (true);
    const auto scheme = text.upToFirstOccurrenceOf (":", false, false).toLowerCase();

    if ((scheme != "http" && scheme != "https") || ! text.contains ("://") || address.getDomain().isEmpty())
        return false;

    return startOpener (text);
}

bool openFolder (const juce::File& folder)
{
    if (! folder.isDirectory())
        return false;

    return startOpener (folder.getFullPathName());
}
} // namespace zarn
