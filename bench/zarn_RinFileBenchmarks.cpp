// Loading and saving RIN 1.1 files of 100 to 100,000 participants (the loads also at 1,000 and
// 4,000, and 25,000 and 100,000, each step four times the size), each beside the bare XML work
// on the same file in the same iteration: parsing the text with juce::XmlDocument, and writing
// the parsed tree with XmlElement::writeTo. Each row reports the medians of the thread's
// processor time, their ratio and the cost per participant. RinLoadMemory measures the peak resident memory of one load in a child
// process (the heap trimmed and the high-water mark reset through /proc/self/clear_refs before
// loading): the peak above the start, what the loaded document holds, and what stays resident
// once it is gone; beside it the peak of the bare parse of the same file, measured the same way.
#include <benchmark/benchmark.h>

#include "zarn_BenchTimes.h"
#include "zarn_ChildMemory.h"
#include "zarn_RinBenchDocuments.h"

#include <array>
#include <fstream>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Large enough for the 100,000-participant document (over 200 MiB), which is over the reader's
// and the writer's own bound (RinDocumentReader::maxFileSize): the program keeps that bound,
// the loads and saves here pass this one.
constexpr juce::int64 benchmarkSizeBound = 1024 * 1024 * 1024;

const juce::File& documentFile (int participants)
{
    static std::map<int, juce::File> files;
    auto& file = files[participants];

    if (file == juce::File())
    {
        file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getChildFile ("zarn-bench-" + juce::String (participants) + ".rin");
        zarn::saveRinFile (zarn::bench::makeRinDocument (participants), file, benchmarkSizeBound);
    }

    return file;
}

using zarn::bench::threadSeconds;

double secondsOf (const std::function<void()>& work)
{
    const auto start = threadSeconds();
    work();
    return threadSeconds() - start;
}

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// Times ours and the bare work alternately, one of each per iteration.
void compare (benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare)
{
    const auto participants = (int) state.range (0);
    std::vector<double> oursTimes, bareTimes;

    for (auto _ : state)
    {
        const auto t = secondsOf (ours);
        bareTimes.push_back (secondsOf (bare));
        oursTimes.push_back (t);
        state.SetIterationTime (t);
    }

    const auto oursMedian = median (oursTimes), bareMedian = median (bareTimes);
    state.counters["ms"] = oursMedian * 1e3;
    state.counters["bare_ms"] = bareMedian * 1e3;
    state.counters["ratio"] = bareMedian > 0 ? oursMedian / bareMedian : 0.0;
    state.counters["us_per_participant"] = oursMedian * 1e6 / participants;
}

void RinLoad (benchmark::State& state)
{
    const auto& file = documentFile ((int) state.range (0));

    if (! zarn::loadRinFile (file, benchmarkSizeBound).loaded)
    {
        state.SkipWithError ("the document is not loaded");
        return;
    }

    compare (
        state, [&] { benchmark::DoNotOptimize (zarn::loadRinFile (file, benchmarkSizeBound).loaded); },
        [&] {
            juce::XmlDocument document (file.loadFileAsString());
            auto root = document.getDocumentElement();
            benchmark::DoNotOptimize (root.get());
        });

    state.counters["file_KiB"] = (double) file.getSize() / 1024.0;
}

// The bare write writes the element tree of the same document: the saved file, parsed once
// before the timing.
void RinSave (benchmark::State& state)
{
    const auto rin = zarn::bench::makeRinDocument ((int) state.range (0));
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto target = folder.getChildFile ("zarn-bench-save.rin");
    const auto bareTarget = folder.getChildFile ("zarn-bench-write.rin");
    zarn::saveRinFile (rin, bareTarget, benchmarkSizeBound);
    const auto tree = juce::XmlDocument::parse (bareTarget);

    if (tree == nullptr)
    {
        state.SkipWithError ("the saved document is not parsed back");
        return;
    }

    compare (
        state, [&] { benchmark::DoNotOptimize (zarn::saveRinFile (rin, target, benchmarkSizeBound).wasOk()); },
        [&] { benchmark::DoNotOptimize (tree->writeTo (bareTarget)); });

    state.counters["file_KiB"] = (double) target.getSize() / 1024.0;

    target.deleteFile();
    bareTarget.deleteFile();
}

using zarn::bench::measureInChild;
using zarn::bench::statusKiB;

void RinLoadMemory (benchmark::State& state)
{
    const auto& file = documentFile ((int) state.range (0));
    std::array<long, 3> figures {}, bareFigures {};

    for (auto _ : state)
    {
        figures = measureInChild ([&] {
            auto loaded = zarn::loadRinFile (file, benchmarkSizeBound);
            benchmark::DoNotOptimize (loaded.loaded);
            return statusKiB ("VmRSS");
        });

        // The bare parse: the element tree juce::XmlDocument makes of the same file.
        bareFigures = measureInChild ([&] {
            juce::XmlDocument document (file.loadFileAsString());
            auto root = document.getDocumentElement();
            benchmark::DoNotOptimize (root.get());
            return statusKiB ("VmRSS");
        });
    }

    if (figures[0] < 0 || bareFigures[0] < 0 || ! file.existsAsFile())
    {
        state.SkipWithError ("the document or its measure is missing");
        return;
    }

    const auto fileKiB = (double) file.getSize() / 1024.0;
    state.counters["file_KiB"] = fileKiB;
    state.counters["peak_KiB"] = (double) figures[0];
    state.counters["peak_per_file"] = (double) figures[0] / fileKiB;
    state.counters["held_KiB"] = (double) figures[1];
    state.counters["after_free_KiB"] = (double) figures[2];
    state.counters["bare_peak_per_file"] = (double) bareFigures[0] / fileKiB;
}
} // namespace

// Fewer iterations for the larger documents.
BENCHMARK (RinLoad)->Arg (100)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (21);
BENCHMARK (RinLoad)->Arg (1000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (9);
BENCHMARK (RinLoad)->Arg (4000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (RinLoad)->Arg (10000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (RinLoad)->Arg (25000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (1);
BENCHMARK (RinLoad)->Arg (100000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (1);
BENCHMARK (RinSave)->Arg (100)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (21);
BENCHMARK (RinSave)->Arg (1000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (9);
BENCHMARK (RinSave)->Arg (10000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (RinSave)->Arg (100000)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (1);
BENCHMARK (RinLoadMemory)->Arg (100)->Arg (1000)->Arg (4000)->Arg (10000)->Arg (25000)->Arg (100000)->Unit (benchmark::kMillisecond)->Iterations (1);
