#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace juce
{
// JUCE's dispatch of what is waiting (posted messages, window events), which
// MessageManager::runDispatchLoopUntil wraps only in builds with modal loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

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

namespace
{
// Runs what is waiting, or rests a moment when nothing is.
void dispatchOrRest()
{
    if (! juce::dispatchNextMessageOnSystemQueue (true))
        juce::Thread::sleep (1);
}
} // namespace

void pressThroughWindow (juce::Component& target, juce::Point<int> at)
{
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr) << "the target is not on screen";

    const auto position = peer->getComponent().getLocalPoint (&target, at).toFloat();
    const auto now = juce::Time::currentTimeMillis();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys::leftButtonModifier,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, now);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, {}, juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation, now + 5);
    runPostedMessages();
}

void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    do
        dispatchOrRest();
    while (juce::Time::getMillisecondCounter() < end);
}

bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();

        dispatchOrRest();
    }

    return true;
}

void runPostedMessages (int timeoutMilliseconds)
{
    // The queue runs in order and is emptied in one go, messages posted meanwhile included, so
    // once a marker posted now has run, so has everything before it and what that posted.
    auto markerRan = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([markerRan] { markerRan->store (true); });

    if (! pumpMessagesUntil ([&markerRan] { return markerRan->load(); }, timeoutMilliseconds))
        ADD_FAILURE() << "The posted messages did not run within " << timeoutMilliseconds << " ms";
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
