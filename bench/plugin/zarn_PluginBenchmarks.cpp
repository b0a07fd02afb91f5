// The plug-in's benchmarks. Build and run (the RIN import's rows write files to the temporary
// folder; keep to two cores so others can build):
//
//   ZARN_BUILD_DIR=build-bench ZARN_CMAKE_ARGS="-DZARN_BUILD_BENCHMARKS=ON -DZARN_BUILD_TESTS=OFF"
//       scripts/build --target plugin_benchmarks   (one command)
//   taskset -c 4,5 build-bench/bench/plugin/plugin_benchmarks [--benchmark_filter=REGEX]
//   taskset -c 4,5 build-bench/bench/plugin/plugin_benchmarks --size=N   (one size: N, 4N, 16N)
//
// Rows: processBlock against an empty pass-through processor; the state save and restore of a
// project of 200 credits against JUCE's bare copyXmlToBinary / getXmlFromBinary; and, for sizes
// n, 4n and 16n (1,000 / 4,000 / 16,000 unless --size is given), the export, import, host save
// (getStateInformation) and host restore (setStateInformation) of four shapes:
//   shape 0  a project of n credits, a studio for every ten credits and a publisher for every fifty;
//   shape 1  one player in n sessions, each at a studio of its own;
//   shape 2  one player in n session types of one studio (not run: the RIN writer lists every
//            contributor of a studio in each of its sessions, n * n of them);
//   shape 3  one player with n roles in one session node;
//   shape 4  one player in one session whose type of its own is n characters long.
// Each of those rows reports per_item, its cost per credit (per role for the one-player shapes,
// per character of the type for shape 4):
// linear means per_item at 4n within 1.5x of n. rinSave and rinLoad save and load the same RIN
// document directly, for comparison; rinImport loads the file as the import does and imports
// it. importMemory gives the peak resident memory of loading and
// importing the shape's file in a child process, per KiB of the file; importLimit does the same
// for files of plain participants around the import's limits, beside the peak of the reader's
// parse alone, and says whether the import took place (imported 1) or was refused (0, with the
// message as the row's label). hostRestore restores projects of the credit pages' layout in
// turn, with the window closed or open on the credit list (run it on a display with a window
// manager, for instance openbox under xvfb-run).

#include "Credits/Model/zarn_SessionTypeKey.h"
#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateTree.h"
#include "Processor/zarn_StateXml.h"
#include "../zarn_ChildMemory.h"

#include <benchmark/benchmark.h>

namespace juce
{
// JUCE's dispatch of what is waiting (posted messages, window events), which
// MessageManager::runDispatchLoopUntil wraps only in builds with modal loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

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

enum Shape
{
    project,
    onePlayerAtManyStudios,
    onePlayerInManySessionTypes,
    manyRolesInOneSession,
    longSessionType
};

// One credit with n roles: each in a session at a studio of its own, each in a session type of
// its own at one studio, or all in one session; or with one role in a session of a type n
// characters long, of letters, spaces, marks and characters beyond ASCII.
void addOnePlayer (juce::ValueTree& root, int size, int shape)
{
    using namespace CreditIds;
    auto studios = root.getChildWithName (StateIds::StudioGroup);
    auto credit = CreditTree::addCredit (root);
    auto roles = credit.getChildWithName (RolesComponent);
    roles.setProperty (nameToAppear, "Session Player", nullptr);

    if (shape == onePlayerAtManyStudios)
    {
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

        return;
    }

    auto studio = CreditTree::createStudio ("Big Room", "Canada");
    studios.appendChild (studio, nullptr);
    juce::ValueTree group (StudioRolesComponent);
    group.setProperty (studioId, studio[studioId], nullptr);
    juce::ValueTree list (RolesList);

    if (shape == onePlayerInManySessionTypes)
    {
        for (int i = 0; i < size; ++i)
        {
            juce::ValueTree session ("_Take-" + juce::String (i));
            session.setProperty (roleKey (0), "Guitar", nullptr);
            list.appendChild (session, nullptr);
        }
    }
    else if (shape == longSessionType)
    {
        const auto piece = juce::String (juce::CharPointer_UTF8 ("Take [\xc3\xa9\xf0\x9f\x8e\xb5]"));
        const auto type = juce::String::repeatedString (piece, size / piece.length() + 1).substring (0, size);
        juce::ValueTree session (SessionTypeKey::encode (type));
        session.setProperty (roleKey (0), "Guitar", nullptr);
        list.appendChild (session, nullptr);
    }
    else
    {
        std::vector<std::pair<juce::Identifier, juce::String>> properties;

        for (int i = 0; i < size; ++i)
            properties.emplace_back (roleKey (i), "Role " + juce::String (i));

        list.appendChild (StateXml::makeNode ("Mixing", properties), nullptr);
    }

    group.appendChild (list, nullptr);
    roles.appendChild (group, nullptr);
}

juce::ValueTree stateOfShape (int shape, int size)
{
    auto root = StateTree::createDefault();

    if (shape == project)
        addCreditProject (root, size);
    else
        addOnePlayer (root, size, shape);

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

// Loading the file for the import and importing it, as the plug-in's import does: what it costs
// beside rinLoad.
void rinImport (benchmark::State& state)
{
    const auto file = benchFile (state);
    zarn::saveRinFile (StateRinBridge::exportStateToRin (stateOfShape ((int) state.range (0), (int) state.range (1))), file);
    OrvaneAudioProcessor processor;

    for (auto _ : state)
    {
        auto loaded = StateRinBridge::loadForImport (file);
        benchmark::DoNotOptimize (StateRinBridge::importRinToState (loaded.rin, processor.getState()).imported);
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

// The host's restore of the block saved from a processor holding the shape.
void projectStateRestore (benchmark::State& state)
{
    juce::MemoryBlock block;

    {
        OrvaneAudioProcessor source;
        source.getState().copyPropertiesAndChildrenFrom (stateOfShape ((int) state.range (0), (int) state.range (1)), nullptr);
        source.getStateInformation (block);
    }

    OrvaneAudioProcessor processor;

    for (auto _ : state)
        processor.setStateInformation (block.getData(), (int) block.getSize());

    perItem (state);
}

// Runs what the message thread has waiting: posted messages, repaints, window events.
void runWaitingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

// The blocks of two projects of n credits in the credit pages' layout, with other names and
// roles; or, with empty set, of the fresh project and the first one.
std::array<juce::MemoryBlock, 2> twoProjects (int size, bool empty)
{
    std::array<juce::MemoryBlock, 2> blocks;

    for (int i = 0; i < 2; ++i)
    {
        OrvaneAudioProcessor source;

        if (i == 0 || ! empty)
        {
            auto root = stateOfShape (project, size);

            if (i == 1)
                for (auto credit : root.getChildWithName (StateIds::CreditGroup))
                    credit.getChildWithName (CreditIds::RolesComponent)
                        .setProperty (CreditIds::nameToAppear, "Other " + juce::Uuid().toString().substring (0, 8), nullptr);

            source.getState().copyPropertiesAndChildrenFrom (root, nullptr);
        }

        source.getStateInformation (blocks[(size_t) i]);
    }

    return blocks;
}

// A host's restore of a project of n credits with the plug-in's window closed (argument 0) or
// open on the credit list (1), restoring two projects in turn: two of n credits, or (empty 1)
// the fresh project and one of n credits. What the restore posted (repaints, window events)
// runs between the iterations, outside the time. The window needs a display with a window
// manager (JUCE asks for atoms that one makes).
void hostRestore (benchmark::State& state)
{
    const auto blocks = twoProjects ((int) state.range (0), state.range (2) != 0);
    OrvaneAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<juce::DocumentWindow> window;

    if (state.range (1) != 0)
    {
        editor.reset (processor.createEditor());
        window = std::make_unique<juce::DocumentWindow> ("restore", juce::Colours::black, 0, true);
        window->setContentNonOwned (editor.get(), true);
        window->setVisible (true);
    }

    processor.setStateInformation (blocks[1].getData(), (int) blocks[1].getSize());
    runWaitingMessages();
    size_t next = 0;

    for (auto _ : state)
    {
        processor.setStateInformation (blocks[next].getData(), (int) blocks[next].getSize());
        next = 1 - next;
        state.PauseTiming();
        runWaitingMessages();
        state.ResumeTiming();
    }

    window.reset();
    editor.reset();
    runWaitingMessages();
}

// Loading and importing the file in a child process: its memory figures (measureInChild).
std::array<long, 3> importPeak (const juce::File& file)
{
    return zarn::bench::measureInChild ([&] {
        OrvaneAudioProcessor processor;
        auto loaded = StateRinBridge::loadForImport (file);
        benchmark::DoNotOptimize (StateRinBridge::importRinToState (loaded.rin, processor.getState()).imported);
        return zarn::bench::statusKiB ("VmRSS");
    });
}

void memoryCounters (benchmark::State& state, const juce::File& file, const std::array<long, 3>& figures)
{
    const auto fileKiB = (double) file.getSize() / 1024.0;
    state.counters["file_KiB"] = fileKiB;
    state.counters["peak_KiB"] = (double) figures[0];
    state.counters["peak_per_file"] = (double) figures[0] / fileKiB;
}

// The peak resident memory of loading and importing the shape's file, in a child process, per
// KiB of the file.
void importMemory (benchmark::State& state)
{
    const auto file = benchFile (state);
    zarn::saveRinFile (StateRinBridge::exportStateToRin (stateOfShape ((int) state.range (0), (int) state.range (1))), file);
    std::array<long, 3> figures {};

    for (auto _ : state)
        figures = importPeak (file);

    memoryCounters (state, file, figures);
    file.deleteFile();
}

// A file of n participants: written by the writer (a name and one role each) up to 50,000,
// which is near the reader's size bound; beyond, as small a party as a file can hold, repeated in
// a file the writer made.
juce::File plainParticipantsFile (int size)
{
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("zarn_bridge_bench_plain_" + juce::String (size) + ".rin");

    if (file.existsAsFile())
        return file;

    if (size <= 50000)
    {
        zarn::Rin document;
        juce::Array<zarn::Participant> participants;
        participants.ensureStorageAllocated (size);

        for (int i = 0; i < size; ++i)
        {
            zarn::Participant participant (false);
            participant.order_index = juce::String (i + 1);
            participant.name = "P" + juce::String (i);
            participant.setRoles ({ zarn::Role ("Performer", "Guitar") });
            participants.add (participant);
        }

        document.setParticipants (participants);
        zarn::saveRinFile (document, file);
        return file;
    }

    const auto small = file.getSiblingFile ("zarn_bridge_bench_plain_small.rin");
    zarn::Rin one;
    zarn::saveRinFile (one, small);
    const auto text = small.loadFileAsString();
    small.deleteFile();
    const auto split = text.indexOf ("<PartyList>") + 11;
    juce::FileOutputStream out (file);
    out << text.substring (0, split);

    for (int i = 0; i < size; ++i)
        out << "<Party><PartyReference>Q" << i << "</PartyReference><PartyName><FullName>Q" << i << "</FullName></PartyName></Party>\n";

    out << text.substring (split);
    return file;
}

// Loading and importing files of plain participants near and beyond the import's limits: the
// peak resident memory per KiB of the file, and whether the import took place.
void importLimit (benchmark::State& state)
{
    const auto file = plainParticipantsFile ((int) state.range (0));

    if (! file.existsAsFile())
    {
        state.SkipWithError ("the file was not written");
        return;
    }

    std::array<long, 3> figures {};
    StateRinBridge::ImportResult result;

    std::array<long, 3> parseFigures {};

    for (auto _ : state)
    {
        figures = importPeak (file);

        // The reader's parse alone: the tree of the file's elements, before any participant.
        parseFigures = zarn::bench::measureInChild ([&] {
            zarn::LargeBuffer text;
            zarn::XmlTree document;
            juce::String version;

            if (zarn::RinDocumentReader::readDocument (file, text).wasOk())
                benchmark::DoNotOptimize (zarn::RinDocumentReader::parseRoot (std::move (text), document, version).wasOk());

            return zarn::bench::statusKiB ("VmRSS");
        });
    }

    {
        OrvaneAudioProcessor processor;
        const auto loaded = StateRinBridge::loadForImport (file);
        result = loaded.loaded ? StateRinBridge::importRinToState (loaded.rin, processor.getState()) : StateRinBridge::ImportResult { false, loaded.error, {} };
    }

    memoryCounters (state, file, figures);
    state.counters["imported"] = result.imported ? 1.0 : 0.0;
    state.counters["parse_peak_per_file"] = (double) parseFigures[0] / ((double) file.getSize() / 1024.0);
    state.SetLabel (result.error.toStdString());
}

int baseSize = 1000;

void shapes (benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames ({ "shape", "n" });

    for (const auto shape : { project, onePlayerAtManyStudios, manyRolesInOneSession, longSessionType })
        for (const auto factor : { 1, 4, 16 })
            benchmark->Args ({ shape, (shape == project ? baseSize : baseSize * 5 / 2) * factor });

    benchmark->Unit (benchmark::kMillisecond);
}

// Enough time for several runs of the large ones: a first run also pays for new pages.
void timedShapes (benchmark::internal::Benchmark* benchmark)
{
    shapes (benchmark);
    benchmark->MinWarmUpTime (0.5)->MinTime (1.0);
}

void registerShapeRows()
{
    benchmark::RegisterBenchmark ("bridgeExport", bridgeExport)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("rinSave", rinSave)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("bridgeImport", bridgeImport)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("rinLoad", rinLoad)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("rinImport", rinImport)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("projectStateSave", projectStateSave)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("projectStateRestore", projectStateRestore)->Apply (timedShapes);
    benchmark::RegisterBenchmark ("hostRestore", hostRestore)
        ->ArgNames ({ "credits", "window", "empty" })
        ->Args ({ 200, 0, 0 })
        ->Args ({ 200, 1, 0 })
        ->Args ({ 200, 1, 1 })
        ->Args ({ 50, 1, 0 })
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("importMemory", importMemory)->Apply (shapes)->Iterations (1);
    benchmark::RegisterBenchmark ("importLimit", importLimit)->ArgName ("participants")->Arg (12500)->Arg (50000)->Arg (200000)->Arg (500000)->Unit (benchmark::kMillisecond)->Iterations (1);
}
} // namespace

int main (int argc, char** argv)
{
    // --size=N sets the shapes' sizes (N, 4N and 16N credits); the others go to the library.
    std::vector<char*> arguments;

    for (int i = 0; i < argc; ++i)
    {
        const juce::String argument (argv[i]);

        if (i > 0 && argument.startsWith ("--size="))
            baseSize = juce::jmax (1, argument.fromFirstOccurrenceOf ("=", false, false).getIntValue());
        else
            arguments.push_back (argv[i]);
    }

    auto count = (int) arguments.size();

    // The processor applies restores at once only on the message thread.
    juce::ScopedJuceInitialiser_GUI juce;
    const zarn::ResourceCache::Holder resources;
    registerShapeRows();
    benchmark::Initialize (&count, arguments.data());

    if (benchmark::ReportUnrecognizedArguments (count, arguments.data()))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
