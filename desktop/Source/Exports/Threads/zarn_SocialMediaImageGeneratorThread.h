#pragma once

#include "zarn_ReportDownloadThread.h"
#include "Exports/Model/zarn_ReportRecords.h"

/**
    Asks the report generator for a social-media image of one recording ("Generating image...")
    and downloads it into the social page's folder; an archive (".zip") is unpacked there (one
    that can't be unpacked whole is kept, and the request ends as a failure that says so). The
    body holds "report_requested", the cover image as Base64 with its MIME type, and "rins" (the
    recording's entry JSON, or null when its RIN file can't be read).
*/
class SocialMediaImageGeneratorThread final : public ReportDownloadThread
{
public:
    explicit SocialMediaImageGeneratorThread (juce::Component* owner);
    ~SocialMediaImageGeneratorThread() override;

    juce::var makeBody() override;
    int performRequest() override;

    /** Base64 of the cover image written again in the format its file's extension names
        (through a temporary file that is always deleted); empty when there is no image, no such
        format, or it can't be written. */
    juce::String encodeCoverImage() const;

    /** "image/png" for ".png", "image/jpeg" for ".jpg" and ".jpeg" (exactly so); else empty. */
    juce::String getMimeType() const;

    /** The archive unpacked beside it (the new folder), or the archive when that failed. */
    static juce::File extractArchive (const juce::File& archive);

    /** What the user is told when an archive could not be unpacked (it is kept as it is). */
    static juce::String notUnpackedText (const juce::File& archive);

    SocialMediaImageItem item;

protected:
    void downloadProgressed (juce::int64, juce::int64) override {}
    juce::File afterDownload (const juce::File& saved, juce::String& failure) override;
};
