#pragma once

#include "zarn_EntryDownloadThread.h"

#include <zarn_widgets/zarn_widgets.h>

namespace EntryDownloads
{
/** Unless the list's thread is busy, asks for the folder a download goes to and, once one is
    chosen, sets it, lets setFields set the thread's other fields and starts the thread. Nothing
    starts when the chooser is cancelled or the list has gone. Only one download runs at a time,
    so a run's fields never change while it reads them. */
void start (zarn::Prompts& prompts, juce::Component& list, EntryDownloadThread& thread, std::function<void()> setFields);

/** Tells the user how a finished download went: where the file went, or that it failed. */
void tellResult (zarn::Prompts& prompts, const EntryDownloadThread& thread);
} // namespace EntryDownloads
