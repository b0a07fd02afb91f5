#pragma once

#include "zarn_StateIds.h"
#include "zarn_ValueTreeDebugger.h"

#include <juce_audio_processors/juce_audio_processors.h>

/**
    The plug-in's audio processor. Audio passes through unchanged; the processor owns the state
    tree that holds the project, keeps it in the host project and makes the host notice every
    change of it through the host parameter "savePromptParameter".

    The tree changes only on the message thread: a state that a host restores from another
    thread is parsed there and applied on the message thread, and a save that comes meanwhile
    returns that pending state.
*/
class OrvaneAudioProcessor : public juce::AudioProcessor,
                             private juce::ValueTree::Listener,
                             private juce::AsyncUpdater
{
public:
    OrvaneAudioProcessor();
    ~OrvaneAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    /** One program, named "Default": hosts and validators expect a named program. */
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Sets updatedSinceLastSend and moves "savePromptParameter" to 1 and back to 0, notifying
        the host both times. */
    void markModified();

    /** The state tree; its content changes, the object stays for the processor's lifetime.
        Message thread only. */
    juce::ValueTree& getState() noexcept { return state; }

    juce::UndoManager* getCreditUndoManager() noexcept { return &creditUndoManager; }
    juce::UndoManager* getPageUndoManager() noexcept { return &pageUndoManager; }

    /** The application folder name of the plug-in's session file. */
    static constexpr const char* sessionFolderName = "QuenbrookPlus";

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    void handleAsyncUpdate() override;

    /** Notes that the tree's copy for other threads is out of date; marks the project changed. */
    void treeChanged (bool marksModified);

    /** Replaces the tree's content by the restored tree's and gives back missing groups. */
    void applyRestoredState (const juce::ValueTree& restored);

    juce::ValueTree state;
    zarn::ValueTreeDebugger debugger;
    juce::UndoManager creditUndoManager;
    juce::UndoManager pageUndoManager;
    juce::AudioProcessorValueTreeState parameters;

    // A restore from another thread waits here for the message thread; saves from other
    // threads read it, or the last copy of the tree the message thread made.
    juce::CriticalSection pendingLock;
    juce::ValueTree pendingState;
    juce::MemoryBlock pendingBlock;
    juce::MemoryBlock lastSavedCopy;
    bool savedCopyIsCurrent = false;
    juce::WaitableEvent savedCopyRefreshed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessor)
};
