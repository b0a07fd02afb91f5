/*
 * Lets audio through unchanged and keeps the project in a state tree that the host can save and
 * restore. Each change to the tree arrives at the listener methods below, which pass it to the
 * mirror and, if it is an edit, tell the host. Saves are written from the mirror, or from a
 * restore still waiting to be applied. A restore on the message thread is applied at once; one
 * from another thread waits in pendingState, guarded by pendingLock, for handleAsyncUpdate. Two
 * flags, applyingRestore and readingSignIn, keep the processor's own changes from counting as
 * edits.
 */
#include "zarn_OrvaneAudioProcessor.h"

#include "zarn_StateBlock.h"
#include "zarn_StateTree.h"
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Service/zarn_PluginSession.h"

#include <cstring>

namespace
{
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // Hosts neither automate it nor expect it back from a restore: it is no part of the state
    // and rests at 0 between the changes it announces.
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { StateIds::savePromptParameter, 1 },
                                                            "SavePromptParameter", false,
                                                            juce::AudioParameterBoolAttributes().withAutomatable (false)));
    return layout;
}

bool isMessageThread()
{
    return juce::MessageManager::existsAndIsCurrentThread();
}

// The debugger's texts are only made in debug builds: nothing reads them.
#if JUCE_DEBUG
constexpr bool postDebuggerTexts = true;
#else
constexpr bool postDebuggerTexts = false;
#endif
} // namespace

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      state (StateTree::createDefault()),
      debugger (state, postDebuggerTexts),
      parameters (*this, nullptr, "Orvane", createParameterLayout()),
      savePrompt (parameters.getParameter (StateIds::savePromptParameter))
{
    // The mirror takes the whole tree before the listener is added, because afterwards it hears
    // only of single changes.
    mirror.reset (state);
    state.addListener (this);
}

OrvaneAudioProcessor::~OrvaneAudioProcessor()
{
    // An update still queued must not reach an object that is being destroyed.
    cancelPendingUpdate();
    state.removeListener (this);
}

const juce::String OrvaneAudioProcessor::getName() const { return "QuenbrookPlus"; }

void OrvaneAudioProcessor::prepareToPlay (double, int) {}
void OrvaneAudioProcessor::releaseResources() {}

bool OrvaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    // Input and output must match: mono to mono or stereo to stereo, but not mono to stereo.
    return layouts.getMainInputChannelSet() == output;
}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    // Input and output share the buffer, so leaving it alone passes the sound through. Only
    // outputs without an input are cleared, as they may hold garbage; with the layouts accepted
    // above there are none.
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

void OrvaneAudioProcessor::readSignIn()
{
    // The sign-in of this machine is no edit of the project: the host hears nothing of it.
    const juce::ScopedValueSetter<bool> reading (readingSignIn, true);
    const auto user = ApiClient::readSession (PluginSession::file());
    // Both the email and the token are needed. Setting the property calls the listener at once,
    // while readingSignIn is still true.
    state.setProperty (StateIds::isLoggedIn, user.email.isNotEmpty() && user.token.isNotEmpty(), nullptr);
}

juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor()
{
    // Read first, so that the flag in the state is current when the editor receives the tree.
    readSignIn();
    return new OrvaneAudioProcessorEditor (*this, state, &creditUndoManager, &pageUndoManager);
}

bool OrvaneAudioProcessor::hasEditor() const { return true; }

double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }
bool OrvaneAudioProcessor::isMidiEffect() const { return false; }

// One program is reported even though there are none to choose from, since some hosts cope badly
// with zero.
int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}
const juce::String OrvaneAudioProcessor::getProgramName (int) { return "Default"; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Applying a restore changes the state tree, which belongs to the message thread. On another
    // thread the waiting tree is written out below instead.
    if (isMessageThread())
        handleUpdateNowIfNeeded(); // a restore that is still waiting is applied first

    {
        const juce::ScopedLock lock (pendingLock);

        // The waiting restore is newer than the mirror. Without this branch a host that restores
        // and saves straight away would get the previous project back.
        if (pendingState.isValid())
        {
            destData = StateBlock::write (pendingState);
            return;
        }
    }

    // ValueTree is not thread-safe and the host may save from another thread, so the mirror is
    // read rather than the state.
    destData = mirror.write();
}

void OrvaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto restored = StateBlock::read (data, sizeInBytes);

    // Data that cannot be read leaves the present project as it is.
    if (! restored.isValid())
        return;

    if (isMessageThread())
    {
        {
            const juce::ScopedLock lock (pendingLock);
            // Drops an older restore still waiting, which would otherwise overwrite this newer one
            // when its update runs.
            pendingState = {};
        }

        applyRestoredState (restored);
        return;
    }

    {
        const juce::ScopedLock lock (pendingLock);
        // A second restore before the update runs replaces the first, so only the latest is
        // applied.
        pendingState = restored;
    }

    triggerAsyncUpdate();
}

void OrvaneAudioProcessor::handleAsyncUpdate()
{
    juce::ValueTree restored;

    {
        const juce::ScopedLock lock (pendingLock);
        // The assignment shares the tree instead of copying it, so the lock is held only briefly
        // and the comparison below can recognise the same tree.
        restored = pendingState;
    }

    // Empty when a restore on the message thread has cleared it since the update was triggered.
    if (! restored.isValid())
        return;

    // A save from another thread may be reading the pending tree: the state takes a copy.
    applyRestoredState (restored.createCopy());

    const juce::ScopedLock lock (pendingLock);

    // Trees compare by identity, not by content. pendingState is cleared only now, so that a save
    // from another thread during the replacement still gets the whole restored project. A newer
    // restore stays and is applied by the update it triggered.
    if (pendingState == restored) // a newer restore may have arrived meanwhile
        pendingState = {};
}

void OrvaneAudioProcessor::applyRestoredState (juce::ValueTree restored)
{
    // The listener methods still update the mirror while the content is replaced, but treeChanged
    // does not report it to the host as an edit.
    const juce::ScopedValueSetter<bool> restoring (applyingRestore, true);

    StateTree::moveContent (state, restored);

    // Defaults are filled in before anything is announced, so listeners meet a complete tree.
    StateTree::addMissingDefaults (state);

    // Edits recorded before belong to trees that are gone.
    creditUndoManager.clearUndoHistory();
    pageUndoManager.clearUndoHistory();

    // An open editor goes on as if opened on the restored project: the sign-in of this
    // machine, every screen reloaded, the stored screen shown.
    if (! restoreListeners.isEmpty())
        readSignIn();

    StateTree::announceReplacedContent (state);
    restoreListeners.call ([] (RestoreListener& listener) { listener.stateWasRestored(); });
}

void OrvaneAudioProcessor::addRestoreListener (RestoreListener* listener)
{
    // The list does not own the listener, which must be removed before it is destroyed.
    restoreListeners.add (listener);
}

void OrvaneAudioProcessor::removeRestoreListener (RestoreListener* listener)
{
    restoreListeners.remove (listener);
}

void OrvaneAudioProcessor::markModified()
{
    // This calls valueTreePropertyChanged again, which passes false for this property and so does
    // not come back here.
    state.setProperty (StateIds::updatedSinceLastSend, true, nullptr);

    if (savePrompt != nullptr)
    {
        // The host is told of a change to 1 and back. Resting at 0 makes the next edit a change
        // again.
        savePrompt->setValueNotifyingHost (1.0f);
        savePrompt->setValueNotifyingHost (0.0f);
    }

    // Hosts that offer a save only for a change of the state itself hear of it this way.
    updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
}

void OrvaneAudioProcessor::treeChanged (bool marksModified)
{
    if (marksModified && ! applyingRestore && ! readingSignIn)
        markModified();
}

void OrvaneAudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // The mirror comes first, so a save the host makes in answer to the report already holds the
    // change.
    mirror.propertyChanged (state, tree, property);
    // Leaving this property out also lets it be set to false: otherwise that change would count as
    // an edit and turn it back to true.
    treeChanged (property != StateIds::updatedSinceLastSend);
}

void OrvaneAudioProcessor::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    mirror.childAdded (state, parent, child);
    treeChanged (true);
}

void OrvaneAudioProcessor::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    // The child has already left its parent, so the mirror is given the index it had.
    mirror.childRemoved (state, parent, index);
    treeChanged (true);
}

void OrvaneAudioProcessor::valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex)
{
    mirror.childMoved (state, parent, oldIndex, newIndex);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}

#if ZARN_EDITOR_PROBE
// Answers for a single interface, recognised by comparing every byte of its identifier. For others
// the pointer is nulled and a non-zero result says that it is not offered.
int32_t OrvaneAudioProcessor::queryIAudioProcessor (const Steinberg::TUID iid, void** obj)
{
    if (std::memcmp (iid, EditorProbe::identifier, sizeof (EditorProbe::identifier)) != 0)
    {
        *obj = nullptr;
        return -1;
    }

    *obj = static_cast<EditorProbe*> (&editorProbe);
    return 0; // kResultOk
}
#endif
