/*
 * Requests a report over a list of RIN files and starts its download. The files are read while the
 * body is made, on the request thread, so their content at that moment is what gets sent.
 */
#include "zarn_ReportGenerationThread.h"

#include "Exports/Model/zarn_ReportBodies.h"

ReportGenerationThread::ReportGenerationThread (juce::Component* ownerComponent)
    : ReportDownloadThread ("Generating report...", ownerComponent)
{
}

ReportGenerationThread::~ReportGenerationThread()
{
    stopRequestAndDownload();
}

juce::var ReportGenerationThread::makeBody()
{
    // Stays void without files, which JSON writes as null rather than as an empty array.
    juce::var rins;

    if (! rinFiles.isEmpty())
    {
        juce::Array<juce::var> entries;

        for (const auto& file : rinFiles)
            entries.add (ReportBodies::entryJsonOf (file));

        rins = entries;
    }

    juce::DynamicObject::Ptr body = new juce::DynamicObject();
    body->setProperty ("report_requested", reportId);
    body->setProperty ("ar_admin_id", ReportBodies::adminIdNumber (adminId));
    body->setProperty ("rins", rins);
    return body.get();
}

int ReportGenerationThread::performRequest()
{
    const auto reply = sendBody (true);

    // A refused request passes on the reply's own message, which may be empty; only a 200 without
    // a link gets the default text.
    if (reply.status != 200)
        return finishWithoutDownload (reply.status, replyText (reply.json, "message"));

    const auto link = downloadLink (reply);

    if (link.isEmpty())
        return finishWithoutDownload (downloadFailedStatus, defaultErrorText());

    setProgress (0.8);
    startDownload (link);
    return 200;
}
