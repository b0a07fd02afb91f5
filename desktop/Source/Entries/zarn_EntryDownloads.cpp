/*
 * Links a list's download request to its thread and turns the thread's result flags into a
 * message. The folder is picked asynchronously, so the request is checked before the chooser opens
 * and again when it answers.
 */
#include "zarn_EntryDownloads.h"

#include "Alerts/zarn_Alerts.h"
#include "zarn_EntryThreads.h"

namespace EntryDownloads
{
void start (zarn::Prompts& prompts, juce::Component& list, EntryDownloadThread& thread, std::function<void()> setFields)
{
    if (! EntryThreads::isFreeToStart (thread))
        return;

    // The second isFreeToStart() call covers a run begun while the chooser was open. The owner is
    // tested first, because the thread reference may only be used while the list exists.
    prompts.chooseFolder ({ "Select Folder to Download File", {}, "*.rin" },
                          [owner = juce::Component::SafePointer<juce::Component> (&list), &thread,
                           setFields = std::move (setFields)] (const juce::File& folder) {
                              // The thread lives as long as the list that owns it.
                              if (owner == nullptr || folder == juce::File() || ! EntryThreads::isFreeToStart (thread))
                                  return;

                              thread.folder = folder;
                              setFields();
                              thread.startThread();
                          });
}

void tellResult (zarn::Prompts& prompts, const EntryDownloadThread& thread)
{
    // Fetched but not saved, for instance when the folder has disappeared, counts as a failure.
    if (thread.downloaded && thread.copied)
        prompts.tell (Alerts::downloadComplete (thread.targetFile.getFullPathName()));
    else
        prompts.tell (Alerts::downloadFailed());
}
} // namespace EntryDownloads
