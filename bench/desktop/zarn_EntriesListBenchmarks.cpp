// Filling the published-recordings list with 1,000 and 10,000 entries and laying it out once,
// as the entries page does with a reply: the time per entry stays flat (linear in all).

#include "Entries/zarn_RecordingEntriesComponent.h"

#include "zarn_SilentPrompts.h"

#include <benchmark/benchmark.h>

namespace
{
void fillEntriesList (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    SilentPrompts prompts;

    for (auto _ : state)
    {
        RecordingEntriesComponent list (prompts);
        list.setBounds (0, 0, 1000, EntryList::heightFor (0));

        for (int i = 0; i < n; ++i)
            list.addEntry ("Artist " + juce::String (i), "Song " + juce::String (i), "2024-01-01", "Private / Unlocked",
                           juce::String (i));

        list.setSize (1000, EntryList::heightFor (n));

        if (list.rows.getLast()->getBottom() != EntryList::headHeight + n * EntryList::rowHeight)
            state.SkipWithError ("the list was not laid out");
    }

    state.SetComplexityN (n);
    state.counters["seconds_per_entry"] = benchmark::Counter ((double) n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK (fillEntriesList)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond)->Iterations (2)->Complexity (benchmark::oN);
