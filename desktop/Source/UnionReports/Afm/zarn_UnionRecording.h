#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/** One loaded recording of the AFM union form (UNION_RECORDING): title, track number, minutes and
    the position of its file in the user's selection. Copies share the tree. */
class UnionRecording : public ValueTreeBackedObject
{
public:
    /** A new default tree (empty texts, reference -1), no undo manager. */
    UnionRecording();

    /** Views the given tree (shared) with the undo manager; nothing is changed. */
    UnionRecording (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new tree filled from the recording: its title, its album reference's track number, the
        minutes of its duration and the given reference. */
    UnionRecording (int recordingReference, const Recording& recording);

    UnionRecording (const UnionRecording& other);
    UnionRecording (UnionRecording&& other);
    UnionRecording& operator= (const UnionRecording& other);
    ~UnionRecording() override;

    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> title_of_tunes_pieces;
    juce::CachedValue<juce::String> track_number;
    juce::CachedValue<juce::String> no_of_minutes;
    juce::CachedValue<int> recording_reference;

private:
    void bind();
};
} // namespace zarn
