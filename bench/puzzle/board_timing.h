// Timing one operation over a set of boards: each board's time is the fastest of its
// runs over the benchmark's iterations, which takes the other work of a shared machine
// out of a single board, and the spread over the boards goes into the counters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// The share-th quantile (0 to 1) of times, the nearest rank.
inline double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[at];
}

// work(i) for every board i from 0 to boards - 1 once per iteration; the fastest time
// of each, in microseconds. work keeps its result from being optimised away.
template <typename Work>
std::vector<double> fastestMicroseconds(benchmark::State& state, std::size_t boards, Work work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> fastest(boards, 1e300);
    for (auto _ : state) {
        for (std::size_t i = 0; i < boards; ++i) {
            const Clock::time_point start = Clock::now();
            work(i);
            const std::chrono::duration<double, std::micro> took = Clock::now() - start;
            fastest[i] = std::min(fastest[i], took.count());
        }
    }
    return fastest;
}

// The counters boards, median_us, p99_us and max_us.
inline void countSpread(benchmark::State& state, const std::vector<double>& times)
{
    state.counters["boards"] = static_cast<double>(times.size());
    state.counters["median_us"] = percentile(times, 0.5);
    state.counters["p99_us"] = percentile(times, 0.99);
    state.counters["max_us"] = percentile(times, 1.0);
}
