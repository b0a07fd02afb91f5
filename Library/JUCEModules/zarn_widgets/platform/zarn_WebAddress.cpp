#include <cerrno>
#include <sys/wait.h>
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
// Starts xdg-open with the one argument, detached: a first child starts it and ends at once, so
// xdg-open belongs to init, which reaps it. No thread of ours waits for it, so none can outlive
// a program that quits while a browser is still starting. Between fork and exec only calls safe
// in a forked child are made.
bool startOpener (const juce::String& argument)
{
    const auto opener = findProgramOnPath ("xdg-open");

    if (opener == juce::File())
        return false;

    const std::string program (opener.getFullPathName().toRawUTF8());
    const std::string text (argument.toRawUTF8());
    char* const arguments[] = { const_cast<char*> (program.c_str()), const_cast<char*> (text.c_str()), nullptr };

    const auto first = ::fork();

    if (first < 0)
        return false;

    if (first == 0)
    {
        const auto second = ::fork();

        if (second == 0)
        {
            ::execv (program.c_str(), arguments);
            ::_exit (127);
        }

        ::_exit (second < 0 ? 1 : 0);
    }

    int status = 0;

    while (::waitpid (first, &status, 0) < 0 && errno == EINTR)
    {
    }

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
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
