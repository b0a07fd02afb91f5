/*
 * Keeps one recording's form values in a value tree and exposes them as cached values. The
 * constructors and the assignment finish with bind(), which ties the fields to whichever tree the
 * object now holds. Since copies share that tree, a change through one copy is a change to the
 * other's data too.
 */
#include "zarn_UnionRecording.h"

#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
UnionRecording::UnionRecording()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

UnionRecording::UnionRecording (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// Delegates first so that the fields are bound before they are assigned; the source recording is
// only read.
UnionRecording::UnionRecording (int recordingReference, const Recording& recording)
    : UnionRecording()
{
    title_of_tunes_pieces = recording.title.get();
    track_number = recording.albumRef.track_number.get();
    no_of_minutes = minutesOfDuration (recording.duration.get());
    recording_reference = recordingReference;
}

UnionRecording::UnionRecording (const UnionRecording& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

// Copies the base rather than emptying the source, which therefore remains a valid view of the
// same tree.
UnionRecording::UnionRecording (UnionRecording&& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

UnionRecording& UnionRecording::operator= (const UnionRecording& other)
{
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        // Moves the fields over to the newly assigned tree; they would otherwise keep editing the
        // old one.
        bind();
    }

    return *this;
}

UnionRecording::~UnionRecording() = default;

juce::ValueTree UnionRecording::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::UNION_RECORDING);
    newTree.setProperty (UnionIds::title_of_tunes_pieces, juce::String(), nullptr);
    newTree.setProperty (IDs::track_number, juce::String(), nullptr);
    newTree.setProperty (UnionIds::no_of_minutes, juce::String(), nullptr);
    newTree.setProperty (UnionIds::recording_reference, -1, nullptr);
    return newTree;
}

void UnionRecording::bind()
{
    title_of_tunes_pieces.referTo (tree, UnionIds::title_of_tunes_pieces, nullptr);
    track_number.referTo (tree, IDs::track_number, nullptr);
    no_of_minutes.referTo (tree, UnionIds::no_of_minutes, nullptr);
    // The fallback -1 matches createDefaultTree(), so a tree without the property also reads as
    // having no reference, distinct from position 0.
    recording_reference.referTo (tree, UnionIds::recording_reference, nullptr, -1);
}
} // namespace zarn
