#include "zarn_OrvaneAudioProcessor.h"

#include "zarn_StateBlock.h"
#include "zarn_StateTree.h"
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Service/zarn_ApiClient.h"

namespace
{
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { StateIds::savePromptParameter, 1 },
                                                            "SavePromptParameter", false));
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

// How long a save from another thread waits for the message thread to copy a changed tree.
constexpr int savedCopyWaitMilliseconds = 1000;
} // namespace

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      state (StateTree::createDefault()),
      debugger (state, postDebuggerTexts),
      parameters (*this, nullptr, "Orvane", createParameterLayout())
{
    lastSavedCopy = StateBlock::write (state);
    savedCopyIsCurrent = true;
    state.addListener (this);
}

OrvaneAudioProcessor::~OrvaneAudioProcessor()
{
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

    return layouts.getMainInputChannelSet() == output;
}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor()
{
    const auto user = ApiClient::readSession (ApiClient::getSessionFile (sessionFolderName));
    state.setProperty (StateIds::isLoggedIn, user.email.isNotEmpty() && user.token.isNotEmpty(), nullptr);

    return new OrvaneAudioProcessorEditor (*this, state, &creditUndoManager, &pageUndoManager);
}

bool OrvaneAudioProcessor::hasEditor() const { return true; }

double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }
bool OrvaneAudioProcessor::isMidiEffect() const { return false; }

int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}
const juce::String OrvaneAudioProcessor::getProgramName (int) { return "Default"; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (isMessageThread())
    {
        handleUpdateNowIfNeeded();   // a restore that is still waiting is applied first
        destData = StateBlock::write (state);

        const juce::ScopedLock lock (pendingLock);
        lastSavedCopy = destData;
        savedCopyIsCurrent = true;
        return;
    }

    {
        const juce::ScopedLock lock (pendingLock);

        if (pendingState.isValid())
        {
            destData = pendingBlock;
            return;
        }

        if (savedCopyIsCurrent)
        {
            destData = lastSavedCopy;
            return;
        }

        savedCopyRefreshed.reset();
    }

    // The tree changed since the last copy: the message thread makes a new one. When it is
    // busy (perhaps waiting for this very call) the last copy is returned.
    triggerAsyncUpdate();
    savedCopyRefreshed.wait (savedCopyWaitMilliseconds);

    const juce::ScopedLock lock (pendingLock);
    destData = pendingState.isValid() ? pendingBlock : lastSavedCopy;
}

void OrvaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto restored = StateBlock::read (data, sizeInBytes);

    if (! restored.isValid())
        return;

    if (isMessageThread())
    {
        {
            const juce::ScopedLock lock (pendingLock);
            pendingState = {};
            pendingBlock.reset();
        }

        applyRestoredState (restored);
        return;
    }

    {
        const juce::ScopedLock lock (pendingLock);
        pendingState = restored;
        pendingBlock = juce::MemoryBlock (data, (size_t) sizeInBytes);
        savedCopyIsCurrent = false;
    }

    triggerAsyncUpdate();
}

void OrvaneAudioProcessor::handleAsyncUpdate()
{
    juce::ValueTree restored;

    {
        const juce::ScopedLock lock (pendingLock);
        restored = pendingState;
    }

    if (restored.isValid())
    {
        applyRestoredState (restored);

        const juce::ScopedLock lock (pendingLock);

        if (pendingState == restored)   // a newer restore may have arrived meanwhile
        {
            pendingState = {};
            pendingBlock.reset();
        }
    }

    auto copy = StateBlock::write (state);

    const juce::ScopedLock lock (pendingLock);
    lastSavedCopy = std::move (copy);
    savedCopyIsCurrent = ! pendingState.isValid();

    if (savedCopyIsCurrent)
        cancelPendingUpdate();   // the changes made above are in this copy already

    savedCopyRefreshed.signal();
}

void OrvaneAudioProcessor::applyRestoredState (const juce::ValueTree& restored)
{
    state.copyPropertiesAndChildrenFrom (restored, nullptr);
    StateTree::addMissingDefaults (state);
}

void OrvaneAudioProcessor::markModified()
{
    state.setProperty (StateIds::updatedSinceLastSend, true, nullptr);

    if (auto* parameter = parameters.getParameter (StateIds::savePromptParameter))
    {
        parameter->setValueNotifyingHost (1.0f);
        parameter->setValueNotifyingHost (0.0f);
    }
}

void OrvaneAudioProcessor::treeChanged (bool marksModified)
{
    {
        const juce::ScopedLock lock (pendingLock);
        savedCopyIsCurrent = false;
    }

    triggerAsyncUpdate();

    if (marksModified)
        markModified();
}

void OrvaneAudioProcessor::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    treeChanged (property != StateIds::updatedSinceLastSend);
}

void OrvaneAudioProcessor::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    treeChanged (true);
}

void OrvaneAudioProcessor::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    treeChanged (true);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}
