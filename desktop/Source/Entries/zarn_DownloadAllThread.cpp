/*
 * Asks the server for a release's archive link and names the saved file; an unusable hashid gives
 * an empty link without a request.
 */
#include "zarn_DownloadAllThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "zarn_EntryIds.h"

juce::String DownloadAllThread::requestDownloadLink()
{
    if (! EntryIds::isUsable (albumHashid))
        return {};

    const auto body = ApiWrapper::getFromModel ("rin/album", albumHashid, false, {}, nullptr, true);
    return zarn::JsonObject (body).getStringProperty ("archive_link");
}

juce::String DownloadAllThread::fileNameFor (const juce::File&)
{
    return albumTitle + ".zip";
}
