#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** Where reports are saved: the folder they start in, and the check that a chosen folder can
    take a file before anything is asked of the service. */
namespace ReportFolders
{
/** The "Downloads" folder in the user's home folder. */
juce::File defaultFolder();

/** True when the folder exists and a new file can be made in it (tried, then removed). */
bool canWriteInto (const juce::File& folder);

/** "Cannot save to this folder", naming the folder. */
zarn::AlertWindow folderRefused (const juce::File& folder);

/** Tells the user and answers false when reports can't be written into the folder. */
bool checkWritable (const juce::File& folder, zarn::Prompts& prompts);
} // namespace ReportFolders
