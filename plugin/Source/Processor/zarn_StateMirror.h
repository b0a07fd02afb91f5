#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    A copy of the state tree that any thread may save from. The message thread keeps it in step
    with the live tree, change by change, inside the tree's own listener callbacks; so a save
    from another thread holds every edit made before it was asked for, without waiting for the
    message thread. The lock is held only while one change is copied or one block is written.
*/
class StateMirror
{
public:
    /** Makes the copy a deep copy of the tree. Message thread. */
    void reset (const juce::ValueTree& tree);

    /** Copies one change of the live tree whose root is given. Message thread, from the tree's
        listener callbacks. */
    void propertyChanged (const juce::ValueTree& root, const juce::ValueTree& tree, const juce::Identifier& property);
    void childAdded (const juce::ValueTree& root, const juce::ValueTree& parent, const juce::ValueTree& child);
    void childRemoved (const juce::ValueTree& root, const juce::ValueTree& parent, int index);
    void childMoved (const juce::ValueTree& root, const juce::ValueTree& parent, int oldIndex, int newIndex);

    /** The state block of the copy. Any thread but the audio thread. */
    juce::MemoryBlock write() const;

private:
    /** The node of the copy at the place of the live node, or an invalid tree. */
    juce::ValueTree find (const juce::ValueTree& root, const juce::ValueTree& node) const;

    juce::CriticalSection lock;
    juce::ValueTree copy;
};
