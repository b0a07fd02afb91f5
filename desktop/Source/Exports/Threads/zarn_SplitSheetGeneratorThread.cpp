/*
 * Requests an e-signature agreement for one recording; no file is downloaded. The inputs and
 * setRecording() come before the launch, and performRequest() builds the body from them on the
 * request thread.
 */
#include "zarn_SplitSheetGeneratorThread.h"

#include "Api/zarn_ApiWrapper.h"
#include "Exports/Model/zarn_ReportBodies.h"

SplitSheetGeneratorThread::SplitSheetGeneratorThread (juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Generating split sheet...", ownerComponent, true)
{
}

SplitSheetGeneratorThread::~SplitSheetGeneratorThread()
{
    // Waits for the request to end, as it reads the members destroyed next.
    stopThread (-1);
}

void SplitSheetGeneratorThread::setRecording (const zarn::Rin& rin)
{
    // A ValueTree shares its data when copied, so only createCopy() separates this recording from
    // the caller's document.
    recording = zarn::Rin (rin.tree.createCopy(), nullptr);
}

juce::var SplitSheetGeneratorThread::makeBody() const
{
    juce::DynamicObject::Ptr body = new juce::DynamicObject();
    body->setProperty ("report_requested", ReportBodies::splitSheetKind (reportId));
    body->setProperty ("requester_name", requesterName);
    body->setProperty ("requester_email", requesterEmail);
    body->setProperty ("lead_writer_name", leadWriterName);
    body->setProperty ("rins", juce::Array<juce::var> { ReportBodies::entryJson (recording) });
    return body.get();
}

int SplitSheetGeneratorThread::performRequest()
{
    setProgress (-1.0);

    int status = 0;
    const auto reply = ApiWrapper::sendSplitSheetJson (juce::JSON::toString (makeBody(), true), &status);

    // Emptied on 200, so no message from an earlier failure remains.
    errorText = status != 200 ? ReportBodies::replyText (ReportBodies::parseReply (reply), "message") : juce::String();
    return status;
}
