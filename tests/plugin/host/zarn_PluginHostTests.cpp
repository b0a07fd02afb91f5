// Loads the built VST3 bundle through JUCE's hosting classes, as a host does. Steinberg's
// validator is not available here; the properties it checks are read the same way.

#include "zarn_HostedPlugin.h"

#include <pluginterfaces/vst/ivstunits.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::host::hostedState;
using zarn::test::host::hostedStateHas;
using zarn::test::host::hostedTree;
using zarn::test::host::HostNotifications;
using zarn::test::host::hostStateBlock;
using zarn::test::host::loadPlugin;
using zarn::test::host::openEditor;
using zarn::test::host::probeOf;
using zarn::test::host::runPluginMessages;

/** True once the plug-in's editor shows a screen. The probe answers on the plug-in's message
    thread only, which is the host's once the editor's window is attached. */
bool editorShows (juce::AudioPluginInstance& instance)
{
    char answer[256] = {};
    auto* probe = probeOf (instance);
    return probe != nullptr && probe->step ("screens", answer, (int) sizeof (answer)) && answer[0] != 0;
}

// Same types, properties (in any order) and children (in order).
bool sameTree (const juce::ValueTree& a, const juce::ValueTree& b)
{
    if (a.getType() != b.getType() || a.getNumProperties() != b.getNumProperties() || a.getNumChildren() != b.getNumChildren())
        return false;

    for (int i = 0; i < a.getNumProperties(); ++i)
        if (! b.hasProperty (a.getPropertyName (i)) || b[a.getPropertyName (i)] != a[a.getPropertyName (i)])
            return false;

    for (int i = 0; i < a.getNumChildren(); ++i)
        if (! sameTree (a.getChild (i), b.getChild (i)))
            return false;

    return true;
}

// The names in the program list the plug-in publishes to VST3 hosts. JUCE's host only reads
// them when there is a program-change parameter, so they are read from the plug-in's unit
// information directly.
juce::StringArray publishedProgramNames (juce::AudioPluginInstance& instance)
{
    struct Visitor : public juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            Steinberg::Vst::IUnitInfo* units = nullptr;

            if (client.getIComponentPtr()->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units) != Steinberg::kResultOk
                || units == nullptr)
                return;

            for (Steinberg::int32 list = 0; list < units->getProgramListCount(); ++list)
            {
                Steinberg::Vst::ProgramListInfo info {};

                if (units->getProgramListInfo (list, info) != Steinberg::kResultOk)
                    continue;

                for (Steinberg::int32 program = 0; program < info.programCount; ++program)
                {
                    Steinberg::Vst::String128 name {};
                    units->getProgramName (info.id, program, name);
                    names.add (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) name)));
                }
            }

            units->release();
        }

        juce::StringArray names;
    };

    Visitor visitor;
    instance.getExtensions (visitor);
    return visitor.names;
}

// The plug-in's own parameter on the host's side (the VST3 wrapper adds a bypass).
juce::AudioProcessorParameter* savePromptParameter (juce::AudioPluginInstance& instance)
{
    for (auto* parameter : instance.getParameters())
        if (parameter != instance.getBypassParameter())
            return parameter;

    return nullptr;
}

struct HostTest : public ::testing::Test
{
    void SetUp() override
    {
        plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr) << "could not load " << ZARN_PLUGIN_BUNDLE;
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();

        plugin.reset();
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (HostTest, PublishesItsIdentityBusesProgramAndParameter)
{
    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.name, "QuenbrookPlus");
    EXPECT_EQ (description.manufacturerName, "Orvane");
    EXPECT_EQ (description.version, "1.0.4");
    EXPECT_TRUE (description.category.contains ("Fx"));
    EXPECT_FALSE (description.isInstrument);
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_TRUE (plugin->hasEditor());

    // One program, with a name: validators reject a program list whose entry has none.
    const auto programs = publishedProgramNames (*plugin);
    ASSERT_EQ (programs.size(), 1);
    EXPECT_TRUE (programs[0].isNotEmpty());

    ASSERT_EQ (plugin->getBusCount (true), 1);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getBus (true, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (plugin->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (plugin->getBus (true, 0)->isEnabled());

    const auto layout = [] (juce::AudioChannelSet in, juce::AudioChannelSet out) {
        juce::AudioProcessor::BusesLayout buses;
        buses.inputBuses.add (in);
        buses.outputBuses.add (out);
        return buses;
    };

    // While the plug-in is inactive the host asks the plug-in itself about each layout.
    plugin->releaseResources();
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layout (juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono())));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layout (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout (juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::create5point1())));

    // The one parameter of the plug-in, besides the bypass the VST3 wrapper adds.
    juce::Array<juce::AudioProcessorParameter*> own;

    for (auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter())
            own.add (parameter);

    ASSERT_EQ (own.size(), 1);
    EXPECT_EQ (own[0]->getName (100), "SavePromptParameter");
    EXPECT_EQ (own[0]->getDefaultValue(), 0.0f);
    EXPECT_EQ (own[0]->getValue(), 0.0f);
    EXPECT_FALSE (own[0]->isAutomatable()); // it only announces changes
    EXPECT_FALSE (own[0]->isMetaParameter());
    EXPECT_EQ (own[0]->getNumSteps(), 2);
    EXPECT_EQ (own[0]->getLabel(), "");

    // The state the host keeps is the plug-in's block holding the whole default tree.
    EXPECT_TRUE (hostedStateHas (*plugin, "<root currentComponent=\"CreditScreenComponent\""));
    EXPECT_TRUE (hostedStateHas (*plugin, "<PublisherGroup/></root>"));
}

TEST_F (HostTest, NoiseComesOutBitForBitWhileTheEditorOpensAndParametersChange)
{
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 }, mismatches { 0 };

    std::thread audio ([&] {
        juce::Random random (1234);
        juce::AudioBuffer<float> buffer (2, 512), original (2, 512);
        juce::MidiBuffer midi;

        while (running)
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < 512; ++i)
                    buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

            // A few denormals too: they pass through like any other sample.
            buffer.setSample (0, 7, 1.0e-40f);
            original.makeCopyOf (buffer);
            plugin->processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                if (std::memcmp (buffer.getReadPointer (channel), original.getReadPointer (channel), 512 * sizeof (float)) != 0)
                    ++mismatches;

            ++blocks;
        }
    });

    std::thread automation ([&] {
        juce::AudioProcessorParameter* parameter = nullptr;

        for (auto* candidate : plugin->getParameters())
            if (candidate != plugin->getBypassParameter())
                parameter = candidate;

        if (parameter == nullptr)
            return;

        for (int i = 0; running && i < 2000; ++i)
        {
            parameter->setValueNotifyingHost ((i % 2) == 0 ? 1.0f : 0.0f);
            juce::Thread::sleep (1);
        }
    });

    for (int round = 0; round < 2; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->setVisible (true);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        EXPECT_TRUE (pumpMessagesUntil ([&] { return editorShows (*plugin) && editor->getWidth() == 451 && editor->getHeight() == 700; }));
        EXPECT_EQ (editor->getWidth(), 451);
        EXPECT_EQ (editor->getHeight(), 700);
        editor.reset();
        runPluginMessages (*plugin);
    }

    running = false;
    audio.join();
    automation.join();

    EXPECT_GT (blocks.load(), 10);
    EXPECT_EQ (mismatches.load(), 0);
}

TEST_F (HostTest, StateOfOneInstanceRestoresIntoAnother)
{
    const auto block = hostStateBlock ("Restored Song", "SamplesComponent");
    plugin->setStateInformation (block.getData(), (int) block.getSize());
    runPluginMessages (*plugin); // applied, with the groups the block lacks

    juce::MemoryBlock hosted;
    plugin->getStateInformation (hosted);

    auto second = loadPlugin();
    ASSERT_NE (second, nullptr);
    second->setStateInformation (hosted.getData(), (int) hosted.getSize());
    runPluginMessages (*second);

    const auto first = hostedState (*plugin);
    EXPECT_NE (first.find ("song=\"Restored Song\""), std::string::npos);
    EXPECT_NE (first.find ("currentComponent=\"SamplesComponent\""), std::string::npos);
    const auto restored = hostedTree (*second);
    ASSERT_TRUE (restored.isValid());
    EXPECT_TRUE (sameTree (restored, hostedTree (*plugin)));
    EXPECT_EQ (restored.getNumChildren(), 5);
    second->releaseResources();
}

TEST_F (HostTest, RestoreFromAnotherThreadWhileTheEditorIsOpenReachesTheTree)
{
#if JUCE_DEBUG
    // Acting as a host that restores off the message thread, the test makes JUCE's own host and
    // VST3 wrapper assert on that forbidden call; the plug-in's side is covered by the
    // processor's RestoreFromAnotherThreadIsAppliedOnTheMessageThread.
    GTEST_SKIP() << "JUCE asserts on a host calling the state methods off the message thread";
#endif

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return editorShows (*plugin); }));

    const auto block = hostStateBlock ("From A Thread", "LyricsComponent");
    std::atomic<bool> done { false };

    // The host's thread restores while the message loop keeps running, as in a host (JUCE's
    // VST3 wrapper hands parts of a restore to the message thread and waits for it).
    std::thread host ([&] {
        plugin->setStateInformation (block.getData(), (int) block.getSize());
        done = true;
    });

    EXPECT_TRUE (pumpMessagesUntil ([&] { return done.load(); })) << "the restore did not return";

    while (! done) // joined whatever happens: the loop runs on until the thread ends
        pumpMessagesUntil ([&] { return done.load(); });

    host.join();

    runPluginMessages (*plugin);
    EXPECT_TRUE (hostedStateHas (*plugin, "song=\"From A Thread\""));
    // Missing groups came back with their defaults.
    EXPECT_TRUE (hostedStateHas (*plugin, "<LyricsGroup lyrics=\"\" isExplicit=\"0\"/>"));

    editor.reset();
    runPluginMessages (*plugin);
}

/** The parameters a host may automate, which validators expect back from a restore; the
    bypass that JUCE's VST3 wrapper adds is one, the plug-in's own is not. */
juce::Array<juce::AudioProcessorParameter*> automatableParameters (juce::AudioPluginInstance& instance)
{
    juce::Array<juce::AudioProcessorParameter*> parameters;

    for (auto* parameter : instance.getParameters())
        if (parameter->isAutomatable())
            parameters.add (parameter);

    return parameters;
}

TEST_F (HostTest, RestoreGivesTheProjectBackAndTellsTheHostNothingWithTheEditorOpenOrClosed)
{
    auto* parameter = savePromptParameter (*plugin);
    ASSERT_NE (parameter, nullptr);

    // A project to restore: an edited song, saved while the host had the parameter at 1.
    const auto song = hostStateBlock ("Contract Song", "CreditScreenComponent");
    plugin->setStateInformation (song.getData(), (int) song.getSize());
    runPluginMessages (*plugin);
    parameter->setValue (1.0f);
    juce::MemoryBlock project;
    plugin->getStateInformation (project);
    ASSERT_TRUE (hostedStateHas (*plugin, "song=\"Contract Song\""));
    EXPECT_FALSE (hostedStateHas (*plugin, "savePromptParameter"));

    HostNotifications notifications (*plugin);
    juce::StringArray firstRun;

    for (const bool editorOpen : { false, true, false })
    {
        SCOPED_TRACE (editorOpen ? "editor open" : "editor closed");
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        if (editorOpen)
        {
            editor = openEditor (*plugin);
            ASSERT_NE (editor, nullptr);
            ASSERT_TRUE (pumpMessagesUntil ([&] { return editorShows (*plugin); }));
        }

        parameter->setValue (0.0f); // set before the restore, as a validator does
        runPluginMessages (*plugin);
        int offThread = 0;
        notifications.take (offThread);

        plugin->setStateInformation (project.getData(), (int) project.getSize());

        // Nothing arrives late. A late change would come from a message either side posted, run
        // here, or from a timer: the pause spans several ticks of the host's 60 Hz one that
        // hands the plug-in the values set off the message thread.
        runPluginMessages (*plugin);
        pumpMessages (100);
        EXPECT_EQ (parameter->getValue(), 0.0f); // no part of the project

        juce::MemoryBlock again;
        plugin->getStateInformation (again);
        EXPECT_TRUE (again == project) << "returned state differs from the one restored";

        // Loading a project is no edit of it: the host hears of no change of the state and no
        // move of the parameter (the formats may pass the values on as they are, the same each
        // time), all on its message thread.
        const auto seen = notifications.take (offThread);
        EXPECT_EQ (offThread, 0) << seen.joinIntoString (", ");
        EXPECT_FALSE (seen.contains ("state")) << seen.joinIntoString (", ");
        EXPECT_FALSE (seen.joinIntoString (",").contains ("=1")) << seen.joinIntoString (", ");

        if (firstRun.isEmpty())
            firstRun = seen;
        else
            EXPECT_EQ (seen, firstRun);

        editor.reset();
        runPluginMessages (*plugin);
    }
}

// What a validator checks: every parameter set to random values, the state saved, the
// parameters changed, the state restored; each parameter a host may automate comes back as the
// host had set it. The bypass that JUCE's VST3 wrapper adds is kept by the wrapper as on or off:
// it comes back on or off as set.
TEST_F (HostTest, EveryAutomatableParameterComesBackAsTheHostSetItWithTheEditorOpenOrClosed)
{
    juce::Random random (4620);
    const auto& parameters = plugin->getParameters();
    const auto automatable = automatableParameters (*plugin);
    ASSERT_GE (parameters.size(), 2);
    ASSERT_FALSE (automatable.isEmpty());

    for (const bool editorOpen : { false, true })
    {
        SCOPED_TRACE (editorOpen ? "editor open" : "editor closed");
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        if (editorOpen)
        {
            editor = openEditor (*plugin);
            ASSERT_NE (editor, nullptr);
            ASSERT_TRUE (pumpMessagesUntil ([&] { return editorShows (*plugin); }));
        }

        for (int round = 0; round < 10; ++round)
        {
            std::vector<float> set;

            for (auto* parameter : parameters)
            {
                set.push_back (random.nextFloat());
                parameter->setValue (set.back());
            }

            juce::MemoryBlock block;
            plugin->getStateInformation (block);

            for (auto* parameter : parameters)
                parameter->setValue (random.nextFloat());

            plugin->setStateInformation (block.getData(), (int) block.getSize());
            runPluginMessages (*plugin); // and what the restore posted leaves them so

            for (auto* parameter : automatable)
            {
                SCOPED_TRACE (parameter->getName (100) + ", round " + juce::String (round));
                const auto expected = set[(size_t) parameters.indexOf (parameter)];

                if (parameter == plugin->getBypassParameter())
                    EXPECT_EQ (parameter->getValue() >= 0.5f, expected >= 0.5f);
                else
                    EXPECT_EQ (parameter->getValue(), expected);
            }
        }

        editor.reset();
        runPluginMessages (*plugin);
    }
}

/** A host's transport that is playing. */
struct PlayingTransport : public juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (true);
        position.setTimeInSamples (samples);
        position.setBpm (120.0);
        return position;
    }

    juce::int64 samples = 0;
};

// A validator's groups in the order one of its seeds runs them on one instance: blocks processed
// at each rate and size while parameters are set (JUCE's VST3 wrapper hands a value set from
// the host's side to the plug-in only while the last block said the host was not playing), then
// values set with no block after (the editor and information groups), then the state's
// restoration: each parameter a host may automate comes back within 0.1 of the host's value.
// Afterwards an edit in the window still makes the host offer to save.
TEST_F (HostTest, InTheValidatorsOrderEveryAutomatableParameterComesBackAndEditsStillReachTheHost)
{
    PlayingTransport transport;
    plugin->setPlayHead (&transport);
    juce::Random random (5);
    const auto& parameters = plugin->getParameters();
    juce::Array<juce::AudioProcessorParameter*> checked;

    for (auto* parameter : automatableParameters (*plugin))
        if (parameter != plugin->getBypassParameter()) // validators leave the bypass out
            checked.add (parameter);

    const auto setAll = [&] {
        for (auto* parameter : parameters)
            if (parameter != plugin->getBypassParameter())
                parameter->setValue (random.nextFloat());
    };

    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        for (const auto size : { 64, 512, 1024 })
        {
            plugin->releaseResources();
            plugin->prepareToPlay (rate, size);
            juce::AudioBuffer<float> buffer (2, size);
            juce::MidiBuffer midi;

            for (int block = 0; block < 4; ++block)
            {
                setAll();
                buffer.clear();
                plugin->processBlock (buffer, midi);
                transport.samples += size;
            }
        }
    }

    setAll(); // no block after these

    juce::MemoryBlock original;
    plugin->getStateInformation (original);
    std::vector<float> remembered;

    for (auto* parameter : checked)
        remembered.push_back (parameter->getValue());

    setAll();
    plugin->setStateInformation (original.getData(), (int) original.getSize());
    runPluginMessages (*plugin);

    for (int i = 0; i < checked.size(); ++i)
    {
        SCOPED_TRACE (checked[i]->getName (100));
        EXPECT_NEAR (checked[i]->getValue(), remembered[(size_t) i], 0.1f);
    }

    // An edit, with the transport still playing: the host hears of the parameter's move and of
    // the changed state, and the state holds the edit.
    HostNotifications notifications (*plugin);
    auto editor = openEditor (*plugin);
    ASSERT_NE (editor, nullptr);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return editorShows (*plugin); }));
    runPluginMessages (*plugin);
    int offThread = 0;
    notifications.take (offThread);

    char answer[256] = {};
    ASSERT_TRUE (probeOf (*plugin)->step ("type\tCreditScreenComponent > TextEditor@115,76,274,31\tEdited Song", answer, (int) sizeof (answer)))
        << answer;
    // Typed text reaches the project once the box is left.
    ASSERT_TRUE (probeOf (*plugin)->step ("key\tCreditScreenComponent > TextEditor@115,76,274,31\treturn", answer, (int) sizeof (answer)))
        << answer;
    runPluginMessages (*plugin);
    const auto seen = notifications.take (offThread);
    const auto own = juce::String (parameters.indexOf (savePromptParameter (*plugin)));
    EXPECT_TRUE (seen.contains (own + "=1") && seen.contains (own + "=0")) << seen.joinIntoString (", ");
    EXPECT_TRUE (seen.contains ("state")) << seen.joinIntoString (", ");
    EXPECT_TRUE (hostedStateHas (*plugin, "song=\"Edited Song\""));

    editor.reset();
    runPluginMessages (*plugin);
    plugin->setPlayHead (nullptr);
}
} // namespace
