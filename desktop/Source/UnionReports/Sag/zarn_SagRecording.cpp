/*
 * Keeps one recording's form data in a value tree, with cached values as the typed access to it.
 * Building from a Recording first makes and binds a default tree, then assigns through the cached
 * values, so the data lands in the tree. Copies and assignments bind again because cached values
 * don't follow a change of tree by themselves.
 */
#include "zarn_SagRecording.h"

#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
SagRecording::SagRecording()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

SagRecording::SagRecording (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

SagRecording::SagRecording (int recordingReference, const Recording& recording)
    : SagRecording()
{
    title = recording.title.get();
    track_number = recording.albumRef.track_number.get();
    num_minutes = minutesOfDuration (recording.duration.get());
    recording_reference = recordingReference;
}

SagRecording::SagRecording (const SagRecording& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

SagRecording::SagRecording (SagRecording&& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

SagRecording& SagRecording::operator= (const SagRecording& other)
{
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        // Without this the fields would stay attached to the tree held before the assignment.
        bind();
    }

    return *this;
}

SagRecording::~SagRecording() = default;

juce::ValueTree SagRecording::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::SAG_RECORDING);
    newTree.setProperty (IDs::title, juce::String(), nullptr);
    newTree.setProperty (IDs::track_number, juce::String(), nullptr);
    newTree.setProperty (UnionIds::num_minutes, juce::String(), nullptr);
    newTree.setProperty (UnionIds::recording_reference, -1, nullptr);
    return newTree;
}

void SagRecording::bind()
{
    title.referTo (tree, IDs::title, undoManager);
    track_number.referTo (tree, IDs::track_number, undoManager);
    num_minutes.referTo (tree, UnionIds::num_minutes, undoManager);
    // The default matches createDefaultTree(): a tree without this property reads as -1, not as
    // the plain int default 0.
    recording_reference.referTo (tree, UnionIds::recording_reference, undoManager, -1);
}
} // namespace zarn
