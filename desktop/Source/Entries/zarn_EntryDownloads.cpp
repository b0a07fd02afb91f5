#include "zarn_EntryDownloads.h"

#include "Alerts/zarn_Alerts.h"

namespace EntryDownloads
{
void chooseFolder (zarn::Prompts& prompts, std::function<void (const juce::File&)> onChosen)
{
    prompts.chooseFolder ({ "Select Folder to Download File", {}, "*.rin" },
                          [onChosen = std::move (onChosen)] (const juce::File& folder)
                          {
                              if (folder != juce::File())
                                  onChosen (folder);
                          });
}

void tellResult (zarn::Prompts& prompts, const EntryDownloadThread& thread)
{
    if (thread.downloaded && thread.copied)
        prompts.tell (Alerts::downloadComplete (thread.targetFile.getFullPathName()));
    else
        prompts.tell (Alerts::downloadFailed());
}
} // namespace EntryDownloads
