#include "zarn_ProfileImageDownloadThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "Navigation/zarn_PictureDecoder.h"

namespace
{
void invokeSetProfileImage (juce::WeakReference<juce::ApplicationCommandTarget> target)
{
    juce::MessageManager::callAsync ([target] {
        if (auto* t = target.get())
            t->invokeDirectly (CommandIds::setProfileImage, false);
    });
}
} // namespace

ProfileImageDownloadThread::ProfileImageDownloadThread() : juce::Thread ("ProfileImageDowloadThread") {}

ProfileImageDownloadThread::~ProfileImageDownloadThread()
{
    // The transfer ends as soon as the thread is asked to stop.
    stopThread (-1);
}

juce::File ProfileImageDownloadThread::getProfileFolder()
{
    return zarn::DataFolder::getProgramFolder().getChildFile ("profile");
}

juce::File ProfileImageDownloadThread::localFileFor (const juce::String& thumbnailPath, const juce::File& profileFolder)
{
    const auto lastPart = thumbnailPath.fromLastOccurrenceOf ("/", false, false);
    return zarn::SafeFileName::childOf (profileFolder, zarn::SafeFileName::make (lastPart));
}

void ProfileImageDownloadThread::start (zarn::UserRecord& user, juce::ApplicationCommandTarget* commandTarget)
{
    const auto endpoints = zarn::ApiEndpoints::current();
    const auto file = localFileFor (user.thumbnailPath, getProfileFolder());

    user.localImagePath = file.getFullPathName();

    if (file == juce::File() || ! zarn::AddressText::isSafeStoragePath (user.thumbnailPath))
        return;

    target = commandTarget;
    stopThread (-1);
    address = endpoints.storageBaseUrl + zarn::AddressText::escapeStoragePath (user.thumbnailPath);
    targetFile = file;
    startThread();
}

void ProfileImageDownloadThread::run()
{
    // A kept picture is shown again without a request when it decodes; one that doesn't would
    // fail at every start, so it is removed and fetched again.
    if (targetFile.exists())
    {
        if (PictureDecoder::decodeFile (targetFile).isValid())
        {
            invokeSetProfileImage (target);
            return;
        }

        targetFile.deleteFile();
    }

    // The same rules as every other request: allowed addresses and redirects, size cap, time
    // limits, cancellation.
    zarn::HttpExchange exchange;
    exchange.address = address;
    exchange.keepsBytes = true;
    const auto reply = exchange.perform();

    // An error page is not a picture: keep nothing, so the next sign-in fetches it again.
    if (threadShouldExit() || ! reply.received || reply.status < 200 || reply.status >= 300 || reply.bytes.empty())
        return;

    // Nor is a page answered with 200, or a picture that can't be decoded: only a picture the
    // header can show is kept.
    if (threadShouldExit() || ! PictureDecoder::decode (reply.bytes.data(), reply.bytes.size()).isValid())
        return;

    if (! targetFile.getParentDirectory().isDirectory())
        zarn::DataFolder::createPrivateFolder (targetFile.getParentDirectory());

    if (zarn::DataFolder::replaceFilePrivately (targetFile, reply.bytes.data(), reply.bytes.size()))
        invokeSetProfileImage (target);
}
