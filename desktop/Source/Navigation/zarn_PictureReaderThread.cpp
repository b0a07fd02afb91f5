#include "zarn_PictureReaderThread.h"

PictureReaderThread::~PictureReaderThread()
{
    // The pool's own destructor gives a running job five seconds and then kills the thread.
    if (pool != nullptr)
        pool->removeAllJobs (true, -1);
}

void PictureReaderThread::addJob (std::function<void()> job)
{
    if (pool == nullptr)
        pool = std::make_unique<juce::ThreadPool> (1);

    pool->addJob (std::move (job));
}

bool PictureReaderThread::isBusy() const
{
    return pool != nullptr && pool->getNumJobs() > 0;
}
