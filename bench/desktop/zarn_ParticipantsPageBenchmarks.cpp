// Opening a document of 20, 200 and 1,000 participants on the participants page: the time until
// the page shows every participant laid out and its visible part drawn, beside the time to read
// the same file; the longest single dispatch of the message loop and the longest gap between two
// callbacks of a 5 ms timer while the expanded editors are built in the background; the frames
// of scrolling the page from top to bottom and of filtering it by a role; the heap the open page
// holds per participant. Beside the wall-clock figures, the processor time of the longest steps
// ("_cpu_"), which other programs on a busy machine do not lengthen. Run under Xvfb.

#include "Editor/zarn_EditorContainer.h"

#include "../zarn_BenchTimes.h"
#include "zarn_SilentPrompts.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>
#include <malloc.h>

namespace juce
{
// One round of the message loop (JUCE's own, declared in its messaging code).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
using Clock = std::chrono::steady_clock;

double millisecondsSince (Clock::time_point start)
{
    return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
}

/** The processor time this thread has used: beside the wall-clock figures, what a step costs
    when other programs keep the processors busy. */
double threadCpuMilliseconds()
{
    return zarn::bench::threadSeconds() * 1000.0;
}

/** A RIN file of n participants, each with two roles and a publisher reference. */
juce::File writeDocument (const juce::File& folder, int n)
{
    zarn::Rin document;
    document.recording.artist_name = "Main Artist";
    document.recording.title = "Song";

    for (int i = 1; i <= n; ++i)
    {
        zarn::Participant participant (false);
        participant.order_index = juce::String (i);
        participant.name = "Participant " + juce::String (i);
        participant.legal_name = "Legal Name " + juce::String (i);
        participant.roleList.tree.appendChild (zarn::Role ("Voice", "Vocals").tree, nullptr);
        participant.roleList.tree.appendChild (zarn::Role ("Engineer", "Recording Engineer").tree, nullptr);
        participant.publisherRefList.tree.appendChild (zarn::PublisherRef ("", "Pub", "100").tree, nullptr);
        document.addParticipant (participant);
    }

    const auto file = folder.getChildFile ("participants-" + juce::String (n) + ".rin");

    if (! file.existsAsFile())
        zarn::saveRinFile (document, file);

    return file;
}

/** The document of n participants and what an editor screen needs. */
struct Setting
{
    explicit Setting (int n) : file (writeDocument (folder, n)) {}

    /** A new editor screen on the participants page. */
    std::unique_ptr<EditorContainer> makeEditor()
    {
        auto editor = std::make_unique<EditorContainer> (commands, profiles, prompts);
        editor->setSize (1400, 1000);
        editor->getState().selectedTab = 2;
        return editor;
    }

    juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zarn-page-bench") };
    bool folderMade = folder.createDirectory().wasOk();
    juce::File file;
    juce::ApplicationCommandManager commands;
    SilentPrompts prompts;
    zarn::LocalProfileManager profiles { folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd") };
};

void pump (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** The time to read the file alone, the reference of the page's figures. */
double rinLoadMilliseconds (const juce::File& file)
{
    const auto start = Clock::now();
    const auto loaded = zarn::loadRinFile (file);
    const auto took = millisecondsSince (start);
    return loaded.loaded ? took : 0.0;
}

/** Draws what the editor screen shows, as a paint of its window would. */
void drawScreen (juce::Component& screen)
{
    const auto image = screen.createComponentSnapshot (screen.getLocalBounds());
    benchmark::DoNotOptimize (image.getWidth());
}

/** The longest gap between two callbacks of a fast timer: the longest the message loop left
    input waiting. */
struct GapProbe : private juce::Timer
{
    GapProbe() { startTimer (5); }
    ~GapProbe() override { stopTimer(); }

    double longestGap = 0;

private:
    void timerCallback() override
    {
        const auto now = Clock::now();

        if (called)
            longestGap = juce::jmax (longestGap, std::chrono::duration<double, std::milli> (now - last).count());

        called = true;
        last = now;
    }

    Clock::time_point last;
    bool called = false;
};

/** Runs the message loop until every editor of the page has its expanded view built; returns
    the longest single dispatch after the first second (the wait for the pass to start). */
double runBackgroundPass (ParticipantEditorContainer& page, double& total, double* longestCpu = nullptr)
{
    const auto n = page.getNumEditors();
    const auto start = Clock::now();
    double longest = 0;

    while (n > 0 && ! page.getEditor (n - 1).hasExpandedEditor() && millisecondsSince (start) < 120000)
    {
        const auto round = Clock::now();
        const auto cpuStart = threadCpuMilliseconds();
        juce::dispatchNextMessageOnSystemQueue (true);
        const auto took = millisecondsSince (round);

        if (millisecondsSince (start) > 900)
        {
            longest = juce::jmax (longest, took);

            if (longestCpu != nullptr)
                *longestCpu = juce::jmax (*longestCpu, threadCpuMilliseconds() - cpuStart);
        }
    }

    total = millisecondsSince (start);
    return longest;
}

void openParticipantsPage (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    Setting setting (n);
    double longestDispatch = 0, longestDispatchCpu = 0, longestGap = 0, prebuildTotal = 0, rinLoad = 0, open = 0, worstRatio = 0;

    for (auto _ : state)
    {
        auto editor = setting.makeEditor();
        pump (20);

        const auto load = rinLoadMilliseconds (setting.file);
        const auto start = Clock::now();
        editor->openRinFile (setting.file.getFullPathName(), true, false);
        auto& page = editor->getContent().getParticipantEditor();
        editor->getContent().resized();
        drawScreen (*editor);
        const auto took = millisecondsSince (start);

        if (page.getNumEditors() != n || page.getEditor (n - 1).getHeight() == 0)
            state.SkipWithError ("the page did not show every participant");

        state.SetIterationTime (took / 1000.0);
        rinLoad += load;
        open += took;
        worstRatio = juce::jmax (worstRatio, took / juce::jmax (0.001, load));

        // The background pass: every round of the message loop, and a timer's gaps throughout.
        GapProbe probe;
        longestDispatch = juce::jmax (longestDispatch, runBackgroundPass (page, prebuildTotal, &longestDispatchCpu));
        longestGap = juce::jmax (longestGap, probe.longestGap);
        editor.reset();
        pump (20);
    }

    const auto runs = (double) state.iterations();
    state.counters["rin_load_ms"] = rinLoad / runs;
    state.counters["open_to_load"] = open / juce::jmax (0.001, rinLoad);
    state.counters["worst_open_to_load"] = worstRatio;
    state.counters["longest_dispatch_ms"] = longestDispatch;
    state.counters["longest_dispatch_cpu_ms"] = longestDispatchCpu;
    state.counters["longest_timer_gap_ms"] = longestGap;
    state.counters["prebuild_total_ms"] = prebuildTotal;
}

/** An open page of n participants with every expanded view built, on screen at the top. */
struct OpenPage
{
    explicit OpenPage (Setting& setting) : editor (setting.makeEditor())
    {
        pump (20);
        editor->openRinFile (setting.file.getFullPathName(), true, false);
        editor->getContent().resized();
        double total = 0;
        runBackgroundPass (page(), total);
        drawScreen (*editor);
    }

    ParticipantEditorContainer& page() { return editor->getContent().getParticipantEditor(); }

    std::unique_ptr<EditorContainer> editor;
};

/** Scrolling from top to bottom by 200 pixels a frame, each frame drawn: the longest frame is
    the figure. */
void scrollParticipantsPage (benchmark::State& state)
{
    Setting setting ((int) state.range (0));
    OpenPage open (setting);
    auto* viewport = zarn::findEnclosingViewport (&open.page());
    double longest = 0, longestCpu = 0, frames = 0, slowFrames = 0;

    for (auto _ : state)
    {
        double total = 0;
        viewport->setViewPosition (0, 0);

        for (int y = 0; y <= open.page().getHeight(); y += 200)
        {
            const auto start = Clock::now();
            const auto cpuStart = threadCpuMilliseconds();
            viewport->setViewPosition (0, y);
            drawScreen (*open.editor);
            const auto took = millisecondsSince (start);
            longest = juce::jmax (longest, took);
            longestCpu = juce::jmax (longestCpu, threadCpuMilliseconds() - cpuStart);
            total += took;
            ++frames;

            if (took > 16.0)
                ++slowFrames;
        }

        state.SetIterationTime (total / 1000.0);
    }

    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["frames"] = frames / (double) state.iterations();
    state.counters["frames_over_16ms"] = slowFrames / (double) state.iterations();
}

/** Choosing each role filter and then "View All", each change laid out and drawn: the longest
    change is the figure. */
void filterParticipantsPage (benchmark::State& state)
{
    Setting setting ((int) state.range (0));
    OpenPage open (setting);
    auto& editorRin = open.editor->getState().editorRin;
    double longest = 0, longestCpu = 0;

    for (auto _ : state)
    {
        double total = 0;

        for (const auto* filter : { "Engineer", "Performer", "Writer + Publisher", "Studio", "" })
        {
            const auto start = Clock::now();
            const auto cpuStart = threadCpuMilliseconds();
            editorRin.participantRoleFilter = juce::String (filter);
            drawScreen (*open.editor);
            const auto took = millisecondsSince (start);
            longest = juce::jmax (longest, took);
            longestCpu = juce::jmax (longestCpu, threadCpuMilliseconds() - cpuStart);
            total += took;
        }

        state.SetIterationTime (total / 1000.0);
    }

    state.counters["longest_change_ms"] = longest;
    state.counters["longest_change_cpu_ms"] = longestCpu;
}

/** The heap the open page holds, everything built, per participant: flat across sizes when it
    grows linearly. */
void participantsPageMemory (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    Setting setting (n);
    double perParticipant = 0;

    for (auto _ : state)
    {
        auto editor = setting.makeEditor();
        pump (20);
        const auto before = mallinfo2().uordblks;
        editor->openRinFile (setting.file.getFullPathName(), true, false);
        editor->getContent().resized();
        double total = 0;
        runBackgroundPass (editor->getContent().getParticipantEditor(), total);
        const auto after = mallinfo2().uordblks;
        perParticipant = ((double) after - (double) before) / n;
        editor.reset();
        pump (20);
    }

    state.counters["bytes_per_participant"] = perParticipant;
}

/** What one message of the background pass does, timed editor by editor: the longest is the
    longest such message. */
void buildExpandedEditors (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    Setting setting (n);
    double longest = 0;

    for (auto _ : state)
    {
        auto editor = setting.makeEditor();
        editor->openRinFile (setting.file.getFullPathName(), true, false);
        auto& page = editor->getContent().getParticipantEditor();
        double total = 0;

        for (int i = 0; i < page.getNumEditors(); ++i)
        {
            const auto start = Clock::now();
            page.getEditor (i).buildExpandedEditor();
            const auto took = millisecondsSince (start);
            longest = juce::jmax (longest, took);
            total += took;
        }

        state.SetIterationTime (total / 1000.0);
        editor.reset();
        pump (20);
    }

    state.counters["longest_build_ms"] = longest;
}

int ignoreXErrors (Display*, XErrorEvent*) { return 0; }
} // namespace

BENCHMARK (buildExpandedEditors)->Arg (200)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (2);
BENCHMARK (openParticipantsPage)->Arg (20)->Arg (200)->Arg (1000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (scrollParticipantsPage)->Arg (1000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (2);
BENCHMARK (filterParticipantsPage)->Arg (1000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (2);
BENCHMARK (participantsPageMemory)->Arg (200)->Arg (1000)->Unit (benchmark::kMillisecond)->Iterations (1);

int main (int argc, char** argv)
{
    // Nothing reaches the user's own configuration.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zarn-page-bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);

    juce::ScopedJuceInitialiser_GUI gui;
    const zarn::ResourceCache::Holder resources;
    XSetErrorHandler (ignoreXErrors);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
