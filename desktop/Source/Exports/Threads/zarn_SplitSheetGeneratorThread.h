#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include <zarn_rin/zarn_rin.h>

/**
    Asks the split-sheet gateway to create an e-signature agreement for one recording, behind
    the window "Generating split sheet...". The one-line body holds "report_requested" (1 for
    the standard split sheet 101, 2 for the single-writer one 102, -1 otherwise), the
    requester's name and e-mail, the lead writer's name and "rins", the recording's entry JSON.
    A status other than 200 puts the reply's "message" into errorText. The completion, posted
    by the base, reads getHttpStatus() and errorText.
*/
class SplitSheetGeneratorThread final : public HttpRequestThreadWithProgressWindow
{
public:
    explicit SplitSheetGeneratorThread (juce::Component* owner);
    ~SplitSheetGeneratorThread() override;

    juce::var makeBody() const;
    int performRequest() override;

    /** Keeps a copy of the document of its own, so the page may go on changing its document.
        Message thread, while the thread is not running. */
    void setRecording (const zarn::Rin& rin);

    int reportId = 0;
    juce::String leadWriterName;
    juce::String requesterName;
    juce::String requesterEmail;

    juce::String errorText;

private:
    zarn::Rin recording;
};
