/*
 * Finds the link of one recording's file, then names the download from the document inside it, so
 * the name is known only once the file is there.
 */
#include "zarn_DownloadThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "zarn_EntryIds.h"

juce::String DownloadThread::requestDownloadLink()
{
    if (! EntryIds::isUsable (recordingId))
        return {};

    const auto body = ApiWrapper::getFromModel ("rin/recording", recordingId, false, {}, nullptr, true);

    juce::var reply;

    // An empty array is turned away here, before its first element is read.
    if (zarn::JsonText::parse (body, reply).failed() || ! reply.isArray() || reply.size() == 0)
        return {};

    return reply[0].getProperty ("file_path", {}).toString();
}

juce::String DownloadThread::fileNameFor (const juce::File& downloadedFile)
{
    const auto loaded = zarn::loadRinFile (downloadedFile);
    const auto& recording = loaded.rin.recording;
    // Track "3" with the title "Intro" gives "3-Intro.rin".
    return recording.albumRef.track_number.get() + "-" + recording.title.get() + ".rin";
}
