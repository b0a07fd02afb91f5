#pragma once

// Timing shared by the benchmarks: the thread's processor time, and the time an item of rows
// whose sizes grow fourfold.

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <utility>

namespace zarn::bench
{
/** The processor time of this thread, which a busy machine disturbs less than the wall clock. */
inline double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1e-9;
}

/** Microseconds an item of a benchmark's rows, by shape and size. A linear step keeps the time an
    item about the same at n and 4n; a quadratic one makes it about four times larger. */
class PerItemTimes
{
public:
    /** Reports the row's best time an item ("us_per_item") and, where the row of a quarter of its
        size ran before, the ratio to that row's ("ratio_to_small"). */
    void report (benchmark::State& state, int shape, int n, double bestSeconds)
    {
        const auto perItem = bestSeconds * 1e6 / n;
        times[{ shape, n }] = perItem;
        state.counters["us_per_item"] = perItem;

        const auto small = times.find ({ shape, n / 4 });

        if (small != times.end() && small->second > 0)
            state.counters["ratio_to_small"] = perItem / small->second;
    }

private:
    std::map<std::pair<int, int>, double> times;
};
} // namespace zarn::bench
