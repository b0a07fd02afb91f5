#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/** One loaded recording of the SAG-AFTRA form (SAG_RECORDING): title, track number, minutes and
    the position of its file in the user's selection. Copies share the tree. */
class SagRecording : public ValueTreeBackedObject
{
public:
    /** A new default tree (empty texts, reference -1), no undo manager. */
    SagRecording();

    /** Views the given tree (shared) with the undo manager; nothing is changed. */
    SagRecording (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new tree filled from the recording: its title, its album reference's track number, the
        minutes of its duration and the given reference. */
    SagRecording (int recordingReference, const Recording& recording);

    SagRecording (const SagRecording& other);
    SagRecording (SagRecording&& other);
    SagRecording& operator= (const SagRecording& other);
    ~SagRecording() override;

    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> title;
    juce::CachedValue<juce::String> track_number;
    juce::CachedValue<juce::String> num_minutes;
    juce::CachedValue<int> recording_reference;

private:
    void bind();
};
} // namespace zarn
