#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_cloud/zarn_cloud.h>
#include "Application/zarn_CommandIds.h"

/**
    Fetches the signed-in user's profile thumbnail into the "profile" folder of the program's
    data folder, then invokes "Set Profile Image" (CommandIds::setProfileImage) on the command target. Only a
    picture that decodes (PictureDecoder) is kept. A thumbnail already there that decodes is not
    fetched again; one that doesn't is removed and fetched again. Both are decoded on this
    thread. The file name comes from the service, so it is made a legal name that stays inside
    the profile folder.
*/
class ProfileImageDownloadThread final : public juce::Thread
{
public:
    ProfileImageDownloadThread();
    ~ProfileImageDownloadThread() override;

    /** Sets the user's local picture path and, on the thread, checks the kept thumbnail or
        fetches it; then invokes the command. Message thread only. */
    void start (zarn::UserRecord& user, juce::ApplicationCommandTarget* commandTarget);

    /** Where a thumbnail path of the service is kept on this machine; a default juce::File
        when the path gives no usable file name. */
    static juce::File localFileFor (const juce::String& thumbnailPath, const juce::File& profileFolder);

    /** "profile" in the program's data folder. */
    static juce::File getProfileFolder();

    void run() override;

private:
    juce::WeakReference<juce::ApplicationCommandTarget> target;
    juce::String address;
    juce::File targetFile;

    JUCE_DECLARE_NON_COPYABLE (ProfileImageDownloadThread)
};
