/*
 * Sends one ready-made form to the report generator and starts the download its reply links to.
 * The base class makes the request through makeBody() and later posts the completion.
 */
#include "zarn_FormReportGenerationThread.h"

FormReportGenerationThread::FormReportGenerationThread (juce::Component* ownerComponent, const juce::Identifier& key)
    : ReportDownloadThread ("Generating report...", ownerComponent),
      formKey (key)
{
}

FormReportGenerationThread::~FormReportGenerationThread()
{
    // Stops the thread while form and makeBody() still exist.
    stopRequestAndDownload();
}

juce::var FormReportGenerationThread::makeBody()
{
    juce::DynamicObject::Ptr body = new juce::DynamicObject();
    body->setProperty ("report_requested", reportId);
    body->setProperty (formKey, form);
    return body.get();
}

int FormReportGenerationThread::performRequest()
{
    const auto reply = sendBody (true);

    const auto link = downloadLink (reply);

    if (reply.status == 200 && link.isNotEmpty())
    {
        setProgress (0.8);
        startDownload (link);
        setProgress (1.0);
        return 200;
    }

    auto error = replyText (reply.json, "message");

    if (error.isEmpty())
        error = defaultErrorText();

    // A reply of 200 without a link must not pass as success, so it ends as 500.
    return finishWithoutDownload (reply.status == 200 ? downloadFailedStatus : reply.status, error);
}
