#include "zarn_TestSupport.h"

#include <cstdlib>

#if ! JUCE_MODAL_LOOPS_PERMITTED
namespace juce
{
// JUCE's own message dispatch, which the plug-in's build (no modal loops) does not wrap in
// MessageManager::runDispatchLoopUntil.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce
#endif

namespace zarn::test
{
juce::File dataFile (const juce::String& relativePath)
{
    return juce::File (ZARN_TEST_DATA_DIR).getChildFile (relativePath);
}

juce::File testHome()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("HOME", {}));
}

void pumpMessages (int milliseconds)
{
#if JUCE_MODAL_LOOPS_PERMITTED
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
#else
    const auto end = juce::Time::currentTimeMillis() + milliseconds;

    do
    {
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    } while (juce::Time::currentTimeMillis() < end);
#endif
}

bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();

        pumpMessages (5);
    }

    return true;
}

namespace
{
// mkdtemp picks and creates the name in one step, so test processes running side by side
// never share a folder (a check for a free name followed by a create would race).
juce::File makeUniqueTemporaryFolder()
{
    auto pattern = (juce::File::getSpecialLocation (juce::File::tempDirectory).getFullPathName()
                    + "/zarn-test-XXXXXX")
                       .toStdString();

    if (::mkdtemp (pattern.data()) == nullptr)
        return {};

    return juce::File (pattern);
}
} // namespace

TemporaryFolder::TemporaryFolder()
    : folder (makeUniqueTemporaryFolder())
{
    jassert (folder.isDirectory());
}

TemporaryFolder::~TemporaryFolder()
{
    folder.deleteRecursively();
}

ScopedLogCapture::ScopedLogCapture()
    : previous (juce::Logger::getCurrentLogger())
{
    juce::Logger::setCurrentLogger (this);
}

ScopedLogCapture::~ScopedLogCapture()
{
    juce::Logger::setCurrentLogger (previous);
}

juce::StringArray ScopedLogCapture::lines() const
{
    const juce::ScopedLock sl (lock);
    return messages;
}

bool ScopedLogCapture::contains (const juce::String& text) const
{
    const juce::ScopedLock sl (lock);

    for (auto& m : messages)
        if (m.contains (text))
            return true;

    return false;
}

void ScopedLogCapture::logMessage (const juce::String& message)
{
    const juce::ScopedLock sl (lock);
    messages.add (message);
}
FileSizeLimit::FileSizeLimit (rlim_t bytes)
{
    ::getrlimit (RLIMIT_FSIZE, &previous);
    oldHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    ::setrlimit (RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, oldHandler);
}

} // namespace zarn::test
