#include "zarn_TestSupport.h"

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
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    return true;
}

TemporaryFolder::TemporaryFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getNonexistentChildFile ("zarn-test", {}, false))
{
    folder.createDirectory();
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
} // namespace zarn::test
