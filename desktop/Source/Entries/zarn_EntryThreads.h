#pragma once

#include <juce_core/juce_core.h>

namespace EntryThreads
{
/** Milliseconds to wait for a thread that has handed back its result but not yet returned. */
constexpr int exitWaitMilliseconds = 1000;

/** True when the reused thread can be started again: it is not running, or it ends within a
    moment (it posts its result just before it returns, so a new request may come first). */
inline bool isFreeToStart (juce::Thread& thread)
{
    return ! thread.isThreadRunning() || thread.waitForThreadToExit (exitWaitMilliseconds);
}
} // namespace EntryThreads
