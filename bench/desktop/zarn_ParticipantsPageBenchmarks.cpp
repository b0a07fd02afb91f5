// Opening a document of 20, 200 and 1,000 participants on the participants page: the time until
// the page shows every participant laid out, and the longest single dispatch of the message loop
// while the expanded editors are built in the background. Run under Xvfb.

#include "Editor/zarn_EditorContainer.h"

#include "zarn_SilentPrompts.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>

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

void openParticipantsPage (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    Setting setting (n);
    double longestDispatch = 0, prebuildTotal = 0;

    for (auto _ : state)
    {
        auto editor = setting.makeEditor();
        pump (20);

        const auto start = Clock::now();
        editor->openRinFile (setting.file.getFullPathName(), true, false);
        auto& page = editor->getContent().getParticipantEditor();
        editor->getContent().resized();

        if (page.getNumEditors() != n || page.getEditor (n - 1).getHeight() == 0)
            state.SkipWithError ("the page did not show every participant");

        state.SetIterationTime (millisecondsSince (start) / 1000.0);

        // The background pass: time every round of the message loop until all are built.
        const auto prebuildStart = Clock::now();

        while (! page.getEditor (n - 1).hasExpandedEditor() && millisecondsSince (prebuildStart) < 120000)
        {
            const auto round = Clock::now();
            juce::dispatchNextMessageOnSystemQueue (true);
            const auto took = millisecondsSince (round);

            // The first second is the wait for the pass to start.
            if (millisecondsSince (prebuildStart) > 900)
                longestDispatch = juce::jmax (longestDispatch, took);
        }

        prebuildTotal = millisecondsSince (prebuildStart);
        editor.reset();
        pump (20);
    }

    state.counters["longest_dispatch_ms"] = longestDispatch;
    state.counters["prebuild_total_ms"] = prebuildTotal;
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

int main (int argc, char** argv)
{
    // Nothing reaches the user's own configuration.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zarn-page-bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);

    juce::ScopedJuceInitialiser_GUI gui;
    XSetErrorHandler (ignoreXErrors);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
