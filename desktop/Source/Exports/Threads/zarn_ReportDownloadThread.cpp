/*
 * Carries a report from request to saved file for the threads built on it. A subclass's
 * performRequest() calls sendBody(), then either startDownload() or finishWithoutDownload(). After
 * a started download, downloadFinished() settles status, errorText and targetFile and then posts
 * the completion, so these fields are final only from then on.
 */
#include "zarn_ReportDownloadThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "CloudProjects/zarn_CloudProjectAlerts.h"
#include "Exports/Files/zarn_ReportFileNames.h"
#include "Exports/Model/zarn_ReportBodies.h"
#include "Api/zarn_ReportType.h"
#include "Threads/zarn_RequestCompletion.h"

ReportDownloadThread::ReportDownloadThread (const juce::String& title, juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow (title, ownerComponent, false),
      weakSelf (this)
{
}

ReportDownloadThread::~ReportDownloadThread()
{
    stopRequestAndDownload();
}

juce::String ReportDownloadThread::defaultErrorText()
{
    return "An unidentified error occurred. Contact support at " + CloudProjectAlerts::supportEmail()
        + " if this issue persists.";
}

juce::String ReportDownloadThread::replyText (const juce::var& reply, const juce::Identifier& key)
{
    return ReportBodies::replyText (reply, key);
}

ReportDownloadThread::Reply ReportDownloadThread::post (const juce::var& body)
{
    Reply reply;
    const auto replyBody = ApiWrapper::sendReportGeneratorJson (juce::JSON::toString (body, false), &reply.status);
    reply.json = ReportBodies::parseReply (replyBody);
    return reply;
}

ReportDownloadThread::Reply ReportDownloadThread::sendBody (bool showSteps)
{
    if (showSteps)
        setProgress (0.0);

    const auto body = makeBody();

    if (showSteps)
        setProgress (0.3);

    const auto reply = post (body);
    status = reply.status;

    if (showSteps)
        setProgress (0.7);

    return reply;
}

juce::String ReportDownloadThread::downloadLink (const Reply& reply)
{
    return replyText (reply.json, "report_download_link");
}

void ReportDownloadThread::startDownload (const juce::String& link)
{
    // Cancelled: no file is fetched and nothing is said.
    if (threadShouldExit())
        return;

    const auto name = ReportFileNames::nameFromLink (link, getReportTypeById (reportId).title);

    download = std::make_unique<ReportDownload> (
        link, reportFolder, name,
        [this] (juce::int64 received, juce::int64 announced) { downloadProgressed (received, announced); },
        [this] (const ReportDownload::Outcome& outcome) { downloadFinished (outcome); });

    download->start();
}

int ReportDownloadThread::finishWithoutDownload (int finalStatus, const juce::String& error)
{
    // The results are set before the completion is posted, since the completion reads them. A
    // cancelled thread posts none.
    status = finalStatus;
    errorText = error;
    targetFile = juce::File();

    if (! threadShouldExit())
        postRequestCompletion (weakSelf);

    return finalStatus;
}

void ReportDownloadThread::stopRequestAndDownload()
{
    // The request thread goes first because it may still be creating the download; resetting
    // before it has ended could miss one.
    stopThread (-1);
    download.reset();
}

void ReportDownloadThread::downloadProgressed (juce::int64 received, juce::int64 announced)
{
    // With 1000 bytes announced the bar fills at byte 501. An announced length of 0 or less leaves
    // it alone.
    if (announced > 0 && received > announced / 2)
        setProgress (1.0);
}

void ReportDownloadThread::downloadFinished (const ReportDownload::Outcome& outcome)
{
    zarn::AppLogger::write (zarn::AppLogger::info, "Finished report download.", {});

    const bool saved = outcome.file != juce::File();
    // Status 0 counts as success here, so a failure that comes with 0 or 200 is reported as 500,
    // while a 404 stays 404.
    const bool statusSaysSuccess = outcome.status == 0 || (outcome.status >= 200 && outcome.status < 300);

    // A download that did not complete never reaches the completion as a success.
    status = saved || outcome.failure.isEmpty() || ! statusSaysSuccess ? outcome.status : downloadFailedStatus;
    // Emptied for a saved file, so text found after afterDownload() can only have come from that
    // call.
    errorText = saved ? juce::String() : outcome.failure;
    targetFile = saved ? afterDownload (outcome.file, errorText) : juce::File();

    if (errorText.isNotEmpty() && saved)
    {
        // Saving worked but the step after it failed. The completion gets no target file, though
        // the file on disk is not deleted here.
        status = downloadFailedStatus;
        targetFile = juce::File();
    }

    postRequestCompletion (weakSelf);
}
