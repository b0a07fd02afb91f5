/*
 * Turns the selected documents into request bodies up front and then posts them one after another.
 * setSelection has to come before the run, which reads only the finished bodies.
 */
#include "zarn_SendCloudProjectsThread.h"

#include "Api/zarn_ApiWrapper.h"

SendCloudProjectsThread::SendCloudProjectsThread (juce::Component* ownerComponent)
    : HttpRequestThreadWithProgressWindow ("Sending Projects...", ownerComponent, true)
{
}

SendCloudProjectsThread::~SendCloudProjectsThread()
{
    stopThread (-1);
}

void SendCloudProjectsThread::setSelection (const SendSelection& selectionToSend)
{
    selection = selectionToSend;
    bodies.clear();

    for (const auto& rin : selection.rins)
        bodies.add (makeSendBody (rin, selection.receivingEmail));
}

juce::String SendCloudProjectsThread::makeSendBody (const zarn::Rin& rin, const juce::String& receivingEmail)
{
    auto body = std::make_unique<juce::DynamicObject>();
    body->setProperty ("receiving_email", receivingEmail);
    body->setProperty ("title", rin.recording.title.get());
    body->setProperty ("artist_name", rin.recording.artist_name.get());
    body->setProperty ("album_title", rin.recording.albumRef.album.album_title.get());
    // The document goes in as JSON text inside a JSON string, not as a nested object, so a reader
    // has to parse it a second time.
    body->setProperty ("recording", juce::JSON::toString (zarn::CloudJson::projectToJson (rin), true));
    return juce::JSON::toString (juce::var (body.release()), false);
}

int SendCloudProjectsThread::performRequest()
{
    setProgress (-1.0);

    if (bodies.isEmpty())
        return 0;

    int status = 0;

    for (const auto& body : bodies)
    {
        // Closing the program stops the run between two projects.
        if (threadShouldExit())
            return 0;

        ApiWrapper::sendCloudProjectJson (body, &status);

        // Nothing is taken back: if the second of three fails, the first stays sent and the third
        // isn't tried.
        if (status != 200)
            return status;
    }

    return status;
}
