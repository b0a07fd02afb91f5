#include "zarn_ProfileImageDownloadThread.h"

#include "Api/zarn_ApiWrapper.h"

namespace
{
void invokeSetProfileImage (juce::WeakReference<juce::ApplicationCommandTarget> target)
{
    juce::MessageManager::callAsync ([target]
    {
        if (auto* t = target.get())
            t->invokeDirectly (CommandIds::setProfileImage, false);
    });
}
} // namespace

ProfileImageDownloadThread::ProfileImageDownloadThread() : juce::Thread ("ProfileImageDowloadThread") {}

ProfileImageDownloadThread::~ProfileImageDownloadThread()
{
    stopThread (-1);

    const juce::ScopedLock sl (taskLock);
    task.reset();
}

juce::File ProfileImageDownloadThread::getProfileFolder()
{
    return zarn::DataFolder::getProgramFolder().getChildFile ("profile");
}

juce::File ProfileImageDownloadThread::localFileFor (const juce::String& thumbnailPath, const juce::File& profileFolder)
{
    const auto lastPart = thumbnailPath.fromLastOccurrenceOf ("/", false, false);
    const auto name = juce::File::createLegalFileName (lastPart);

    if (name.isEmpty() || name.containsOnly ("."))
        return {};

    const auto file = profileFolder.getChildFile (name);
    return file.getParentDirectory() == profileFolder ? file : juce::File();
}

void ProfileImageDownloadThread::start (zarn::UserRecord& user, juce::ApplicationCommandTarget* commandTarget)
{
    const auto endpoints = zarn::ApiEndpoints::current();
    const auto file = localFileFor (user.thumbnailPath, getProfileFolder());

    user.localImagePath = file.getFullPathName();

    if (file == juce::File() || ! zarn::AddressText::isSafeStoragePath (user.thumbnailPath))
        return;

    target = commandTarget;

    if (file.existsAsFile())
    {
        invokeSetProfileImage (target);
        return;
    }

    stopThread (-1);
    url = juce::URL (endpoints.storageBaseUrl + user.thumbnailPath);
    targetFile = file;
    startThread();
}

void ProfileImageDownloadThread::run()
{
    if (! targetFile.existsAsFile())
        zarn::DataFolder::createPrivateFolder (targetFile.getParentDirectory());

    auto newTask = url.downloadToFile (targetFile, juce::URL::DownloadTaskOptions().withListener (this));

    const juce::ScopedLock sl (taskLock);
    task = std::move (newTask);
}

void ProfileImageDownloadThread::finished (juce::URL::DownloadTask* finishedTask, bool success)
{
    const auto status = finishedTask->statusCode();

    // An error page is not a picture: keep nothing, so the next sign-in fetches it again.
    if (success && status >= 200 && status < 300)
        invokeSetProfileImage (target);
    else
        finishedTask->getTargetLocation().deleteFile();
}
