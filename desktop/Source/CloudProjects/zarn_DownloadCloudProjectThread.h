#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include <zarn_cloud/zarn_cloud.h>
#include <zarn_widgets/zarn_widgets.h>

/**
    Downloads one cloud project, behind the window "Downloading Project...", and writes it as a
    RIN file named "<artist> - <title>.rin" into the destination folder, numbered when that name
    is taken. The thread's status is 200 when the project's content arrived (whether or not the
    file was written) and 400 when it did not (no reply, an empty one or another status than
    200), so a download never ends the session.
*/
class DownloadCloudProjectThread final : public HttpRequestThreadWithProgressWindow
{
public:
    explicit DownloadCloudProjectThread (juce::Component* owner);

    /** Stops a request under way (within a second) before the results go. */
    ~DownloadCloudProjectThread() override;

    /** Forgets the last result and takes the project and folder of the next download. Message
        thread, while the thread is not running. */
    void prepare (const zarn::CloudProjectMetadata& project, const juce::String& destinationFolder);

    int performRequest() override;

    const zarn::CloudProjectMetadata& getProject() const noexcept { return project; }
    bool wasSaved() const noexcept { return saved; }
    juce::File getSavedFile() const { return saved ? juce::File (savedPath) : juce::File(); }

    /** The document of a downloaded project's text; false when the text is no JSON object. */
    static bool readProject (const juce::String& body, zarn::Rin& rin);

    /** "<artist> - <title>.rin" without the characters a file name can't hold. */
    static juce::String fileNameFor (const zarn::Rin& rin);

private:
    zarn::CloudProjectMetadata project;
    juce::String destinationFolder;
    juce::String savedPath;
    bool saved = false;
};
