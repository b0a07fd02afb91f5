#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/**
    Downloads one rendered report into a folder on a thread of its own, streaming it to disk.

    Only https links are fetched (plain http only on loopback hosts while the test addresses
    allow it), with no headers of the user's identity. The file is written under a random
    hidden name in the folder and given its name only once the whole body has arrived; a body
    that is cut off, too large, can't be written, answers another status than 200 or is of a
    kind that plainly is not the report (contentTypeDisagrees) leaves no file behind. A name that is taken gets a numbered form; nothing is ever replaced.

    Deleting the object stops a download under way (waiting for it, never killing it) without
    calling the finish callback.
*/
class ReportDownload final : private juce::Thread
{
public:
    struct Outcome
    {
        int status = 0; ///< the status of the download's reply; 0 when none arrived
        juce::File file; ///< the saved file; a null file on failure
        juce::String failure; ///< why nothing was saved, for the user; empty on success
        bool replyBegan = false; ///< whether any of the body arrived
    };

    /** progress is called with the bytes received and the announced length (-1 when unknown);
        finished once with the outcome. Both run on the download's thread. */
    ReportDownload (const juce::String& link, const juce::File& folder, const juce::String& fileName,
                    std::function<void (juce::int64, juce::int64)> progress,
                    std::function<void (const Outcome&)> finished);
    ~ReportDownload() override;

    void start();

    /** True for a link that may be fetched: https, or http on a loopback host while the test
        addresses allow it. */
    static bool isAllowedLink (const juce::String& link);

    /** A body larger than this fails the download. */
    static constexpr juce::int64 maxDownloadBytes = 256 * 1024 * 1024;

    static juce::String linkRefusedText();
    static juce::String cutOffText();
    static juce::String notSavedText();
    static juce::String tooLargeText();
    static juce::String wrongKindText();

    /** True when the content type a reply names plainly disagrees with the file it is saved as:
        a web page or JSON for a file whose extension is not theirs (an error page in place of a
        PDF or a spreadsheet). A reply that names no type agrees. */
    static bool contentTypeDisagrees (const juce::String& contentType, const juce::String& fileName);

private:
    void run() override;
    Outcome download();

    const juce::String link;
    const juce::File folder;
    const juce::String fileName;
    std::function<void (juce::int64, juce::int64)> progress;
    std::function<void (const Outcome&)> finished;

    JUCE_DECLARE_NON_COPYABLE (ReportDownload)
};
