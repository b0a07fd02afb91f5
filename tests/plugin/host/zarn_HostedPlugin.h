#pragma once

#include "zarn_TestSupport.h"

#include "Editor/zarn_EditorProbe.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <gtest/gtest.h>

namespace zarn::test::host
{
/** The plug-in's probe, reached through its VST3 component; nullptr when the bundle was built
    without it. */
inline EditorProbe* probeOf (juce::AudioPluginInstance& instance)
{
    struct Visitor : public juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            void* found = nullptr;

            if (client.getIComponentPtr()->queryInterface (EditorProbe::identifier, &found) == Steinberg::kResultOk)
                probe = static_cast<EditorProbe*> (found);
        }

        EditorProbe* probe = nullptr;
    };

    Visitor visitor;
    instance.getExtensions (visitor);
    return visitor.probe;
}

/** Runs the message loop until every message posted to the hosted plug-in's own queue before
    the call has run, with what those posted, then the host's posted messages; fails the test
    when that takes longer than the deadline. The plug-in has its own copy of JUCE and its own
    queue, which zarn::test::runPostedMessages does not wait for: while no editor is open a
    thread of the plug-in runs it, while one is the host's message loop does. */
inline void runPluginMessages (EditorProbe& probe, int timeoutMilliseconds = waitDeadlineMilliseconds)
{
    char answer[64] = {};

    if (! probe.step ("post", answer, (int) sizeof (answer)))
    {
        ADD_FAILURE() << "The plug-in took no marker: " << answer;
        return;
    }

    const auto marker = juce::String (answer).getIntValue();
    const bool ran = pumpMessagesUntil (
        [&] { return probe.step ("ran", answer, (int) sizeof (answer)) && juce::String (answer).getIntValue() >= marker; },
        timeoutMilliseconds);

    if (! ran)
        ADD_FAILURE() << "The plug-in's posted messages did not run within " << timeoutMilliseconds << " ms";

    runPostedMessages (timeoutMilliseconds);
}

inline void runPluginMessages (juce::AudioPluginInstance& instance, int timeoutMilliseconds = waitDeadlineMilliseconds)
{
    if (auto* probe = probeOf (instance))
        runPluginMessages (*probe, timeoutMilliseconds);
    else
        ADD_FAILURE() << "The bundle was built without its editor probe";
}

/** A built bundle, loaded and prepared as a host does; nullptr when it does not load. By default
    the test build of the plug-in, which also answers the editor probe. */
inline std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::String& bundle = ZARN_PLUGIN_BUNDLE)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle);

    if (types.size() != 1)
        return {};

    juce::String error;
    auto instance = format.createInstanceFromDescription (*types[0], 44100.0, 512, error);

    if (instance != nullptr)
    {
        instance->enableAllBuses();
        instance->prepareToPlay (44100.0, 512);
    }

    return instance;
}
// The plug-in's own blocks inside the host's state of the plug-in, as raw bytes.
inline std::string hostedState (juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock block;
    instance.getStateInformation (block);

    std::string bytes;

    if (auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()))
    {
        for (auto* child : xml->getChildIterator())
        {
            juce::MemoryBlock decoded;
            decoded.fromBase64Encoding (child->getAllSubText());
            bytes.append (static_cast<const char*> (decoded.getData()), decoded.getSize());
        }
    }

    return bytes;
}

// The tree in the plug-in's block of a host state.
inline juce::ValueTree hostedTree (juce::AudioPluginInstance& instance)
{
    const auto bytes = hostedState (instance);

    if (auto xml = juce::AudioProcessor::getXmlFromBinary (bytes.data(), (int) bytes.size()))
        return juce::ValueTree::fromXml (*xml);

    return {};
}

inline bool hostedStateHas (juce::AudioPluginInstance& instance, const std::string& text)
{
    return hostedState (instance).find (text) != std::string::npos;
}

/** The plug-in's editor opened in a window of its own, as a host opens it. */
inline std::unique_ptr<juce::AudioProcessorEditor> openEditor (juce::AudioPluginInstance& instance)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (instance.createEditorIfNeeded());

    if (editor != nullptr)
    {
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
    }

    return editor;
}

/** A host state holding a plug-in block of the tree, as JUCE's VST3 host keeps a plug-in's
    state: the component state in Base64. */
inline juce::MemoryBlock hostStateOf (const juce::ValueTree& root)
{
    juce::MemoryBlock pluginBlock;
    juce::AudioProcessor::copyXmlToBinary (*root.createXml(), pluginBlock);

    juce::XmlElement hostState ("VST3PluginState");
    hostState.createNewChildElement ("IComponent")->addTextElement (pluginBlock.toBase64Encoding());

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (hostState, block);
    return block;
}

/** A host state holding a plug-in block of a tree with the song and screen only. */
inline juce::MemoryBlock hostStateBlock (const juce::String& song, const juce::String& screen)
{
    juce::ValueTree root ("root");
    root.setProperty ("currentComponent", screen, nullptr);
    juce::ValueTree credits ("CreditGroup");
    credits.setProperty ("song", song, nullptr);
    root.appendChild (credits, nullptr);
    return hostStateOf (root);
}

// Every parameter notification the host receives, with the thread it arrives on, and each
// time the plug-in tells the host that its state changed (the "state" entries).
struct HostNotifications : public juce::AudioProcessorListener
{
    explicit HostNotifications (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostNotifications() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        const juce::ScopedLock lock (mutex);
        seen.add (juce::String (index) + "=" + juce::String (value));
        offMessageThread += juce::MessageManager::getInstance()->isThisTheMessageThread() ? 0 : 1;
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (! details.nonParameterStateChanged)
            return;

        const juce::ScopedLock lock (mutex);
        seen.add ("state");
    }

    juce::StringArray take (int& offThread)
    {
        const juce::ScopedLock lock (mutex);
        offThread = offMessageThread;
        offMessageThread = 0;
        auto result = seen;
        seen.clear();
        return result;
    }

    juce::AudioProcessor& processor;
    juce::CriticalSection mutex;
    juce::StringArray seen;
    int offMessageThread = 0;
};

} // namespace zarn::test::host
