#pragma once

#include "zarn_EntryDownloadThread.h"

/**
    Downloads the archive of every RIN file of a published release: GET rin/album/<hashid> gives
    the link as "archive_link"; the archive is saved as "<album title>.zip".
*/
class DownloadAllThread : public EntryDownloadThread
{
public:
    explicit DownloadAllThread (Listener& listenerToUse) : EntryDownloadThread (listenerToUse) {}

    juce::String albumHashid;
    juce::String albumTitle;

protected:
    juce::String requestDownloadLink() override;
    juce::String fileNameFor (const juce::File& downloadedFile) override;
};
