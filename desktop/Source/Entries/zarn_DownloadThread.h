#pragma once

#include "zarn_EntryDownloadThread.h"

/**
    Downloads the RIN file of one published recording: GET rin/recording/<id> gives the link as
    "file_path" of the reply's first element; the file is saved as "<track>-<title>.rin".
*/
class DownloadThread : public EntryDownloadThread
{
public:
    explicit DownloadThread (Listener& listenerToUse) : EntryDownloadThread (listenerToUse) {}

    juce::String recordingId;

protected:
    juce::String requestDownloadLink() override;
    juce::String fileNameFor (const juce::File& downloadedFile) override;
};
