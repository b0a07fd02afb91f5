/*
 * Builds its rows on the form's session time tree and turns recordings into tracks: the reference
 * identifies one, and number 3 with title "Intro" reads "3 - Intro".
 */
#include "zarn_SessionTimeEditorContainer.h"

namespace zarn
{
SessionTimeEditorContainer::SessionTimeEditorContainer (UnionFormGeneratorState& form)
    : SessionTimeEditorContainerBase (form.sessionTimes.getTree())
{
}

void SessionTimeEditorContainer::setRecordings (const juce::Array<UnionRecording>& recordings)
{
    juce::Array<SessionTrack> tracks;

    for (const auto& recording : recordings)
        tracks.add ({ recording.recording_reference.get(), recording.track_number.get() + " - " + recording.title_of_tunes_pieces.get() });

    setTracks (tracks);
}
} // namespace zarn
