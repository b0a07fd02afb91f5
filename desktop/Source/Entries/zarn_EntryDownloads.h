#pragma once

#include "zarn_EntryDownloadThread.h"

#include <zarn_widgets/zarn_widgets.h>

namespace EntryDownloads
{
/** Asks for the folder a download goes to; onChosen runs only when one was chosen. */
void chooseFolder (zarn::Prompts& prompts, std::function<void (const juce::File&)> onChosen);

/** Tells the user how a finished download went: where the file went, or that it failed. */
void tellResult (zarn::Prompts& prompts, const EntryDownloadThread& thread);
} // namespace EntryDownloads
