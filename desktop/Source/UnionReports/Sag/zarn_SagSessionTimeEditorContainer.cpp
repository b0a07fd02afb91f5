/*
 * Converts recordings into selectable tracks, each carrying its recording reference as identity
 * and a label such as "3 - Title", then hands the whole list to the shared row code.
 */
#include "zarn_SagSessionTimeEditorContainer.h"

namespace zarn
{
SagSessionTimeEditorContainer::SagSessionTimeEditorContainer (SagFormGeneratorState& form)
    : SessionTimeEditorContainerBase (form.sessionTimes.getTree())
{
}

void SagSessionTimeEditorContainer::setRecordings (const juce::Array<SagRecording>& recordings)
{
    juce::Array<SessionTrack> tracks;

    for (const auto& recording : recordings)
        tracks.add ({ recording.recording_reference.get(), recording.track_number.get() + " - " + recording.title.get() });

    setTracks (tracks);
}
} // namespace zarn
