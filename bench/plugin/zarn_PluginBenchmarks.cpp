// processBlock against an empty pass-through processor, the state save and restore of a
// project with 200 credits against JUCE's bare copyXmlToBinary / getXmlFromBinary, and, for a
// size n, the export, import and host save of three shapes: a project of n credits (a studio
// for every ten), one player in n sessions at n studios, and one session of n roles. Each of
// those rows reports its cost per credit (per role for the one-player shapes), beside saving and
// loading the same RIN document directly, and the peak memory of an import per KiB of its file.

#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/zarn_CreditIds.h"
#include "Credits/zarn_CreditTree.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateTree.h"
#include "../zarn_ChildMemory.h"

#include <benchmark/benchmark.h>

namespace
{
// The calling thread's floating-point control register, and its flush-to-zero and
// denormals-are-zero bits (x86 only; elsewhere both are 0).
#if defined(__SSE__)
    #include <xmmintrin.h>
constexpr unsigned int flushMask = 0x8040;
unsigned int readFpMode() { return _mm_getcsr(); }
void writeFpMode (unsigned int mode) { _mm_setcsr (mode); }
#else
constexpr unsigned int flushMask = 0;
unsigned int readFpMode() { return 0; }
void writeFpMode (unsigned int) {}
#endif

struct EmptyProcessor : public juce::AudioProcessor
{
    EmptyProcessor()
        : juce::AudioProcessor (BusesProperties()
                                    .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                    .withOutput ("Output", juce::AudioChannelSet::stereo(), true)) {}

    const juce::String getName() const override { return "Empty"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

// Both are called as a host calls them, through the base class, so the compiler can't drop the
// empty one. Argument 1 runs on a thread that flushes denormals already, as hosts' audio threads
// usually do; argument 0 on one that doesn't.
template <typename Processor>
void processBlock (benchmark::State& state)
{
    Processor concrete;
    juce::AudioProcessor* processor = &concrete;
    benchmark::DoNotOptimize (processor);
    processor->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::Random random (1);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 512; ++i)
            buffer.setSample (channel, i, random.nextFloat() - 0.5f);

    juce::MidiBuffer midi;

    const auto original = readFpMode();
    writeFpMode (state.range (0) != 0 ? (original | flushMask) : (original & ~flushMask));

    for (auto _ : state)
    {
        processor->processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }

    writeFpMode (original);
}

BENCHMARK_TEMPLATE (processBlock, EmptyProcessor)->Arg (1)->Arg (0);
BENCHMARK_TEMPLATE (processBlock, OrvaneAudioProcessor)->Arg (1)->Arg (0);

// A processor holding a project of 200 credits, each with its roles.
void addCredits (juce::ValueTree& root)
{
    auto credits = root.getChildWithName (StateIds::CreditGroup);

    for (int i = 0; i < 200; ++i)
    {
        juce::ValueTree credit (StateIds::Credit);
        credit.setProperty ("creditUUID", juce::Uuid().toString(), nullptr);
        credit.setProperty ("name", "Participant " + juce::String (i), nullptr);
        credit.setProperty ("legalName", "Legal Name " + juce::String (i), nullptr);
        credit.setProperty ("email", "person" + juce::String (i) + "@example.com", nullptr);
        credit.setProperty ("isUnion", i % 3 == 0, nullptr);
        credit.setProperty ("isReadyToLoad", true, nullptr);
        credit.setProperty ("notes", "Played on the second take & sang the bridge.", nullptr);

        for (int role = 0; role < 3; ++role)
        {
            juce::ValueTree roleTree ("Role");
            roleTree.setProperty ("role" + juce::String (role), "Guitar", nullptr);
            roleTree.setProperty ("studio", "Studio " + juce::String (role), nullptr);
            credit.appendChild (roleTree, nullptr);
        }

        credits.appendChild (credit, nullptr);
    }
}

void stateSave (benchmark::State& state)
{
    OrvaneAudioProcessor processor;
    addCredits (processor.getState());

    for (auto _ : state)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        benchmark::DoNotOptimize (block.getData());
    }
}

void juceCopyXmlToBinary (benchmark::State& state)
{
    OrvaneAudioProcessor processor;
    addCredits (processor.getState());

    for (auto _ : state)
    {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*processor.getState().createXml(), block);
        benchmark::DoNotOptimize (block.getData());
    }
}

juce::MemoryBlock savedProject()
{
    OrvaneAudioProcessor processor;
    addCredits (processor.getState());
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void stateRestore (benchmark::State& state)
{
    const auto block = savedProject();
    OrvaneAudioProcessor processor;

    for (auto _ : state)
        processor.setStateInformation (block.getData(), (int) block.getSize());
}

void juceGetXmlFromBinary (benchmark::State& state)
{
    const auto block = savedProject();

    for (auto _ : state)
    {
        auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
        benchmark::DoNotOptimize (xml.get());
    }
}

BENCHMARK (stateSave)->Unit (benchmark::kMillisecond);
BENCHMARK (juceCopyXmlToBinary)->Unit (benchmark::kMillisecond);
BENCHMARK (stateRestore)->Unit (benchmark::kMillisecond);
BENCHMARK (juceGetXmlFromBinary)->Unit (benchmark::kMillisecond);

// A project of n credits in the credit pages' layout: a studio for every ten credits, a
// publisher for every fifty, two session types a credit, a publisher for every fifth and a union
// session for every studio.
void addCreditProject (juce::ValueTree& root, int size)
{
    using namespace CreditIds;
    auto studios = root.getChildWithName (StateIds::StudioGroup);
    auto publishers = root.getChildWithName (StateIds::PublisherGroup);
    const auto numStudios = juce::jmax (1, size / 10);
    const auto numPublishers = juce::jmax (1, size / 50);
    auto sessions = root.getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent);

    for (int i = 0; i < numStudios; ++i)
    {
        studios.appendChild (CreditTree::createStudio ("Studio " + juce::String (i), "Canada"), nullptr);
        juce::ValueTree session ("Session" + juce::String (i));
        session.setProperty ("sessionStudio", "Studio " + juce::String (i), nullptr);
        session.setProperty ("sessionStartTime", "10:00 AM", nullptr);
        session.setProperty ("sessionEndTime", "1:00 PM", nullptr);
        sessions.appendChild (session, nullptr);
    }

    for (int i = 0; i < numPublishers; ++i)
        publishers.appendChild (CreditTree::createPublisher ("Publisher " + juce::String (i)), nullptr);

    for (int i = 0; i < size; ++i)
    {
        auto credit = CreditTree::addCredit (root);
        auto roles = credit.getChildWithName (RolesComponent);
        roles.setProperty (nameToAppear, "Participant " + juce::String (i), nullptr);
        roles.setProperty (nameLegal, "Legal Name " + juce::String (i), nullptr);
        credit.getChildWithName (EmailComponent).setProperty (email, "person" + juce::String (i) + "@example.com", nullptr);
        credit.setProperty (notes, "Played on the second take & sang the bridge.", nullptr);
        credit.setProperty (isUnion, i % 3 == 0, nullptr);

        juce::ValueTree group (StudioRolesComponent);
        group.setProperty (studioId, studios.getChild (i % numStudios)[studioId], nullptr);
        juce::ValueTree list (RolesList);
        juce::ValueTree vocals ("Artist-Vocals");
        vocals.setProperty (roleKey (0), "Lead Vocals", nullptr);
        juce::ValueTree mixing ("Mixing");
        mixing.setProperty (roleKey (0), "Mixing Engineer", nullptr);
        mixing.setProperty (roleKey (1), "Producer", nullptr);
        list.appendChild (vocals, nullptr);
        list.appendChild (mixing, nullptr);
        group.appendChild (list, nullptr);
        roles.appendChild (group, nullptr);

        if (i % 5 == 0)
        {
            juce::ValueTree publisher (publisherChild (0));
            publisher.setProperty (publisherName, "Publisher " + juce::String (i % numPublishers), nullptr);
            publisher.setProperty (pro, "ASCAP", nullptr);
            publisher.setProperty (split, 50.0, nullptr);
            credit.getChildWithName (SongWriterComponent).appendChild (publisher, nullptr);
        }
    }
}

// One credit with n roles: each at a studio and session type of its own, or all in one session.
void addOnePlayer (juce::ValueTree& root, int size, bool ownSessions)
{
    using namespace CreditIds;
    auto studios = root.getChildWithName (StateIds::StudioGroup);
    auto credit = CreditTree::addCredit (root);
    auto roles = credit.getChildWithName (RolesComponent);
    roles.setProperty (nameToAppear, "Session Player", nullptr);

    if (! ownSessions)
    {
        auto studio = CreditTree::createStudio ("Big Room", "Canada");
        studios.appendChild (studio, nullptr);
        juce::ValueTree group (StudioRolesComponent);
        group.setProperty (studioId, studio[studioId], nullptr);
        juce::ValueTree list (RolesList);
        juce::ValueTree session ("Mixing");

        for (int i = 0; i < size; ++i)
            session.setProperty (roleKey (i), "Role " + juce::String (i), nullptr);

        list.appendChild (session, nullptr);
        group.appendChild (list, nullptr);
        roles.appendChild (group, nullptr);
        return;
    }

    for (int i = 0; i < size; ++i)
    {
        auto studio = CreditTree::createStudio ("Room " + juce::String (i), "Canada");
        studios.appendChild (studio, nullptr);
        juce::ValueTree group (StudioRolesComponent);
        group.setProperty (studioId, studio[studioId], nullptr);
        juce::ValueTree list (RolesList);
        juce::ValueTree session ("_Take-" + juce::String (i));
        session.setProperty (roleKey (0), "Guitar", nullptr);
        list.appendChild (session, nullptr);
        group.appendChild (list, nullptr);
        roles.appendChild (group, nullptr);
    }
}

enum Shape
{
    project,
    onePlayerInManySessions,
    manyRolesInOneSession
};

juce::ValueTree stateOfShape (int shape, int size)
{
    auto root = StateTree::createDefault();

    if (shape == project)
        addCreditProject (root, size);
    else
        addOnePlayer (root, size, shape == onePlayerInManySessions);

    return root;
}

// The cost of one credit (of one role for the one-player shapes).
void perItem (benchmark::State& state)
{
    state.counters["per_item"] = benchmark::Counter ((double) state.range (1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

juce::File benchFile (const benchmark::State& state)
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("zarn_bridge_bench_" + juce::String (state.range (0)) + "_" + juce::String (state.range (1)) + ".rin");
}

void bridgeExport (benchmark::State& state)
{
    const auto root = stateOfShape ((int) state.range (0), (int) state.range (1));

    for (auto _ : state)
    {
        auto document = StateRinBridge::exportStateToRin (root);
        benchmark::DoNotOptimize (document.tree.getNumChildren());
    }

    perItem (state);
}

// Saving the exported document directly: what the export's own cost compares with.
void rinSave (benchmark::State& state)
{
    const auto document = StateRinBridge::exportStateToRin (stateOfShape ((int) state.range (0), (int) state.range (1)));
    const auto file = benchFile (state);

    for (auto _ : state)
        benchmark::DoNotOptimize (zarn::saveRinFile (document, file).wasOk());

    file.deleteFile();
    perItem (state);
}

void bridgeImport (benchmark::State& state)
{
    const auto document = StateRinBridge::exportStateToRin (stateOfShape ((int) state.range (0), (int) state.range (1)));
    OrvaneAudioProcessor processor;

    for (auto _ : state)
        benchmark::DoNotOptimize (StateRinBridge::importRinToState (document, processor.getState()).imported);

    perItem (state);
}

void rinLoad (benchmark::State& state)
{
    const auto file = benchFile (state);
    zarn::saveRinFile (StateRinBridge::exportStateToRin (stateOfShape ((int) state.range (0), (int) state.range (1))), file);

    for (auto _ : state)
    {
        auto result = zarn::loadRinFile (file);
        benchmark::DoNotOptimize (result.loaded);
    }

    file.deleteFile();
    perItem (state);
}

// The host's save of a processor holding the shape.
void projectStateSave (benchmark::State& state)
{
    OrvaneAudioProcessor processor;
    processor.getState().copyPropertiesAndChildrenFrom (stateOfShape ((int) state.range (0), (int) state.range (1)), nullptr);

    for (auto _ : state)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        benchmark::DoNotOptimize (block.getData());
    }

    perItem (state);
}

// The peak resident memory of loading and importing the shape's file, in a child process, per
// KiB of the file.
void importMemory (benchmark::State& state)
{
    const auto file = benchFile (state);
    zarn::saveRinFile (StateRinBridge::exportStateToRin (stateOfShape ((int) state.range (0), (int) state.range (1))), file);
    std::array<long, 3> figures {};

    for (auto _ : state)
    {
        figures = zarn::bench::measureInChild ([&] {
            OrvaneAudioProcessor processor;
            auto loaded = zarn::loadRinFile (file);
            benchmark::DoNotOptimize (StateRinBridge::importRinToState (loaded.rin, processor.getState()).imported);
            return zarn::bench::statusKiB ("VmRSS");
        });
    }

    const auto fileKiB = (double) file.getSize() / 1024.0;
    state.counters["file_KiB"] = fileKiB;
    state.counters["peak_KiB"] = (double) figures[0];
    state.counters["peak_per_file"] = (double) figures[0] / fileKiB;
    file.deleteFile();
}

void shapes (benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames ({ "shape", "n" });

    for (const auto size : { 1000, 4000, 16000 })
        benchmark->Args ({ project, size });

    for (const auto size : { 2500, 10000, 40000 })
        benchmark->Args ({ onePlayerInManySessions, size });

    for (const auto size : { 2500, 10000, 40000 })
        benchmark->Args ({ manyRolesInOneSession, size });

    benchmark->Unit (benchmark::kMillisecond);
}

BENCHMARK (bridgeExport)->Apply (shapes);
BENCHMARK (rinSave)->Apply (shapes);
BENCHMARK (bridgeImport)->Apply (shapes);
BENCHMARK (rinLoad)->Apply (shapes);
BENCHMARK (projectStateSave)->Apply (shapes);
BENCHMARK (importMemory)->Apply (shapes)->Iterations (1);
} // namespace

int main (int argc, char** argv)
{
    // The processor applies restores at once only on the message thread.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
