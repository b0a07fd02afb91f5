// processBlock against an empty pass-through processor, the state save and restore of a
// project with 200 credits against JUCE's bare copyXmlToBinary / getXmlFromBinary, and the
// export and import of a 200-credit project against saving and loading the same RIN document.

#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/zarn_CreditIds.h"
#include "Credits/zarn_CreditTree.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateTree.h"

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

// A project of 200 credits in the credit pages' layout: ten studios, five publishers, two
// session types a credit, a publisher for every fifth.
void addCreditProject (juce::ValueTree& root)
{
    using namespace CreditIds;
    auto studios = root.getChildWithName (StateIds::StudioGroup);
    auto publishers = root.getChildWithName (StateIds::PublisherGroup);

    for (int i = 0; i < 10; ++i)
        studios.appendChild (CreditTree::createStudio ("Studio " + juce::String (i), "Canada"), nullptr);

    for (int i = 0; i < 5; ++i)
        publishers.appendChild (CreditTree::createPublisher ("Publisher " + juce::String (i)), nullptr);

    for (int i = 0; i < 200; ++i)
    {
        auto credit = CreditTree::addCredit (root);
        auto roles = credit.getChildWithName (RolesComponent);
        roles.setProperty (nameToAppear, "Participant " + juce::String (i), nullptr);
        roles.setProperty (nameLegal, "Legal Name " + juce::String (i), nullptr);
        credit.getChildWithName (EmailComponent).setProperty (email, "person" + juce::String (i) + "@example.com", nullptr);
        credit.setProperty (notes, "Played on the second take & sang the bridge.", nullptr);

        juce::ValueTree group (StudioRolesComponent);
        group.setProperty (studioId, studios.getChild (i % 10)[studioId], nullptr);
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
            publisher.setProperty (publisherName, "Publisher " + juce::String (i % 5), nullptr);
            publisher.setProperty (split, 50.0, nullptr);
            credit.getChildWithName (SongWriterComponent).appendChild (publisher, nullptr);
        }
    }
}

juce::ValueTree creditProject()
{
    auto root = StateTree::createDefault();
    addCreditProject (root);
    return root;
}

juce::File benchFile()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zarn_bridge_bench.rin");
}

void bridgeExport (benchmark::State& state)
{
    const auto root = creditProject();

    for (auto _ : state)
    {
        auto document = StateRinBridge::exportStateToRin (root);
        benchmark::DoNotOptimize (document.tree.getNumChildren());
    }
}

void rinSave (benchmark::State& state)
{
    const auto document = StateRinBridge::exportStateToRin (creditProject());

    for (auto _ : state)
        benchmark::DoNotOptimize (zarn::saveRinFile (document, benchFile()).wasOk());
}

void bridgeImport (benchmark::State& state)
{
    const auto document = StateRinBridge::exportStateToRin (creditProject());
    OrvaneAudioProcessor processor;

    for (auto _ : state)
        StateRinBridge::importRinToState (document, processor.getState());
}

void rinLoad (benchmark::State& state)
{
    zarn::saveRinFile (StateRinBridge::exportStateToRin (creditProject()), benchFile());

    for (auto _ : state)
    {
        auto result = zarn::loadRinFile (benchFile());
        benchmark::DoNotOptimize (result.loaded);
    }
}

BENCHMARK (bridgeExport)->Unit (benchmark::kMillisecond);
BENCHMARK (rinSave)->Unit (benchmark::kMillisecond);
BENCHMARK (bridgeImport)->Unit (benchmark::kMillisecond);
BENCHMARK (rinLoad)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    // The processor applies restores at once only on the message thread.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchFile().deleteFile();
    return 0;
}
