#pragma once

#include <juce_core/juce_core.h>

/**
    The worker thread on which a component decodes the pictures it shows, owned by that
    component (never a static): the thread is started with the first job, and the owner's
    destruction waits for the job in hand, drops the others and stops the thread, so no reader
    outlives its owner or the framework.
*/
class PictureReaderThread final
{
public:
    PictureReaderThread() = default;
    ~PictureReaderThread();

    /** Runs the job on the worker thread; jobs run one at a time, in the order given. */
    void addJob (std::function<void()> job);

    /** True while a job is waiting or running. */
    bool isBusy() const;

private:
    std::unique_ptr<juce::ThreadPool> pool;

    JUCE_DECLARE_NON_COPYABLE (PictureReaderThread)
};
