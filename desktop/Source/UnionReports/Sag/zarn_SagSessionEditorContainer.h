#pragma once

#include "zarn_JobNumberEditor.h"
#include "zarn_SagProducerEditor.h"
#include "zarn_SagSessionStudioEditor.h"
#include "zarn_SagSessionTimeEditorContainer.h"
#include "zarn_SagSessionTypeEditor.h"

namespace zarn
{
/** The "Session Details" section of the SAG-AFTRA page: studio, producer, job number, session
    times and recording type, one panel under the other. */
class SagSessionEditorContainer : public ViewportChild
{
public:
    /** jobNumberFile: where the last job number is kept (empty: jobno.ovd in the data folder). */
    explicit SagSessionEditorContainer (SagFormGeneratorState& form, const juce::File& jobNumberFile = {});
    ~SagSessionEditorContainer() override;

    /** Checks (and unless checkOnly, frames) the studio, the producer, the session times and the
        recording type; true when any is missing. The job number is not required. */
    bool highlightMissing (bool checkOnly);

    /** No studios, empty city, state and date, no recordings offered, no recording type. */
    void reset();

    void setStudios (const juce::Array<Participant>& studios) { studioEditor.setStudios (studios); }
    void setProducers (const juce::Array<Participant>& producers) { producerEditor.setProducers (producers); }
    void setRecordings (const juce::Array<SagRecording>& recordings) { sessionTimes.setRecordings (recordings); }

    /** The panels' layout changed (session times added or removed, tracks offered). */
    std::function<void()> onContentChanged;

    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    SagSessionStudioEditor studioEditor;
    SagProducerEditor producerEditor;
    JobNumberEditor jobNumberEditor;
    SagSessionTimeEditorContainer sessionTimes;
    SagSessionTypeEditor typeEditor;

private:
    juce::Array<SagSessionEditorComponentBase*> getPanels();

    SagFormGeneratorState& form;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagSessionEditorContainer)
};
} // namespace zarn
