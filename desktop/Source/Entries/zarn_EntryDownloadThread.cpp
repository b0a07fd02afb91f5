/*
 * Runs one download on a worker thread: a subclass supplies the link, the link is checked, the
 * reply is fetched and its bytes are saved in the chosen folder. Control ends in a callback to the
 * listener, which is posted for refused, failed and successful runs alike. The result fields are
 * reset at the start of each run, so they describe the latest run only.
 */
#include "zarn_EntryDownloadThread.h"

#include "Threads/zarn_RequestCompletion.h"

#include <zarn_cloud/zarn_cloud.h>
#include <zarn_widgets/zarn_widgets.h>

EntryDownloadThread::EntryDownloadThread (Listener& listenerToUse)
    : juce::Thread ("RIN Download Thread"), listener (listenerToUse)
{
    // The weak reference is made here, on the constructing thread, so run() hands over an existing
    // one rather than creating its shared state on the worker.
    self = this;
}

EntryDownloadThread::~EntryDownloadThread()
{
    signalThreadShouldExit();
    stopThread (-1);
}

bool EntryDownloadThread::isAllowedDownloadLink (const juce::String& link)
{
    const auto endpoints = zarn::ApiEndpoints::current();
    return link.isNotEmpty() && zarn::ApiEndpoints::isAllowedAddress (link, endpoints.allowsLoopbackHttp);
}

void EntryDownloadThread::run()
{
    downloaded = false;
    copied = false;
    targetFile = juce::File();

    const auto link = requestDownloadLink();

    if (isAllowedDownloadLink (link))
    {
        zarn::HttpExchange exchange;
        exchange.address = link;
        exchange.keepsBytes = true;
        exchange.shouldAbort = [this] { return threadShouldExit(); };

        const auto reply = exchange.perform();
        // Only 2xx counts: a received 404 leaves downloaded false, skips save() and keeps
        // targetFile empty.
        downloaded = reply.received && reply.status >= 200 && reply.status < 300;

        if (downloaded)
            save (reply.bytes);
    }
    else if (link.isNotEmpty())
    {
        zarn::AppLogger::write (zarn::AppLogger::warn, "Download refused: the link is not an https address", link);
    }

    postOnceThreadHasEnded (self, [] (EntryDownloadThread& t) { t.listener.downloadFinished(); });
}

void EntryDownloadThread::save (const std::string& bytes)
{
    if (! folder.isDirectory())
        return;

    // Written beside its target first, so a failed write leaves no half file under the real name.
    juce::TemporaryFile temporary (folder.getChildFile ("download"), juce::TemporaryFile::useHiddenFile);

    if (! temporary.getFile().replaceWithData (bytes.data(), bytes.size()))
        return;

    // The name is asked for only after the bytes are on disk, because fileNameFor() is given the
    // written file.
    auto name = zarn::SafeFileName::make (fileNameFor (temporary.getFile()));

    if (name.isEmpty())
        name = "download";
    // moveFileTo() overwrites an existing target, so the name must be free before the move.
    targetFile = zarn::makeUniqueFileName (folder, name);
    copied = temporary.getFile().moveFileTo (targetFile);
}
