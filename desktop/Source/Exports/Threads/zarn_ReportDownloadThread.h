#pragma once

#include "Exports/Files/zarn_ReportDownload.h"
#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

/**
    Base of the request threads that ask the report generator for a document and download the
    file its reply links to. performRequest() returns as soon as the download has started, so the
    progress window closes while the file may still be arriving; the thread posts its completion
    itself, once: when the request fails, or when the download has ended.

    What the completion reads: status (the request's status, or the download's once it ran;
    downloadFailedStatus with errorText set when the download could not be started, was cut
    off or could not be saved), errorText and targetFile (the file written; a null file unless
    the download succeeded).

    The starter fills the inputs and the completion on the message thread and launches the
    thread once. Deleting the object waits for a request under way and stops a download under
    way (its partial file is deleted); a completion posted before does nothing then.
*/
class ReportDownloadThread : public HttpRequestThreadWithProgressWindow
{
public:
    ReportDownloadThread (const juce::String& title, juce::Component* owner);
    ~ReportDownloadThread() override;

    /** The request body, keys in their fixed order. Runs on the request thread. */
    virtual juce::var makeBody() = 0;

    //==============================================================================
    int reportId = 0;
    juce::File reportFolder;

    int status = 0;
    juce::String errorText;
    juce::File targetFile;

    //==============================================================================
    /** "An unidentified error occurred. Contact support at <address> if this issue persists." */
    static juce::String defaultErrorText();

    /** The status a download that did not complete ends with, as a reply without a link does. */
    static constexpr int downloadFailedStatus = 500;

    /** A member of a parsed reply as text: strings and numbers; empty for anything else. */
    static juce::String replyText (const juce::var& reply, const juce::Identifier& key);

protected:
    struct Reply
    {
        int status = 0;
        juce::var json; ///< void when the body is no JSON
    };

    /** Writes the body as multi-line JSON, posts it to the report generator and parses the reply. */
    static Reply post (const juce::var& body);

    /** Makes the body and posts it, keeping the reply's status; with showSteps the bar moves
        from 0 over 0.3 (body made) to 0.7 (reply in). */
    Reply sendBody (bool showSteps);

    /** The download link of a parsed reply; empty when it has none. */
    static juce::String downloadLink (const Reply& reply);

    /** Starts downloading the link into the report folder, under the link's file name (or the
        kind's title when the link names none). The completion follows when it ends. */
    void startDownload (const juce::String& link);

    /** Ends the request without a download: sets status and errorText, posts the completion
        and returns the status. */
    int finishWithoutDownload (int finalStatus, const juce::String& error);

    /** Stops a request and a download under way, waiting for both. Subclasses call it first in
        their destructors, while their own members are still there. */
    void stopRequestAndDownload();

    /** Called on the download's thread as the body arrives: fills the bar once more than half
        of the announced length is in. */
    virtual void downloadProgressed (juce::int64 received, juce::int64 announced);

    /** What the saved file becomes before the completion reads it (download thread). Setting
        failure ends the request as a failed download with that text. */
    virtual juce::File afterDownload (const juce::File& saved, juce::String& failure)
    {
        juce::ignoreUnused (failure);
        return saved;
    }

private:
    void downloadFinished (const ReportDownload::Outcome& outcome);

    std::unique_ptr<ReportDownload> download;
    juce::WeakReference<HttpRequestThreadWithProgressWindow> weakSelf;
};
