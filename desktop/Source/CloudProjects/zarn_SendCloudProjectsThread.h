#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"
#include "zarn_SendSelection.h"

/**
    Sends each document of a selection to the service as one cloud project for the selection's
    recipient, behind the window "Sending Projects...". The bodies are written on the message
    thread when the selection is set, so the worker never reads a document's trees. The run
    stops at the first status other than 200, which is then the thread's status; an empty
    selection gives 0.
*/
class SendCloudProjectsThread final : public HttpRequestThreadWithProgressWindow
{
public:
    explicit SendCloudProjectsThread (juce::Component* owner);

    /** Stops a request under way (within a second) before the results go. */
    ~SendCloudProjectsThread() override;

    /** Takes a copy of the selection and writes the bodies to send. Message thread, while the
        thread is not running. */
    void setSelection (const SendSelection& selectionToSend);

    const SendSelection& getSelection() const noexcept { return selection; }
    const juce::StringArray& getBodies() const noexcept { return bodies; }

    int performRequest() override;

    /** The body that sends one document: "receiving_email", "title", "artist_name",
        "album_title" and "recording" (the document's cloud-project JSON as one-line text), in
        that order, written over several lines. */
    static juce::String makeSendBody (const zarn::Rin& rin, const juce::String& receivingEmail);

private:
    SendSelection selection;
    juce::StringArray bodies;
};
