#pragma once

#include "zarn_StateIds.h"
#include "zarn_StateMirror.h"
#include "zarn_ValueTreeDebugger.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <zarn_widgets/zarn_widgets.h>

#if ZARN_EDITOR_PROBE
    #include "Editor/zarn_EditorProbeSteps.h"
#endif

/**
    The plug-in's audio processor. Audio passes through unchanged; the processor owns the state
    tree that holds the project, keeps it in the host project and makes the host notice every
    change of it: the host parameter "savePromptParameter" moves to 1 and back to 0, and the
    host is told that the state changed. The parameter is not automatable and no part of the
    saved state.

    The tree changes only on the message thread: a state that a host restores from another
    thread is parsed there and applied on the message thread, and a save that comes meanwhile
    returns that pending state. Saves from any thread read a copy that the message thread keeps
    in step with every edit as it is made, so they never wait for the message thread.

    A restore gives back the tree exactly as saved, by the time the call returns, and marks
    nothing (the parameter stays where it is): loading a project is not an edit of it. It clears
    both undo histories and announces the new content to the tree's listeners
    (StateTree::announceReplacedContent), so open screens fetch their groups again and reload;
    with a restore listener (an open editor) the sign-in is read again, and the listeners are
    told (the editor shows the restored screen).
*/
class OrvaneAudioProcessor : public juce::AudioProcessor,
#if ZARN_EDITOR_PROBE
                             public juce::VST3ClientExtensions,
#endif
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

    /** Told on the message thread when a restore has replaced the tree's content, after the
        tree's listeners heard of it; the open editor is one. */
    struct RestoreListener
    {
        virtual ~RestoreListener() = default;
        virtual void stateWasRestored() = 0;
    };

    void addRestoreListener (RestoreListener* listener);
    void removeRestoreListener (RestoreListener* listener);

    /** Sets updatedSinceLastSend, moves "savePromptParameter" to 1 and back to 0, notifying the
        host both times, and tells the host that the state changed. */
    void markModified();

    /** The state tree; its content changes, the object stays for the processor's lifetime.
        Message thread only. */
    juce::ValueTree& getState() noexcept { return state; }

    juce::UndoManager* getCreditUndoManager() noexcept { return &creditUndoManager; }
    juce::UndoManager* getPageUndoManager() noexcept { return &pageUndoManager; }

#if ZARN_EDITOR_PROBE
    /** Answers EditorProbe::identifier with the test host's probe of the open editor. */
    int32_t queryIAudioProcessor (const Steinberg::TUID iid, void** obj) override;
#endif

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;

    void handleAsyncUpdate() override;

    /** Marks the project changed, unless the change is part of a restore or of reading the sign-in. */
    void treeChanged (bool marksModified);

    /** Replaces the tree's content by the restored tree's, whose groups it takes over, and
        gives back missing groups, marking nothing. Message thread. */
    void applyRestoredState (juce::ValueTree restored);

    /** Sets the root's isLoggedIn from the session file of this machine, marking nothing. */
    void readSignIn();

    // First, so that the artwork and typefaces go after everything that draws with them.
    zarn::ResourceCache::Holder resources;
    juce::ValueTree state;
    zarn::ValueTreeDebugger debugger;
    juce::UndoManager creditUndoManager;
    juce::UndoManager pageUndoManager;
    juce::AudioProcessorValueTreeState parameters;
    juce::RangedAudioParameter* savePrompt = nullptr;

    // What saves read: the copy of the tree, or a restore from another thread that waits here
    // for the message thread.
    StateMirror mirror;
    juce::CriticalSection pendingLock;
    juce::ValueTree pendingState;
    bool applyingRestore = false;
    bool readingSignIn = false;
    juce::ListenerList<RestoreListener> restoreListeners;

#if ZARN_EDITOR_PROBE
    EditorProbeSteps editorProbe { *this };
#endif

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessor)
};
