/*
 * Decides whether a folder can take a report by really creating and deleting a file in it, and
 * turns a refusal into a message. checkWritable is the gate for the wizard: it runs canWriteInto
 * and shows folderRefused when that fails.
 */
#include "zarn_ReportFolders.h"

#include "zarn_ReportFileNames.h"

#include <unistd.h>

namespace ReportFolders
{
juce::File defaultFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads");
}

bool canWriteInto (const juce::File& folder)
{
    if (folder == juce::File() || ! folder.isDirectory())
        return false;

    // Permissions alone can't tell (a read-only mount, a privileged user): make a file and drop it.
    const auto probe = folder.getChildFile (".report-folder-check-" + juce::String::toHexString (juce::Random().nextInt64()));
    // The random suffix makes a clash with an existing file very unlikely, which matters because
    // the probe is deleted below.
    const auto descriptor = ReportFileNames::createExclusively (probe);

    if (descriptor < 0)
        return false;

    ::close (descriptor);
    probe.deleteFile();
    return true;
}

zarn::AlertWindow folderRefused (const juce::File& folder)
{
    return { "Cannot save to this folder",
             "Reports can't be saved to " + folder.getFullPathName() + ".\n\nChoose a folder that exists and that you may write to." };
}

bool checkWritable (const juce::File& folder, zarn::Prompts& prompts)
{
    if (canWriteInto (folder))
        return true;

    prompts.tell (folderRefused (folder));
    return false;
}
} // namespace ReportFolders
