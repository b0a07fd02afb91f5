#pragma once

#include "Threads/zarn_ProgressWindowThread.h"
#include "zarn_UploadRecords.h"

#include <zarn_cloud/zarn_cloud.h>

#include <juce_gui_basics/juce_gui_basics.h>

class RinListEntry;

/**
    Carries out one upload behind a modal "Uploading" window: a batch id, then per RIN file the
    recording's entry JSON, the RIN file and the recording's image, then at most one release
    image. The run stops at the first request that does not answer 200 (a request that never
    reached the service counts as failed), records why and notifies the owner.

    What a failed run published stays known (by RIN path) until a run succeeds: a retry sends
    only what is missing, so nothing is published twice.

    Cancel on the window ends the run within a second and notifies nobody: the page stays as it
    was. A step whose reply had not arrived is sent again by a retry.

    The owner sets the inputs on the message thread while the thread is not running, starts it
    with launchThread() and reads the results after its handleAsyncUpdate() was called.
*/
class UploadThread final : public ProgressWindowThread
{
public:
    /** Throws std::runtime_error ("Curl initialization failed.") when no request handle can
        be made. */
    UploadThread (juce::AsyncUpdater* owner, juce::Component* centreAround);
    ~UploadThread() override;

    //==============================================================================
    void setRinPaths (const juce::StringArray& paths) { rinPaths = paths; }

    /** One image per file row holding any: its first image and the row's file name. */
    void setRecordingImages (const juce::OwnedArray<RinListEntry>& fileRows);
    void setRecordingImages (const juce::Array<RecordingImage>& images) { recordingImages = images; }

    /** One entry per release row holding images: all its images and the row's album title. */
    void setReleaseImages (const juce::OwnedArray<RinListEntry>& releaseRows);
    void setReleaseImages (const juce::Array<ReleaseImages>& images) { releaseImages = images; }

    void setImageCredits (const juce::Array<ImageCredit>& credits) { imageCredits = credits; }
    void setReleaseNotes (const juce::Array<ReleaseNotes>& notes) { releaseNotes = notes; }
    void setVerification (const juce::String& json) { verification = json; }
    void setPublic (const juce::String& flag) { isPublic = flag; }
    void setLocked (const juce::String& flag) { isLocked = flag; }
    void setEmails (const juce::String& json) { emails = json; }
    void setUserId (const juce::String& id) { userId = id; }

    //==============================================================================
    bool hasFailed() const noexcept { return failed; }

    /** Whether the failing status was 400 or 500. */
    bool isServerError() const noexcept { return serverError; }

    /** The failing reply's "message", or our own text for a file that could not be read. */
    juce::String getMessage() const { return message; }

    /** The batch id of the last run; 0 when the service gave none. */
    int getBatchId() const noexcept { return batchId; }

    /** Runs the whole upload; called on the worker thread (tests may call it directly). */
    void run() override;

private:
    /** Fails with a reply (its "message"); returns false so callers can stop at once. */
    bool fail (int status, const juce::String& reply);

    /** Fails without a request for a local file that could not be read. */
    bool failLocally (const juce::String& text);

    bool uploadRecording (const juce::String& rinPath, int& status);
    bool postRecording (const juce::String& rinPath, PublishedFile& done, int& status);
    PublishedFile& publishedFileFor (const juce::String& rinPath);
    bool uploadReleaseImage (int& status);
    void notifyOwner();

    ImageCredit creditFor (const juce::String& imagePath) const;

    juce::AsyncUpdater* owner;
    int batchId = 0;
    juce::StringArray rinPaths;
    juce::Array<RecordingImage> recordingImages;
    juce::Array<ReleaseImages> releaseImages;
    juce::Array<ImageCredit> imageCredits;
    juce::Array<ReleaseNotes> releaseNotes;
    juce::Array<CreatedRelease> createdReleases;
    juce::Array<PublishedFile> publishedFiles;
    bool releaseImageUploaded = false;
    juce::StringPairArray professionalHashids { true };
    juce::String verification, isPublic, isLocked, emails, userId;
    bool failed = false;
    bool serverError = false;
    juce::String message;
    juce::String lastReply;
    std::unique_ptr<zarn::CurlRequest> curl;

    JUCE_DECLARE_NON_COPYABLE (UploadThread)
};
